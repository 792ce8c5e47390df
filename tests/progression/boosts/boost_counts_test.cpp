// The player's boost counts: the starting gift, their preferences, grants and use.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "tests/progression/boosts/boost_fixture.h"
#include "velmora/preferences/preferences_factory.h"

namespace BoostTest {
namespace {

using Velmora::Preferences::PreferencesFactory;

// Follows the player's boost counts through start, restart, reload, grant and use, comparing what
// the controller holds in memory with the preferences stored as "boost-" plus the key. Counts
// flattens the player entries into a list in catalogue order: scrab, time-machine, pyramid, ra. A
// first start yields 3, 3, 1, 3, and most expectations build on that gift. Preferences outlive
// RestartController, which is how a test tells a stored count from one held only in memory.
std::vector<int> Counts(const BoostController& controller) {
    std::vector<int> counts;
    for (const BoostItem& entry : controller.PlayerItems()) counts.push_back(entry.NumberItems);
    return counts;
}

TEST_F(BoostControllerTest, TheFirstStartGivesTheStartingGiftAndStoresIt) {
    const BoostController& controller = StartController();
    EXPECT_EQ(Counts(controller), (std::vector<int>{3, 3, 1, 3}));
    EXPECT_EQ(StoredInt("boost-scrab"), 3);
    EXPECT_EQ(StoredInt("boost-pyramid"), 1);
    // This flag marks the gift as given; a later start that finds it set hands out nothing.
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("StartupBoosts"));
}

TEST_F(BoostControllerTest, ALaterStartGivesNoSecondGift) {
    StartController();
    // The restarted game reads the stored counts. A gift added a second time would show as 6, 6,
    // 2, 6.
    const BoostController& again = RestartController();
    EXPECT_EQ(Counts(again), (std::vector<int>{3, 3, 1, 3}));
}

TEST_F(BoostControllerTest, PlayerEntriesFollowTheCatalogueBoostsInOrder) {
    const BoostController& controller = StartController();
    std::vector<std::string> keys;
    for (const BoostItem& entry : controller.PlayerItems()) {
        keys.push_back(entry.Key);
        EXPECT_EQ(entry.Type, BoostType::Boost);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"scrab", "time-machine", "pyramid", "ra"}));
    // The name comes from the localisation table, while the key keeps its own spelling, "scrab".
    EXPECT_EQ(controller.PlayerItems()[0].Name, "Scarab");
}

TEST_F(BoostControllerTest, CountsAreReadFromTheirPreferences) {
    // Set before the start to hold back the gift, so a count with no stored value reads 0.
    PreferencesFactory::SetFlag("StartupBoosts");
    PreferencesFactory::SetInt("boost-ra", 7);
    const BoostController& controller = StartController();
    EXPECT_EQ(Counts(controller), (std::vector<int>{0, 0, 0, 7}));
}

TEST_F(BoostControllerTest, ReloadReadsPreferencesThatWereReplaced) {
    BoostController& controller = StartController();
    PreferencesFactory::SetInt("boost-time-machine", 11);
    // The controller answers from memory and does not notice the new value until it is told to
    // reload.
    EXPECT_EQ(controller.Count("time-machine"), 3);
    controller.Reload();
    EXPECT_EQ(controller.Count("time-machine"), 11);
}

TEST_F(BoostControllerTest, SaveStateWritesEveryCount) {
    BoostController& controller = StartController();
    // Plants a wrong value behind the controller's back, so that only a real write from memory can
    // bring back the 3.
    PreferencesFactory::SetInt("boost-scrab", 99);
    controller.SaveState();
    EXPECT_EQ(StoredInt("boost-scrab"), 3);
}

TEST_F(BoostControllerTest, AGrantRaisesTheCountKeepsItAndAnnouncesIt) {
    BoostController& controller = StartController();
    controller.AddBoost("pyramid", 2);
    EXPECT_EQ(controller.Count("pyramid"), 3);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"BoostItemPurchased"}));
    // Read again after a restart, which shows that the grant stored 1 + 2 = 3 without a call to
    // SaveState.
    EXPECT_EQ(RestartController().Count("pyramid"), 3);
}

TEST_F(BoostControllerTest, AGrantOfAnUnknownOrNonBoostKeyIsIgnored) {
    BoostController& controller = StartController();
    // Two catalogue entries that are no boosts, a key in the wrong case and one that does not
    // exist. Count answers 0 for each of them.
    for (const char* key : {"life", "special", "Scrab", "unknown"}) {
        controller.AddBoost(key, 4);
        EXPECT_EQ(controller.Count(key), 0) << key;
    }
    EXPECT_EQ(Counts(controller), (std::vector<int>{3, 3, 1, 3}));
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(BoostControllerTest, UsingABoostTakesOneAndAnnouncesIt) {
    BoostController& controller = StartController();
    EXPECT_TRUE(controller.ConsumeBoost("pyramid"));
    EXPECT_EQ(controller.Count("pyramid"), 0);
    EXPECT_EQ(StoredInt("boost-pyramid"), -12345);  // 0 is the default and is not stored
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"BoostUsedMessage"}));
}

TEST_F(BoostControllerTest, UsingABoostThePlayerLacksTakesNothing) {
    BoostController& controller = StartController();
    ASSERT_TRUE(controller.ConsumeBoost("pyramid"));
    // Clears the message of the first use, so the final check covers only the refused ones.
    Delivered();
    EXPECT_FALSE(controller.ConsumeBoost("pyramid"));
    EXPECT_FALSE(controller.ConsumeBoost("life"));
    EXPECT_EQ(controller.Count("pyramid"), 0);
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(BoostControllerTest, RandomBoostDrawsEveryBoostAndNothingElse) {
    BoostController& controller = StartController();
    std::set<std::string> drawn;
    // If the four boosts were equally likely, the chance of missing a given one in 200 draws would
    // be 0.75 to the power of 200, which is practically zero.
    for (int i = 0; i < 200; ++i) drawn.insert(controller.RandomBoost().Key);
    EXPECT_EQ(drawn, (std::set<std::string>{"pyramid", "ra", "scrab", "time-machine"}));
}

TEST_F(BoostControllerTest, ItemLookUpsFindTheFirstMatchOrNone) {
    const BoostController& controller = StartController();
    // A view of the controller's own list; the look-ups return pointers into it, or null when
    // nothing matches.
    const std::span items(controller.Items());
    EXPECT_EQ(BoostController::GetBoostItemWithKey("ra", items)->Coins, 1100);
    EXPECT_EQ(BoostController::GetBoostItemWithKey("RA", items), nullptr);
    // Four entries have this type, and catalogue order decides which of them is returned.
    EXPECT_EQ(BoostController::GetBoostItemWithType(BoostType::Boost, items)->Key, "scrab");
    EXPECT_EQ(BoostController::GetBoostItemWithType(BoostType::Life, items)->Coins, 400);
    // The life and the special deal are filtered out.
    EXPECT_EQ(controller.GetBoostItems().size(), 4U);
}

}  // namespace
}  // namespace BoostTest
