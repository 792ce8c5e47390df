// When the new stars light up and when coins burst from them.
#include <gtest/gtest.h>

#include "progression/results/star_display.h"
#include "tests/progression/results/results_fixture.h"

namespace ResultsTest {
namespace {

TEST(StarDisplayRules, EachStarHasItsDelay) {
    EXPECT_FLOAT_EQ(StarDisplay::DelaySeconds(1), 1.0f);
    EXPECT_FLOAT_EQ(StarDisplay::DelaySeconds(2), 1.5f);
    EXPECT_FLOAT_EQ(StarDisplay::DelaySeconds(4), 2.0f);
}

// star is a single bit and starsWon a mask of such bits; coins is what the play paid.
struct CoinCase {
    int star;
    int starsWon;
    int coins;
    bool burst;
};

class CoinEffectRule : public testing::TestWithParam<CoinCase> {};

TEST_P(CoinEffectRule, OnlyTheSecondAndThirdStarOfAPayingPlayBurst) {
    EXPECT_EQ(StarDisplay::ShowsCoinEffect(GetParam().star, GetParam().starsWon, GetParam().coins),
              GetParam().burst);
}

// The refusals each have their own reason: star 1 does not burst even when paid, star 4 with 0
// coins has nothing to show, and star 2 is not in a mask of 1.
INSTANTIATE_TEST_SUITE_P(Cases, CoinEffectRule,
                         testing::Values(CoinCase{1, 3, 25, false}, CoinCase{2, 3, 25, true},
                                         CoinCase{4, 7, 60, true}, CoinCase{4, 7, 0, false},
                                         CoinCase{2, 1, 25, false}));

// The pointers are followed unchecked, so the star must exist below the results and have a Won
// child with an Image.
float WonAlpha(const LevelCompleted& results, const char* star) {
    return results.Owner()
        .FindInChildren(star)
        ->FindChild("Won")
        ->GetComponent<Engine::Image>()
        ->Alpha();
}

class StarAnimationTest : public ResultsTest {
protected:
    [[nodiscard]] Engine::Vector3 ParticleAt(const LevelCompleted& results) const {
        return Part(results, "CoinsParticle").Position();
    }
    // Gives the stars distinct places, x 100, 200 and 300, and parks the particles at x 0, so a
    // changed x tells that a burst has happened and from which star. Call it before Show.
    void PlaceStars(const LevelCompleted& results) {
        float x = 100.0f;
        for (const char* star : {"Star1", "Star2", "Star3"}) {
            Part(results, star).SetLocalPosition({x, 50.0f, 0.0f});
            x += 100.0f;
        }
        // Depth 7 differs from the stars' 0, which shows whether a burst copies the whole position
        // or only x and y.
        Part(results, "CoinsParticle").SetLocalPosition({0.0f, 0.0f, 7.0f});
    }
};

TEST_F(StarAnimationTest, AFirstTwoStarPlayLightsStarOneThenTwoAndBurstsFromTwo) {
    Play(kFourPieceLevel);
    LevelCompleted& results = Results();
    PlaceStars(results);
    results.Show(true, 50.0f);
    EXPECT_FLOAT_EQ(WonAlpha(results, "Star1"), 0.0f);
    EXPECT_FLOAT_EQ(WonAlpha(results, "Star2"), 0.0f);
    EXPECT_FALSE(Part(results, "Star3").FindChild("Won")->ActiveSelf());

    // The waits add up: the checks fall at 0.95, 1.35, 1.7 and 1.8 seconds after Show, around the
    // star delays of 1.0 and 1.5.
    Seconds(0.95f);
    EXPECT_FLOAT_EQ(WonAlpha(results, "Star1"), 0.0f) << "not before 1.0 s";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(WonAlpha(results, "Star1"), 1.0f);
    EXPECT_FLOAT_EQ(WonAlpha(results, "Star2"), 0.0f) << "not before 1.5 s";
    EXPECT_EQ(ParticleAt(results).x, 0.0f) << "the first star brings no coins";

    Seconds(0.35f);  // 1.7 s
    EXPECT_GT(WonAlpha(results, "Star2"), 0.0f);
    EXPECT_EQ(ParticleAt(results).x, 0.0f) << "the burst waits until 1.75 s";
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(ParticleAt(results).x, Part(results, "Star2").Position().x);
    EXPECT_FLOAT_EQ(ParticleAt(results).y, Part(results, "Star2").Position().y);
    EXPECT_FLOAT_EQ(ParticleAt(results).z, 7.0f) << "keeps its own depth";
    // The position alone would not prove a burst, so live particles are checked too.
    EXPECT_GT(
        Part(results, "CoinsParticle").GetComponent<Engine::ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(StarAnimationTest, AReplayLightsOnlyTheThirdStarAtTwoSecondsWithoutCoins) {
    Play(kFourPieceLevel);
    Results().Show(true, 50.0f);
    // Lets the first play's animation run out, so that what is seen later belongs to the replay.
    Seconds(3.0f);

    Play(kFourPieceLevel);
    LevelCompleted& again = Results();
    PlaceStars(again);
    again.Show(true, 20.0f);
    EXPECT_FLOAT_EQ(WonAlpha(again, "Star1"), 1.0f) << "old stars show at once";
    // The waits end at 1.95 and 2.95 seconds, just before the third star's delay of 2.0 and well
    // after its fade.
    Seconds(1.95f);
    EXPECT_FLOAT_EQ(WonAlpha(again, "Star3"), 0.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(WonAlpha(again, "Star3"), 1.0f);
    EXPECT_EQ(ParticleAt(again).x, 0.0f) << "this play earned no coins";
}

// The scale is sampled 0.05 seconds after the first star's delay, while it is still enlarged, and
// again at 1.35 seconds, when it must be back at exactly 1.
TEST_F(StarAnimationTest, AStarWithoutAnAnimationOfItsOwnPopsInToItsSize) {
    Play(kFourPieceLevel);
    LevelCompleted& results = Results();
    Engine::GameObject& won = *Part(results, "Star1").FindChild("Won");
    results.Show(true, 50.0f);
    Seconds(1.05f);
    EXPECT_GT(won.LocalScale().x, 1.0f) << "larger as it lights up";
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(won.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(won.LocalScale().y, 1.0f);
}

}  // namespace
}  // namespace ResultsTest
