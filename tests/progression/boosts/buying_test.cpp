// Buying boost packs, the special deal and a life with the player's coins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/ui/text.h"
#include "tests/progression/boosts/boost_fixture.h"
#include "tests/support/recording_analytics.h"
#include "velmora/preferences/preferences_factory.h"

namespace BoostTest {
namespace {

using Velmora::Preferences::PreferencesFactory;

// Exercises each way of spending coins in the shop: a boost pack, the special deal, a life, and
// Buy, which picks among them by key. A test starts the controller, fills the purse and buys, then
// compares coins, counts and stored values with what the fixture's dialog and market callbacks
// recorded. A sale takes the price, hands over the goods and asks for a success dialog. With too
// few coins nothing changes and the market is opened instead.
const DialogRequest kBoostsBought{"GeneralMessageOkButton", "Text.Success", "Boost.SuccessDescr"};

struct PackCase {
    std::string key;
    int coins;
    bool bought;
    int coinsAfter;
    // Includes the starting gift, so it is not the size of the pack alone.
    int countAfter;
};

class BuyPack : public BoostControllerTest, public testing::WithParamInterface<PackCase> {};

TEST_P(BuyPack, TakesThePriceAndAddsThePackOnlyWhenThePurseHoldsIt) {
    BoostController& controller = StartController();
    // Set after the start, so the purse holds exactly this amount when the purchase is made.
    Player().SetCoins(GetParam().coins);
    EXPECT_EQ(controller.BuyBoost(GetParam().key), GetParam().bought);
    EXPECT_EQ(Player().Coins(), GetParam().coinsAfter);
    EXPECT_EQ(controller.Count(GetParam().key), GetParam().countAfter);
}

// The first two rows sit on either side of the price: 1300 buys five and leaves 3 + 5 = 8, while
// 1299 buys nothing. The time machine shows the change given, 5000 - 900 = 4100, and the pyramid
// starts from a gift of one, so it ends at 6.
INSTANTIATE_TEST_SUITE_P(Packs, BuyPack,
                         testing::Values(PackCase{"scrab", 1300, true, 0, 8},
                                         PackCase{"scrab", 1299, false, 1299, 3},
                                         PackCase{"time-machine", 5000, true, 4100, 8},
                                         PackCase{"pyramid", 2700, true, 0, 6},
                                         PackCase{"ra", 0, false, 0, 3}));

TEST_F(BoostControllerTest, APurchaseIsStoredConfirmedAndAnnounced) {
    BoostController& controller = StartController();
    Player().SetCoins(2000);
    ASSERT_TRUE(controller.BuyBoost("scrab"));
    EXPECT_EQ(StoredInt("boost-scrab"), 8);
    // 2000 - 1300 = 700, already in the preferences when BuyBoost returns.
    EXPECT_EQ(StoredInt("P0.TotalCoins"), 700);
    EXPECT_EQ(dialogs, (std::vector<DialogRequest>{kBoostsBought}));
    const auto delivered = Delivered();
    // Counts this one message instead of comparing the whole list, so other recorded messages do
    // not matter.
    EXPECT_EQ(std::count(delivered.begin(), delivered.end(), "BoostItemPurchased"), 1);
    EXPECT_EQ(marketOpenings, 0);
}

struct ReportCase {
    std::string key;
    // Empty when the purchase must succeed without being reported.
    std::string event;
};

class PurchaseReports : public BoostControllerTest,
                        public testing::WithParamInterface<ReportCase> {};

// Only a purchase made is reported, with its entry's event code; the life has none.
TEST_P(PurchaseReports, AreTheEntrysEventCode) {
    TestSupport::RecordingAnalytics analytics;
    world->Service<ProgramServices>().UseAnalytics(&analytics);
    BoostController& controller = StartController();
    // Makes sure there is a deal on offer, since the "special" row has nothing to sell without
    // one.
    controller.GenerateSpecialDeal();
    Player().SetCoins(0);
    controller.Buy(GetParam().key);
    EXPECT_TRUE(analytics.events.empty()) << "too few coins";
    // Enough for every entry, including the dearest deal seen here, the pyramid's at 5400.
    Player().SetCoins(10000);
    ASSERT_TRUE(controller.Buy(GetParam().key));
    std::vector<std::string> names;
    for (const auto& event : analytics.events) names.push_back(event.name);
    EXPECT_EQ(names, GetParam().event.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{GetParam().event});
    // The recorder is a local of this test and is destroyed before the fixture's world, so the
    // services must let go of it first.
    world->Service<ProgramServices>().UseAnalytics(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Entries, PurchaseReports,
                         testing::Values(ReportCase{"scrab", "Boosters_5xScarab"},
                                         ReportCase{"pyramid", "Boosters_5xKingTutSolution"},
                                         ReportCase{"special", "Boosters_SpecialDeal"},
                                         ReportCase{"life", ""}),
                         [](const testing::TestParamInfo<ReportCase>& row) {
                             return row.param.key;
                         });

TEST_F(BoostControllerTest, TooFewCoinsOpenTheMarketAndChangeNothing) {
    BoostController& controller = StartController();
    // One coin short of the price.
    Player().SetCoins(1299);
    EXPECT_FALSE(controller.BuyBoost("scrab"));
    EXPECT_EQ(marketOpenings, 1);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(Delivered().empty());
    EXPECT_EQ(StoredInt("boost-scrab"), 3);
}

TEST_F(BoostControllerTest, WithoutAMarketTooFewCoinsDoNothing) {
    BoostController& controller = StartController();
    // An empty function: calling it would throw, so the controller has to check it before asking
    // for the market.
    controller.OpenMarket = {};
    Player().SetCoins(10);
    EXPECT_FALSE(controller.BuyBoost("ra"));
    EXPECT_FALSE(controller.BuyLife());
    EXPECT_EQ(Player().Coins(), 10);
}

// The life and the deal are catalogue entries too, but no boost count belongs to them: selling
// them by key would take the coins for nothing.
TEST_F(BoostControllerTest, KeysThatAreNoBoostPackSellNothing) {
    BoostController& controller = StartController();
    Player().SetCoins(10000);
    // The purse could pay for any pack, so the refusal comes from the key. The market stays closed
    // as well, since coins are not what is lacking.
    for (const char* key : {"life", "special", "unknown", ""})
        EXPECT_FALSE(controller.BuyBoost(key));
    EXPECT_EQ(Player().Coins(), 10000);
    EXPECT_EQ(marketOpenings, 0);
}

TEST_F(BoostControllerTest, TheSpecialDealAddsFifteenOfItsBoost) {
    // Stores a deal dated on the fixture clock's own day, so the controller keeps the pyramid
    // instead of drawing a boost at random.
    PreferencesFactory::SetString("SpecialDealBoostKey", "pyramid");
    PreferencesFactory::SetString("SpecialDealLastDate", "03/07/2024 00:00:00");
    BoostController& controller = StartController();
    // Twice the price of a pyramid pack for three times its content: 1 + 15 = 16.
    Player().SetCoins(5400);
    EXPECT_TRUE(controller.BuySpecialDeal());
    EXPECT_EQ(controller.Count("pyramid"), 16);
    EXPECT_EQ(Player().Coins(), 0);
    EXPECT_EQ(dialogs, (std::vector<DialogRequest>{kBoostsBought}));

    // One coin short, so the same deal is refused and the count stays at 16.
    Player().SetCoins(5399);
    EXPECT_FALSE(controller.BuySpecialDeal());
    EXPECT_EQ(controller.Count("pyramid"), 16);
    EXPECT_EQ(marketOpenings, 1);
}

TEST_F(BoostControllerTest, ALifeCostsFourHundredAndIsNotCappedByTheMaximum) {
    BoostController& controller = StartController();
    // Starting from five shows that a bought life is added on top: a clamp at five would leave the
    // number unchanged.
    Player().SetLives(5);
    Player().SetCoins(450);
    EXPECT_TRUE(controller.BuyLife());
    EXPECT_EQ(Player().Lives(), 6);
    EXPECT_EQ(Player().Coins(), 50);
    EXPECT_EQ(StoredInt("P0.Lives"), 6);
    EXPECT_EQ(dialogs, (std::vector<DialogRequest>{
                           {"GeneralMessageOkButton", "Text.Success", "Boost.BuyLifeSuccess"}}));

    // The 50 coins left do not cover another 400, so this attempt ends at the market.
    EXPECT_FALSE(controller.BuyLife());
    EXPECT_EQ(Player().Lives(), 6);
    EXPECT_EQ(marketOpenings, 1);
}

// A controller whose object has not woken yet has no catalogue: a buy button or a redraw
// reaching it then must neither sell nor show anything.
TEST_F(BoostControllerTest, BeforeItsCatalogueIsBuiltNothingIsSoldOrShown) {
    // The checks sit inside the build callback because it runs while the controller's object is
    // still inactive; once StartController activates it, the catalogue exists.
    StartController([this](BoostController& controller) {
        Engine::GameObject& items = world->CreateObject("Items", &controller.Owner());
        Engine::GameObject& lifeRow = world->CreateObject("BuyLifes", &items);
        auto& price = world->CreateObject("Price", &lifeRow).AddComponent<Engine::Text>();
        controller.ItemsContainer = items;
        Player().SetCoins(10000);
        // One key for each kind of purchase. The purse is full, so only the lack of a catalogue
        // can stop the sale.
        for (const char* key : {"life", "special", "scrab"}) EXPECT_FALSE(controller.Buy(key));
        controller.UpdateText();
        EXPECT_EQ(Player().Coins(), 10000);
        EXPECT_EQ(price.GetText(), "");
    });
}

TEST_F(BoostControllerTest, NoMoreLifeAsksForTheNoMoreLivesDialog) {
    BoostController& controller = StartController();
    controller.NoMoreLife();
    // This dialog brings its own wording, so the title and text keys are left empty.
    EXPECT_EQ(dialogs, (std::vector<DialogRequest>{{"NoMoreLivesDialog", "", ""}}));
}

}  // namespace
}  // namespace BoostTest
