// The pack record, pack unlocking and the level list, on a running game.
#include "progression/levels/level_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "progression/levels/messages/level_unlocked_message.h"
#include "progression/levels/messages/pack_unlocked_message.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/game_structure/players/object_model/player.h"

namespace {

using Velmora::GameStructure::Levels::ObjectModel::Level;
using Velmora::Preferences::PreferencesFactory;

// Six packs of 16 levels, so every pack that can be locked has its levels in the list.
constexpr int kStartupLevels = 96;

// Starts a game and listens for unlock messages, but leaves the controller to each test, so that a
// stored record can be prepared before the controller reads it.
class LevelControllerTest : public VelmoraTest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(WithLevels(kStartupLevels));
        // Both message types go into one list, which lets tests check the order between a pack and
        // its first level.
        recorder.Listen<PackUnlockedMessage>();
        recorder.Listen<LevelUnlockedMessage>();
    }

    // The controller reads the pack record as it starts. A test that wants a particular record
    // must store it before this call or use Reload afterwards.
    LevelController& StartController() {
        return world->CreateObject("LevelController").AddComponent<LevelController>();
    }
    static void SetScore(int score) { GameManager::Instance()->GetPlayer()->SetScore(score); }
    [[nodiscard]] static Level& LevelNumber(int number) {
        return *GameManager::Instance()->Levels->GetItem(number);
    }
    [[nodiscard]] static std::string StoredPacks() {
        return PreferencesFactory::GetString("UnlockedPacks", "<none>");
    }
    // What the bus delivered by the next frame.
    std::vector<std::string> Delivered() {
        // Messages are queued until the next frame. Taking the list leaves it empty, so each call
        // returns only what was sent since the last one.
        Frames(1);
        return std::exchange(recorder.Texts, {});
    }
    // Packs 1..8 that count as unlocked.
    [[nodiscard]] static std::vector<int> UnlockedPacks(const LevelController& controller) {
        std::vector<int> unlocked;
        // Goes two packs beyond the last lockable one, to show that packs without a lock count as
        // open.
        for (int pack = 1; pack <= 8; ++pack)
            if (controller.PackUnlocked(pack)) unlocked.push_back(pack);
        return unlocked;
    }
};

TEST_F(LevelControllerTest, AFreshRecordHasOnlyTheFirstPackAndThoseWithoutLockOpen) {
    const LevelController& controller = StartController();
    EXPECT_EQ(UnlockedPacks(controller), (std::vector<int>{1, 7, 8}));
    // Pack 2 has no entry at all in a fresh record, which is different from an entry marked as
    // locked.
    EXPECT_EQ(controller.PacketInfo(2), nullptr);
}

// A number of stars with the packs that must be open and the messages expected, in order, after
// one check.
struct ScoreCase {
    int score;
    std::vector<int> unlocked;
    std::vector<std::string> messages;
};

class LevelControllerByScore : public LevelControllerTest,
                               public testing::WithParamInterface<ScoreCase> {};

TEST_P(LevelControllerByScore, UnlocksEveryPackTheStarsReachInOrder) {
    LevelController& controller = StartController();
    // Changing the score unlocks nothing by itself here; CheckAndUnlockPacks compares it with each
    // pack's limit.
    SetScore(GetParam().score);
    controller.CheckAndUnlockPacks();
    EXPECT_EQ(UnlockedPacks(controller), GetParam().unlocked);
    EXPECT_EQ(Delivered(), GetParam().messages);
}

// 14 and 15 lie on either side of the limit for pack 2. 40 passes two limits in a single check, so
// both packs open in ascending order, each followed by its first level: 17 for pack 2, 33 for pack
// 3. 180 reaches the last limit.
INSTANTIATE_TEST_SUITE_P(
    Scores, LevelControllerByScore,
    testing::Values(ScoreCase{0, {1, 7, 8}, {}}, ScoreCase{14, {1, 7, 8}, {}},
                    ScoreCase{15,
                              {1, 2, 7, 8},
                              {"PackUnlockedMessage: Pack 2", "LevelUnlockedMessage: Level 17"}},
                    ScoreCase{40,
                              {1, 2, 3, 7, 8},
                              {"PackUnlockedMessage: Pack 2", "LevelUnlockedMessage: Level 17",
                               "PackUnlockedMessage: Pack 3", "LevelUnlockedMessage: Level 33"}},
                    ScoreCase{180,
                              {1, 2, 3, 4, 5, 6, 7, 8},
                              {"PackUnlockedMessage: Pack 2", "LevelUnlockedMessage: Level 17",
                               "PackUnlockedMessage: Pack 3", "LevelUnlockedMessage: Level 33",
                               "PackUnlockedMessage: Pack 4", "LevelUnlockedMessage: Level 49",
                               "PackUnlockedMessage: Pack 5", "LevelUnlockedMessage: Level 65",
                               "PackUnlockedMessage: Pack 6", "LevelUnlockedMessage: Level 81"}}),
    [](const testing::TestParamInfo<ScoreCase>& param) {
        // Test names must be unique within the suite, so no two cases may use the same score.
        return "Score" + std::to_string(param.param.score);
    });

TEST_F(LevelControllerTest, UnlockingAPackOpensItsFirstLevelAndSavesTheRecord) {
    LevelController& controller = StartController();
    controller.UnlockPack(2);
    EXPECT_TRUE(LevelNumber(17).IsUnlocked);
    EXPECT_EQ(StoredInt("P0.L17.IsU"), 1);
    // Pack 1 is open without being written to the record.
    EXPECT_EQ(StoredPacks(), R"([{"number":2,"unlocked":true}])");
    // The preferences in memory are not enough: both the pack and its level must have reached the
    // file by the time UnlockPack returns.
    EXPECT_NE(FileText().find("UnlockedPacks"), std::string::npos) << FileText();
    EXPECT_NE(FileText().find("P0.L17.IsU"), std::string::npos) << FileText();
}

TEST_F(LevelControllerTest, UnlockingAnOpenPackAgainAnnouncesItButKeepsOneEntry) {
    LevelController& controller = StartController();
    controller.UnlockPack(2);
    EXPECT_EQ(Delivered().size(), 2u);
    // With the file removed, finding the record in it later proves that the second unlock saved
    // again, even though nothing in the record changed.
    std::filesystem::remove(data.Path() / "playerprefs.json");

    controller.UnlockPack(2);
    // Level 17 is already open, so only the pack is announced this time.
    EXPECT_EQ(Delivered(), std::vector<std::string>{"PackUnlockedMessage: Pack 2"});
    EXPECT_EQ(StoredPacks(), R"([{"number":2,"unlocked":true}])");
    EXPECT_NE(FileText().find("UnlockedPacks"), std::string::npos) << "saved again";
}

TEST_F(LevelControllerTest, PacksAreRecordedInTheOrderTheyWereFirstUnlocked) {
    LevelController& controller = StartController();
    // Pack 4 comes first on purpose: the record keeps the order of unlocking and is not sorted by
    // number.
    controller.UnlockPack(4);
    controller.UnlockPack(2);
    EXPECT_EQ(StoredPacks(), R"([{"number":4,"unlocked":true},{"number":2,"unlocked":true}])");
}

TEST_F(LevelControllerTest, ARecordedButLockedPackIsUnlockedInPlace) {
    // Covers two forms a stored record may take: an entry that is present but locked, and a pack
    // number written as a decimal. 2.0 must be read as pack 2 and written back unchanged.
    PreferencesFactory::SetString(
        "UnlockedPacks", R"([{"number":3,"unlocked":false},{"number":2.0,"unlocked":true}])");
    LevelController& controller = StartController();
    EXPECT_EQ(UnlockedPacks(controller), (std::vector<int>{1, 2, 7, 8}));
    controller.UnlockPack(3);
    // Pack 3 keeps its place at the front; only its flag changes, and no second entry is added.
    EXPECT_EQ(StoredPacks(), R"([{"number":3,"unlocked":true},{"number":2.0,"unlocked":true}])");
}

TEST_F(LevelControllerTest, TheNextPackIsTheFirstLockedOne) {
    LevelController& controller = StartController();
    controller.UnlockPack(2);
    // Leaves a gap at pack 3, so the next pack is not simply the one after the highest open pack.
    controller.UnlockPack(4);
    // Discards the messages of the preparation so that the next check sees only those of
    // UnlockNextPack.
    Delivered();

    EXPECT_TRUE(controller.UnlockNextPack());
    EXPECT_EQ(UnlockedPacks(controller), (std::vector<int>{1, 2, 3, 4, 7, 8}));
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"PackUnlockedMessage: Pack 3",
                                                     "LevelUnlockedMessage: Level 33"}));
    // Pack 4 is already open, so these two calls open packs 5 and 6.
    EXPECT_TRUE(controller.UnlockNextPack());
    EXPECT_TRUE(controller.UnlockNextPack());
    EXPECT_TRUE(controller.PackUnlocked(6));
    Delivered();

    // Packs 7 and 8 have no lock, so after pack 6 nothing remains to open: the call returns false
    // and sends no message.
    EXPECT_FALSE(controller.UnlockNextPack());
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(LevelControllerTest, TheRecordSurvivesARestartAndIsReadAgainOnReload) {
    StartController().UnlockPack(3);
    // The game is started again while the preferences stay, so the new controller has only the
    // stored record to go by.
    RestartGame(WithLevels(kStartupLevels));
    LevelController& controller = StartController();
    EXPECT_EQ(UnlockedPacks(controller), (std::vector<int>{1, 3, 7, 8}));
    EXPECT_TRUE(LevelNumber(33).IsUnlocked);

    // As after a progress restore replaced the preferences.
    PreferencesFactory::SetString("UnlockedPacks", R"([{"number":5,"unlocked":true}])");
    controller.Reload();
    // Reload replaces what was known instead of adding to it: pack 3 is closed again because the
    // new record does not name it.
    EXPECT_EQ(UnlockedPacks(controller), (std::vector<int>{1, 5, 7, 8}));
    // A missing key has to empty the record as well, leaving just the packs that need no entry.
    PreferencesFactory::DeleteKey("UnlockedPacks");
    controller.Reload();
    EXPECT_EQ(UnlockedPacks(controller), (std::vector<int>{1, 7, 8}));
}

TEST_F(LevelControllerTest, AnEmptyRecordIsNotStored) {
    StartController().SaveState();
    // With no entries, saving leaves the key absent instead of storing an empty list.
    EXPECT_FALSE(Stored("UnlockedPacks"));
}

TEST_F(LevelControllerTest, AnUnreadableRecordIsReportedAndKeptUntilAPackUnlocks) {
    // This is valid JSON but a single object, where the record must be a list.
    constexpr const char* kDamaged = R"({"number":2,"unlocked":true})";
    PreferencesFactory::SetString("UnlockedPacks", kDamaged);
    // The capture must exist before the controller starts, since the warning is logged while the
    // record is read.
    const Engine::LogCapture log;
    LevelController& controller = StartController();
    EXPECT_TRUE(log.Contains("UnlockedPacks")) << "warned";
    EXPECT_EQ(UnlockedPacks(controller), (std::vector<int>{1, 7, 8}));

    // A pause must not replace the unreadable text with the empty record the controller holds at
    // this point.
    world->ApplicationPause(true);
    EXPECT_EQ(StoredPacks(), kDamaged);

    controller.UnlockPack(4);
    // The first real unlock does overwrite the damaged text, and the pack 2 it mentioned is not
    // carried over.
    EXPECT_EQ(StoredPacks(), R"([{"number":4,"unlocked":true}])");
}

TEST_F(LevelControllerTest, PacksOutsideOneToSixHaveNoScoreNorPrice) {
    struct Case {
        int pack;
        int score;
        int coins;
    };
    // 1000 stars exceed every limit, so a false answer from ShouldUnlockPack can only mean that
    // the pack number is outside 1 to 6.
    SetScore(1000);
    // Pack 1 is the special case: it costs nothing and needs no stars, yet it still lies in the
    // range that may be unlocked.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 15, 2600}, Case{6, 180, 7000},
                          Case{7, 0, 0}, Case{-1, 0, 0}}) {
        EXPECT_EQ(LevelController::PackScore(c.pack), c.score) << c.pack;
        EXPECT_EQ(LevelController::PackCoins(c.pack), c.coins) << c.pack;
        EXPECT_EQ(LevelController::ShouldUnlockPack(c.pack), c.pack >= 1 && c.pack <= 6) << c.pack;
    }
}

TEST_F(LevelControllerTest, UnlockingALevelAnnouncesOnlyAChangeAndDoesNotSave) {
    LevelController::UnlockLevel(5);
    EXPECT_TRUE(LevelNumber(5).IsUnlocked);
    // The value is in the preferences but not in the file, so a caller that needs it to survive a
    // restart has to save afterwards. UnlockPack does so.
    EXPECT_EQ(StoredInt("P0.L5.IsU"), 1);
    EXPECT_EQ(FileText().find("P0.L5.IsU"), std::string::npos) << FileText();
    EXPECT_EQ(Delivered(), std::vector<std::string>{"LevelUnlockedMessage: Level 5"});

    LevelController::UnlockLevel(5);
    // The list holds levels 1 to 96, so 97 and 0 are both just outside it and must be ignored
    // without a message.
    LevelController::UnlockLevel(kStartupLevels + 1);
    LevelController::UnlockLevel(0);
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(LevelControllerTest, TheListGrowsByAPageOnceTheLevelFiveFromTheEndIsOpen) {
    // The level that triggers growth is the total minus five: 96 - 5 = 91, so opening 90 is still
    // too early.
    LevelController::UnlockLevel(90);
    EXPECT_FALSE(LevelController::NeedToGenerateMoreLevels());
    LevelController::UnlockLevel(91);
    EXPECT_TRUE(LevelController::NeedToGenerateMoreLevels());

    LevelController::GenerateMoreLevels();
    // One page of 16 is added: 96 + 16 = 112. The preference stores the levels added so far, not
    // the total.
    EXPECT_EQ(LevelController::TotalLevels(), 112);
    EXPECT_EQ(StoredInt("NumberOfAdditionalCreatedLevels"), 16);
    EXPECT_NE(FileText().find("NumberOfAdditionalCreatedLevels"), std::string::npos);
    // The list is built anew when it grows, so progress would be lost if the levels did not read
    // their stored state again.
    EXPECT_TRUE(LevelNumber(91).IsUnlocked) << "progress is read back into the new list";
    EXPECT_FALSE(LevelNumber(112).IsUnlocked);
    // The trigger has moved to 112 - 5 = 107, which is still locked, so one opened level cannot
    // cause growth twice.
    EXPECT_FALSE(LevelController::NeedToGenerateMoreLevels());

    LevelController::UnlockLevel(107);
    LevelController::GenerateMoreLevels();
    EXPECT_EQ(LevelController::TotalLevels(), 128);
    EXPECT_EQ(StoredInt("NumberOfAdditionalCreatedLevels"), 32);
    EXPECT_EQ(GameManager::Instance()->NumberOfAutoCreatedLevels, 128)
        << "a set-up again keeps the grown list";
}

TEST_F(LevelControllerTest, GrowthCountsFromTheConfiguredLevelsPlusThoseAddedBefore) {
    // The game starts with 112 levels, 16 of them already recorded as added. One more page must
    // give 128; counting the recorded page a second time would give 144.
    PreferencesFactory::SetInt("NumberOfAdditionalCreatedLevels", 16);
    RestartGame(WithLevels(kStartupLevels + 16));
    LevelController::GenerateMoreLevels();
    EXPECT_EQ(LevelController::TotalLevels(), 128);
}

TEST_F(LevelControllerTest, AListOfFiveLevelsOrFewerGrowsOnceItsFirstLevelIsOpen) {
    // Five from the end of five levels would be level 0, which does not exist, so the first level
    // takes its place. It is open from the start, so the list may grow at once.
    RestartGame(WithLevels(5));
    EXPECT_TRUE(LevelNumber(1).IsUnlocked);
    EXPECT_TRUE(LevelController::NeedToGenerateMoreLevels());
    LevelController::GenerateMoreLevels();
    EXPECT_EQ(LevelController::TotalLevels(), 21);
    // Now 21 levels, so the usual rule applies again, and level 21 - 5 = 16 is locked.
    EXPECT_FALSE(LevelController::NeedToGenerateMoreLevels());
}

TEST_F(LevelControllerTest, LevelItemsAnswerWithTheirNumberAndStars) {
    Level& level = LevelNumber(49);
    EXPECT_EQ(LevelController::GetCoins(level, 20.5f), 22);
    // The stars are worked out from the same time of 20.5 seconds, so the level's state agrees
    // with the time passed to CoinsForLevel.
    level.SetStarsWon(LevelController::StarsWonForTime(20.5f, 4, 49));
    EXPECT_EQ(LevelController::CoinsForLevel(level, 0, 20.5f), 22);
    // With the same level and time, changing the second argument from 0 to 1 takes the payment
    // from 22 coins to none.
    EXPECT_EQ(LevelController::CoinsForLevel(level, 1, 20.5f), 0);
    EXPECT_TRUE(LevelController::StarGiveCoins(level, LevelController::ThirdStar));
    EXPECT_FALSE(LevelController::StarGiveCoins(level, LevelController::FirstStar));
}

// A plain TEST without the fixture, so no game manager exists. The static rules can be called in
// that state and must answer with 0 or false, or return without effect, instead of reaching
// through a missing instance.
TEST(LevelControllerWithoutGame, TheLevelListRulesDoNothing) {
    EXPECT_EQ(LevelController::TotalLevels(), 0);
    EXPECT_FALSE(LevelController::NeedToGenerateMoreLevels());
    EXPECT_FALSE(LevelController::ShouldUnlockPack(2));
    LevelController::UnlockLevel(1);
    LevelController::GenerateMoreLevels();
    EXPECT_EQ(LevelController::TotalLevels(), 0);
}

}  // namespace
