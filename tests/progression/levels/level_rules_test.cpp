// The class-wide rules: packs, pieces, star limits and what a finishing time earns.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <limits>
#include <string>

#include "progression/levels/level_controller.h"

namespace {

using namespace std::chrono_literals;

// Levels come sixteen to a pack, so pack = (level - 1) / 16 + 1 in whole numbers: level 16 gives
// 15 / 16 + 1 = 1, level 17 gives 2 and level 188 gives 187 / 16 + 1 = 12.
struct LevelCase {
    int level;
    int pack;
    int pieces;
    // Index is star number minus one, and the limits shrink as the star number grows.
    std::array<std::chrono::seconds, 3> limits;  // one-star, two-star, three-star
};

// gtest needs a distinct name for each case of a suite, so a level may stand in the table only
// once.
std::string LevelName(const testing::TestParamInfo<LevelCase>& param) {
    return "Level" + std::to_string(param.param.level);
}

class LevelRules : public testing::TestWithParam<LevelCase> {
protected:
    // Takes pieces and level from the current case, so a test passes just the time. The result is
    // a bitmask: 1, 2 and 4 for the first, second and third star, hence 7 for all three.
    [[nodiscard]] int Stars(float time) const {
        return LevelController::StarsWonForTime(time, GetParam().pieces, GetParam().level);
    }
};

TEST_P(LevelRules, PackPiecesAndLimits) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(LevelController::PackNumberForLevel(c.level), c.pack);
    EXPECT_EQ(LevelController::PiecesForLevel(c.level), c.pieces);
    // The map is keyed by star number, not by array index: level 2 expects 1 to 130 s, 2 to 75 s
    // and 3 to 43 s.
    const TimeLimits expected{{1, c.limits[0]}, {2, c.limits[1]}, {3, c.limits[2]}};
    EXPECT_EQ(LevelController::TimeForPieces(c.pieces, c.level), expected);
}

// A time equal to a limit does not earn its star; a millisecond less does.
TEST_P(LevelRules, EachStarNeedsATimeUnderItsLimit) {
    // Entry 3 - star is the mask just under a star's limit, and the next entry is the mask at the
    // limit itself. For star 2 that is entry 1, mask 3, then entry 2, mask 1.
    constexpr std::array<int, 4> kStarsBelowLimit{7, 3, 1, 0};  // under limit 3, 2, 1; none
    const auto& limits = GetParam().limits;
    for (int star = 3; star >= 1; --star) {
        // Whole seconds of this size are exact in a float, and taking off 0.001 still leaves a
        // value that rounds to one millisecond less.
        const auto seconds = static_cast<float>(limits[static_cast<std::size_t>(star - 1)].count());
        SCOPED_TRACE("limit of star " + std::to_string(star));
        EXPECT_EQ(Stars(seconds - 0.001f), kStarsBelowLimit[static_cast<std::size_t>(3 - star)]);
        EXPECT_EQ(Stars(seconds), kStarsBelowLimit[static_cast<std::size_t>(4 - star)]);
    }
    EXPECT_EQ(Stars(0.0f), 7);
}

// The cases sit on both sides of pack borders, such as 16 and 17 or 48 and 49. Limits tighten up
// to pack 4 and then repeat: levels 49, 65 and 97 share 92, 43 and 23 seconds, and level 188 has
// the six-piece row of level 60.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelRules,
    testing::Values(LevelCase{1, 1, 2, {130s, 75s, 43s}}, LevelCase{2, 1, 4, {130s, 75s, 43s}},
                    LevelCase{4, 1, 4, {130s, 75s, 43s}}, LevelCase{5, 1, 5, {157s, 88s, 51s}},
                    LevelCase{9, 1, 6, {183s, 99s, 60s}}, LevelCase{13, 1, 7, {207s, 107s, 65s}},
                    LevelCase{16, 1, 7, {207s, 107s, 65s}}, LevelCase{17, 2, 4, {118s, 64s, 37s}},
                    LevelCase{21, 2, 5, {142s, 73s, 43s}}, LevelCase{28, 2, 6, {183s, 86s, 53s}},
                    LevelCase{32, 2, 7, {187s, 93s, 59s}}, LevelCase{33, 3, 4, {104s, 50s, 29s}},
                    LevelCase{40, 3, 5, {113s, 66s, 37s}}, LevelCase{44, 3, 6, {142s, 80s, 48s}},
                    LevelCase{48, 3, 7, {151s, 87s, 55s}}, LevelCase{49, 4, 4, {92s, 43s, 23s}},
                    LevelCase{56, 4, 5, {111s, 56s, 29s}}, LevelCase{60, 4, 6, {131s, 68s, 38s}},
                    LevelCase{64, 4, 7, {141s, 85s, 45s}}, LevelCase{65, 5, 4, {92s, 43s, 23s}},
                    LevelCase{96, 6, 7, {141s, 85s, 45s}}, LevelCase{97, 7, 4, {92s, 43s, 23s}},
                    LevelCase{100, 7, 4, {92s, 43s, 23s}}, LevelCase{188, 12, 6, {131s, 68s, 38s}}),
    LevelName);

TEST(LevelRulesPacks, PackNumbersStayExactForVeryLargeLevels) {
    // 16,777,217 is 2^24 + 1, the first whole number a float cannot hold. Rounded to 16,777,216 it
    // would be the last level of pack 1,048,576 instead of the first of the next.
    EXPECT_EQ(LevelController::PackNumberForLevel(16'777'217), 1'048'577);
    // Adding to the level before dividing would overflow here. Subtracting first is fine:
    // 2,147,483,646 / 16 + 1 = 134,217,728.
    EXPECT_EQ(LevelController::PackNumberForLevel(std::numeric_limits<int>::max()), 134'217'728);
}

struct FewPiecesCase {
    int pieces;
    int level;
    std::array<std::chrono::seconds, 3> limits;
};

// Below four pieces the first tier keeps its four-piece limits; the other tiers have a short row.
TEST(LevelRulesLimits, FewPiecesShareOneRowPerTier) {
    // Levels 16 and 17 mark the border between the two rows. Pieces and level are chosen
    // independently: level 1 is played with two pieces, yet asking for three still gives an
    // answer.
    for (const FewPiecesCase& c :
         {FewPiecesCase{1, 16, {130s, 75s, 43s}}, FewPiecesCase{3, 1, {130s, 75s, 43s}},
          FewPiecesCase{1, 17, {58s, 27s, 17s}}, FewPiecesCase{2, 40, {58s, 27s, 17s}},
          FewPiecesCase{3, 200, {58s, 27s, 17s}}}) {
        const TimeLimits expected{{1, c.limits[0]}, {2, c.limits[1]}, {3, c.limits[2]}};
        EXPECT_EQ(LevelController::TimeForPieces(c.pieces, c.level), expected)
            << c.pieces << " pieces, level " << c.level;
    }
}

// One second would beat the limits of every real piece count at this level, so the zeros come from
// the missing limits and not from a slow time.
TEST(LevelRulesLimits, PieceCountsOutsideOneToSevenHaveNoLimits) {
    for (const int pieces : {-1, 0, 8, 100}) {
        EXPECT_TRUE(LevelController::TimeForPieces(pieces, 2).empty()) << pieces;
        EXPECT_EQ(LevelController::StarsWonForTime(1.0f, pieces, 2), 0) << pieces;
        EXPECT_EQ(LevelController::CoinsFromTime(1.0f, pieces, 2), 0) << pieces;
    }
}

// Level 2: four pieces, limits 2:10 / 1:15 / 0:43.
TEST(LevelRulesStars, TimesAreRoundedToTheNearestMillisecond) {
    // The time becomes whole milliseconds before it is compared: 42.9996 s turns into 43,000,
    // which is not under the limit, while 42.9994 s turns into 42,999 and earns all three stars.
    EXPECT_EQ(LevelController::StarsWonForTime(43.0f, 4, 2), 3);
    EXPECT_EQ(LevelController::StarsWonForTime(42.9996f, 4, 2), 3);
    EXPECT_EQ(LevelController::StarsWonForTime(42.999f, 4, 2), 7);
    EXPECT_EQ(LevelController::StarsWonForTime(42.9994f, 4, 2), 7);
    // 75,000 ms equals the two-star limit, leaving star 1 alone. In the same way 129.9996 s
    // becomes 130,000 ms and loses the last star.
    EXPECT_EQ(LevelController::StarsWonForTime(74.9996f, 4, 2), 1);
    EXPECT_EQ(LevelController::StarsWonForTime(129.9996f, 4, 2), 0);
}

struct FillCase {
    const char* name;
    float time;
    float fill;
};

class LevelRulesFill : public testing::TestWithParam<FillCase> {};

// Level 2: T3 = 43 s, T2 = 75 s, T1 = 130 s.
TEST_P(LevelRulesFill, FallsLinearlyThroughTheStarMarks) {
    // The fill is a chain of straight pieces: 1 to 0.84 until T3, to 0.59 until T2, to 0.36 until
    // T1 and to 0 at 240 s. At 59 s, halfway from 43 to 75, it is (0.84 + 0.59) / 2 = 0.715.
    EXPECT_NEAR(LevelController::ProgressBarPercents(GetParam().time, 4, 2), GetParam().fill,
                1e-6f);
}

// The last stretch is 110 s long, from 130 to 240, so one second before its end 1/110 of 0.36 is
// left. Later times stay at 0 instead of going negative.
INSTANTIATE_TEST_SUITE_P(
    Level2, LevelRulesFill,
    testing::Values(FillCase{"Start", 0.0f, 1.0f}, FillCase{"HalfwayToT3", 21.5f, 0.92f},
                    FillCase{"AtT3", 43.0f, 0.84f}, FillCase{"HalfwayToT2", 59.0f, 0.715f},
                    FillCase{"AtT2", 75.0f, 0.59f}, FillCase{"HalfwayToT1", 102.5f, 0.475f},
                    FillCase{"AtT1", 130.0f, 0.36f}, FillCase{"HalfwayToTheEnd", 185.0f, 0.18f},
                    FillCase{"JustBeforeTheEnd", 239.0f, 0.36f / 110.0f},
                    FillCase{"AtTheEnd", 240.0f, 0.0f}, FillCase{"PastTheEnd", 1000.0f, 0.0f}),
    [](const testing::TestParamInfo<FillCase>& param) { return param.param.name; });

// Eight pieces have no limits and so no star marks to bend the line: 60 of 240 seconds gone leaves
// 0.75.
TEST(LevelRulesFillWithoutLimits, FallsStraightFromFullToEmpty) {
    EXPECT_FLOAT_EQ(LevelController::ProgressBarPercents(0.0f, 8, 2), 1.0f);
    EXPECT_FLOAT_EQ(LevelController::ProgressBarPercents(60.0f, 8, 2), 0.75f);
    EXPECT_FLOAT_EQ(LevelController::ProgressBarPercents(240.0f, 8, 2), 0.0f);
}

struct CoinsCase {
    const char* name;
    float time;
    int coins;
};

class LevelRulesCoins : public testing::TestWithParam<CoinsCase> {};

// Level 49: four pieces, two-star limit 43 s.
TEST_P(LevelRulesCoins, PaysTheSecondsLeftOnTheTwoStarLimitHalvesToEven) {
    EXPECT_EQ(LevelController::CoinsFromTime(GetParam().time, 4, 49), GetParam().coins);
}

// Halves go to the even neighbour: 43 - 20.5 = 22.5 pays 22, and 43 - 21.5 = 21.5 also pays 22.
// Past the limit the payment is 0, not a negative number.
INSTANTIATE_TEST_SUITE_P(
    Level49, LevelRulesCoins,
    testing::Values(CoinsCase{"HalfDownToEven", 20.5f, 22}, CoinsCase{"HalfUpToEven", 21.5f, 22},
                    CoinsCase{"HalfDownToZero", 42.5f, 0}, CoinsCase{"HalfUpToTwo", 41.5f, 2},
                    CoinsCase{"OverHalf", 42.4f, 1}, CoinsCase{"UnderHalf", 42.6f, 0},
                    CoinsCase{"Instant", 0.0f, 43}, CoinsCase{"AtTheLimit", 43.0f, 0},
                    CoinsCase{"RoundsToTheLimit", 42.9996f, 0},
                    CoinsCase{"OverTheLimit", 60.0f, 0}),
    [](const testing::TestParamInfo<CoinsCase>& param) { return param.param.name; });

// Times no play can have never earn more than an instant finish, and never crash the rules.
TEST(LevelRulesImpossibleTimes, EarnNoMoreThanAnInstantFinish) {
    // A negative time counts as zero. Taken as it stands, -5 s would pay 48 coins instead of 43.
    EXPECT_EQ(LevelController::StarsWonForTime(-5.0f, 4, 49), 7);
    EXPECT_EQ(LevelController::CoinsFromTime(-5.0f, 4, 49), 43);
    EXPECT_FLOAT_EQ(LevelController::ProgressBarPercents(-5.0f, 4, 49), 1.0f);
    // None of these values can be converted to an integer millisecond count with a defined result,
    // so they have to be settled before such a conversion.
    for (const float never :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        EXPECT_EQ(LevelController::StarsWonForTime(never, 4, 49), 0) << never;
        EXPECT_EQ(LevelController::CoinsFromTime(never, 4, 49), 0) << never;
        EXPECT_FLOAT_EQ(LevelController::ProgressBarPercents(never, 4, 49), 0.0f) << never;
    }
}

struct PlayCase {
    const char* name;
    int oldStars;
    int starsWon;  // after the play's stars are ORed in
    float time;
    int coins;
};

class LevelRulesPlayCoins : public testing::TestWithParam<PlayCase> {};

// Both old stars and the time matter: 20 s on level 49 would be worth 23 coins, but an old mask of
// 1 makes it a replay that pays 0.
TEST_P(LevelRulesPlayCoins, OnlyTheFirstPlayWithAStarBeatingTheTwoStarLimitPays) {
    const PlayCase& c = GetParam();
    EXPECT_EQ(LevelController::CoinsForLevel(49, c.oldStars, c.starsWon, c.time), c.coins);
}

// Two stars at 30 s pay 43 - 30 = 13. At 60 s the first star is still won, under its 92 s limit,
// but the two-star limit has passed and nothing is paid.
INSTANTIATE_TEST_SUITE_P(Level49, LevelRulesPlayCoins,
                         testing::Values(PlayCase{"FirstPlayThreeStars", 0, 7, 20.5f, 22},
                                         PlayCase{"FirstPlayTwoStars", 0, 3, 30.0f, 13},
                                         PlayCase{"FirstPlayOneStar", 0, 1, 60.0f, 0},
                                         PlayCase{"FirstPlayNoStar", 0, 0, 100.0f, 0},
                                         PlayCase{"ReplayFromOneToThreeStars", 1, 7, 20.0f, 0},
                                         PlayCase{"ReplayOfThreeStars", 7, 7, 10.0f, 0}),
                         [](const testing::TestParamInfo<PlayCase>& param) {
                             return param.param.name;
                         });

TEST(LevelRulesStarCoins, OnlyTheSecondAndThirdStarsOnceWonComeWithCoins) {
    struct Case {
        int starsWon;
        int bit;
        bool givesCoins;
    };
    // The second value is a mask bit, not a star number, so the third star is 4. Mask 3 holds bits
    // 1 and 2, which makes bit 2 pay and bit 4 not. Bit 1 gives nothing even when won.
    for (const Case& c : {Case{7, 1, false}, Case{7, 2, true}, Case{7, 4, true}, Case{3, 2, true},
                          Case{3, 4, false}, Case{1, 2, false}, Case{0, 4, false}}) {
        EXPECT_EQ(LevelController::StarGiveCoins(c.starsWon, c.bit), c.givesCoins)
            << "stars " << c.starsWon << ", bit " << c.bit;
    }
}

}  // namespace
