// The boost shop as the game builds it from its template in the level selection: its rows,
// prices and badges, buying with the rows' own buttons, the success and too-few-coins
// messages, the way in from the no-more-lives dialog, and its layout in tall and wide windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/view/gesture_system.h"
#include "progression/level_selection/unlock_levels_pack.h"
#include "progression/lives/no_more_lives_controller.h"
#include "progression/market/market_controller.h"
#include "tests/progression/level_selection/level_selection_fixture.h"

namespace BoostTest {
namespace {

using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogInstance;

struct WindowSize {
    int width;
    int height;
};

// The tests share one path: OpenShopScene builds the level selection, OpenShop also shows the shop
// and waits for its entrance, Tap sends real pointer events through the gesture system, and the
// readers below look up the resulting rows, texts, dialogs and saved values. Most helpers reach
// the shop through BoostController::Instance() without a null check, so a scene must be open
// before they are called.
class ShopTemplate : public LevelSelectionTest::LevelSelection {
protected:
    // The level selection with the player's coins and lives, as the game has it: the scene's
    // coin market, the shop's dialogs through the dialog manager.
    BoostController& OpenShopScene(int coins, int lives = 3, WindowSize window = {720, 1280}) {
        recordBoostDialogs = false;
        world->GetScreen().Resize(window.width, window.height);
        Open(96, 0, coins, lives);  // six packs, as the game starts
        BoostController& shop = *BoostController::Instance();
        // With this hook emptied, running short of coins is expected to reach the scene's own
        // MarketController, which is what the too-few-coins test looks for.
        shop.OpenMarket = {};
        return shop;
    }
    // Waits out the entrance before returning, because taps and layout checks read screen
    // rectangles and would otherwise catch the panel while it still moves.
    BoostController& OpenShop(int coins, int lives = 3, WindowSize window = {720, 1280}) {
        BoostController& shop = OpenShopScene(coins, lives, window);
        shop.Show();
        Frames(40);  // its entrance
        return shop;
    }

    [[nodiscard]] static Engine::GameObject& Panel() {
        return *BoostController::Instance()->Owner().FindChild("Dialog/Panel");
    }
    [[nodiscard]] static Engine::GameObject& Items() {
        return *BoostController::Instance()->ItemsContainer;
    }
    // The rows as the panel lays them out: the shown ones, in order.
    [[nodiscard]] std::vector<Engine::GameObject*> Rows() const {
        // Hidden children stay in the container, so an index in this list can differ from the
        // child index that Row uses.
        std::vector<Engine::GameObject*> rows;
        for (std::size_t i = 0; i < Items().ChildCount(); ++i)
            if (Items().Child(i)->ActiveSelf()) rows.push_back(Items().Child(i));
        return rows;
    }
    // Relies on the container's first children standing in the same order as GetBoostItems(): the
    // boost at position 2 is child 2. The life and special offers are not found in that list and
    // are looked up by object name; a key that is neither a boost nor "life" ends at the special
    // row.
    [[nodiscard]] Engine::GameObject& Row(std::string_view key) const {
        const std::vector<BoostItem> boosts = BoostController::Instance()->GetBoostItems();
        const auto boost = std::find_if(boosts.begin(), boosts.end(),
                                        [key](const BoostItem& item) { return item.Key == key; });
        if (boost != boosts.end())
            return *Items().Child(static_cast<std::size_t>(boost - boosts.begin()));
        return *Items().FindChild(key == "life" ? "BuyLifes" : "BuyItemSpecial");
    }
    [[nodiscard]] static std::string PartText(const Engine::GameObject& row,
                                              std::string_view part) {
        const Engine::GameObject* object = row.FindInChildren(part);
        const auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // "x" and the count, or "" when the badge is hidden.
    [[nodiscard]] static std::string BadgeOf(const Engine::GameObject& row) {
        // A row without a badge object reads the same as one whose badge is hidden.
        const Engine::GameObject* badge = row.FindInChildren("Badge");
        return badge != nullptr && badge->ActiveSelf() ? PartText(*badge, "Text") : "";
    }

    // An object for which the layout has no rectangle yields a default Rect, so a tap on it would
    // go to that rectangle's centre and not to the object.
    [[nodiscard]] Engine::Rect ScreenRect(const Engine::GameObject& object) const {
        return world->Service<Engine::InterfaceLayout>().ScreenRectOf(object).value_or(
            Engine::Rect{});
    }
    // Handles the event, lets the game run a frame on it, then moves the event time on by one
    // fixed step, so the next event carries a later time than this one.
    void Send(const Input::RawEvent& event) {
        world->Service<Engine::GestureSystem>().Handle(event);
        Frames(1);
        now += Engine::GameClock::kFixedStep;
    }
    // A quick click on the middle of the object, as the window sends it.
    void Tap(const Engine::GameObject& object) {
        // The centre is taken once, before the press, so the release lands on the same point even
        // if the button moves or shrinks while held. The release is built after the first Send has
        // moved the time on, which puts it one fixed step after the press.
        const Engine::Vector2 at = ScreenRect(object).Center();
        Send(Input::PointerDown{Input::kMousePointer, {at.x, at.y}, now});
        Send(Input::PointerUp{Input::kMousePointer, {at.x, at.y}, now});
        Frames(1);
    }
    void TapBuy(std::string_view key) { Tap(*Row(key).FindInChildren("Buy")); }

    // Gives the first shown general message, or null when there is none; tests use null to state
    // that no message appeared. Inactive dialogs are searched too, so IsShown decides and not the
    // object's active state.
    [[nodiscard]] DialogInstance* OpenMessage() const {
        for (DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            if (dialog->IsShown && dialog->Owner().Name() == "GeneralMessageOkButton(Clone)")
                return dialog;
        return nullptr;
    }
    // Falls back to the key itself when there is no text for it.
    [[nodiscard]] static std::string Shown(std::string_view key) {
        return Store::Get(key).value_or(std::string(key));
    }
    // The value as the save file on disk has it.
    [[nodiscard]] int Saved(std::string_view key) const {
        // Setting the data folder again before the read is what makes this a check of the file and
        // not of a value held in memory. A key that was not saved gives -1, which none of the
        // tests expects.
        Velmora::Preferences::JSONPrefs::SetDataFolder(data.Path());
        return PreferencesFactory::GetInt(key, -1);
    }
    // For "special" this counts the boost behind the day's deal, so its result can equal that
    // boost's own row.
    [[nodiscard]] int Owned(std::string_view key) const {
        return key == "life" ? Player().Lives()
                             : BoostController::Instance()->Count(DealBoost(key));
    }
    // The boost a row adds to: its own, or the one of the day's deal.
    [[nodiscard]] static std::string DealBoost(std::string_view key) {
        // The key is in the preferences once a deal has been drawn, so this must be asked after
        // the scene is open.
        return key == "special" ? PreferencesFactory::GetString("SpecialDealBoostKey")
                                : std::string(key);
    }

    // The time stamped on pointer events, in step with the frames that Send runs. Frames run
    // directly by a test do not move it.
    double now = 0.0;
};

TEST_F(ShopTemplate, EveryRowShowsItsOfferAndTheBadgesTheCountsOwned) {
    // Two lives instead of the default three show that the life badge follows the player and is
    // not a fixed number.
    OpenShop(0, 2);
    const BoostController& shop = *BoostController::Instance();
    EXPECT_EQ(PartText(shop.Owner(), "Title"), "Boosts");
    for (const BoostItem& boost : shop.GetBoostItems()) {
        const Engine::GameObject& row = Row(boost.Key);
        EXPECT_EQ(PartText(row, "Name"), boost.Name);
        // The 5 is the pack size filled into the description, the same number the purchase cases
        // expect a pack to add.
        EXPECT_EQ(PartText(row, "Description"),
                  Store::FormatValues(boost.DescriptionLanguageKey, 5));
        EXPECT_EQ(PartText(row, "Price"), Store::FormatValues("Text.Coins", boost.Coins));
        EXPECT_EQ(row.FindInChildren("Icon")->GetComponent<Engine::Image>()->Sprite(),
                  "Images/Game/boost-" + boost.Key);
        EXPECT_EQ(BadgeOf(row), "x" + std::to_string(shop.Count(boost.Key))) << boost.Key;
    }
    // The deal is drawn while the scene opens, so the expected name, price and picture are worked
    // out from the stored key. With "scrab", whose pack costs 1300, the row must ask 2600 for 15.
    const std::string deal = DealBoost("special");
    const BoostItem& dealt = *BoostController::GetBoostItemWithKey(deal, std::span(shop.Items()));
    const Engine::GameObject& special = Row("special");
    EXPECT_TRUE(special.ActiveSelf());
    EXPECT_EQ(PartText(special, "Name"), "15 × " + dealt.Name);
    EXPECT_EQ(PartText(special, "Price"), Store::FormatValues("Text.Coins", 2 * dealt.Coins));
    EXPECT_EQ(special.FindInChildren("Icon")->GetComponent<Engine::Image>()->Sprite(),
              "Images/Game/boost-" + deal);
    EXPECT_EQ(PartText(Row("life"), "Name"), Shown("Boost.Life"));
    EXPECT_EQ(PartText(Row("life"), "Price"), Store::FormatValues("Text.Coins", 400));
    EXPECT_EQ(BadgeOf(Row("life")), "x2");
}

// Boost images named wrongly show nothing at all; every picture the panel shows must be there.
TEST_F(ShopTemplate, EveryPictureOfThePanelIsAResource) {
    OpenShop(0);
    const Engine::GameObject& shop = BoostController::Instance()->Owner();
    // Inactive images are included, so badges and rows that are hidden at the moment are checked
    // as well.
    for (const Engine::Image* image :
         shop.GetComponentsInChildren<Engine::Image>(Engine::Inactive::Include)) {
        // An image without a sprite has no file to look for.
        if (image->Sprite().empty()) continue;
        EXPECT_TRUE(resources.Locate(image->Sprite(), {".svg", ".png"})) << image->Sprite();
    }
}

struct PurchaseCase {
    // The row's key as Row takes it: a boost key, "special" or "life".
    std::string key;
    // The boost counts of the starting gift, or the lives.
    int before;
    // How many the purchase adds: 5 for a pack, 15 for the deal, 1 for a life.
    int number;
};

class ShopPurchases : public ShopTemplate, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(ShopPurchases, TheRowsBuyButtonTakesThePriceAddsThePackAndSavesBoth) {
    const PurchaseCase& purchase = GetParam();
    // 6000 coins cover the dearest offer, the pyramid deal at 2 × 2700 = 5400, so the purchase
    // succeeds whichever deal is drawn.
    OpenShop(6000);
    const BoostController& shop = *BoostController::Instance();
    const std::string boost = DealBoost(purchase.key);
    // A life has a fixed price, a pack costs its boost's Coins, and the deal costs twice the pack
    // price of the boost it was drawn for.
    const int price =
        purchase.key == "life" ? 400
        : purchase.key == "special"
            ? 2 * BoostController::GetBoostItemWithKey(boost, std::span(shop.Items()))->Coins
            : BoostController::GetBoostItemWithKey(boost, std::span(shop.Items()))->Coins;
    // The special row's count depends on the boost drawn, 1 for the pyramid and 3 for the others,
    // so it is read here and the case's own 0 is not used.
    const int before = purchase.key == "special" ? Owned(purchase.key) : purchase.before;
    ASSERT_EQ(Owned(purchase.key), before);

    TapBuy(purchase.key);

    EXPECT_EQ(Player().Coins(), 6000 - price);
    EXPECT_EQ(Owned(purchase.key), before + purchase.number);
    // The special row's badge shows the total of the dealt boost: a scarab deal goes from 3 to
    // "x18".
    EXPECT_EQ(BadgeOf(Row(purchase.key)), "x" + std::to_string(before + purchase.number));
    const DialogInstance* message = OpenMessage();
    ASSERT_NE(message, nullptr) << "the success message";
    EXPECT_EQ(PartText(message->Owner(), "ph_Title"), Shown("Text.Success"));
    EXPECT_EQ(PartText(message->Owner(), "ph_Text"),
              Shown(purchase.key == "life" ? "Boost.BuyLifeSuccess" : "Boost.SuccessDescr"));
    // Coins and goods are both read back from disk, so a purchase that saved just one of them
    // fails here. For a scarab pack the file must hold 4700 coins and 8 scarabs.
    EXPECT_EQ(Saved("P0.TotalCoins"), 6000 - price);
    EXPECT_EQ(Saved(purchase.key == "life" ? "P0.Lives" : "boost-" + boost),
              before + purchase.number);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShopPurchases,
                         testing::Values(PurchaseCase{"scrab", 3, 5},
                                         PurchaseCase{"time-machine", 3, 5},
                                         PurchaseCase{"pyramid", 1, 5}, PurchaseCase{"ra", 3, 5},
                                         PurchaseCase{"special", 0, 15},
                                         PurchaseCase{"life", 3, 1}),
                         [](const testing::TestParamInfo<PurchaseCase>& row) {
                             std::string name = row.param.key;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "time-machine" becomes "timemachine".
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(ShopTemplate, TooFewCoinsChangeNothingAndOpenTheCoinMarketOverTheShop) {
    // One coin less than the scarab pack's 1300, the closest a player can come without being able
    // to buy.
    BoostController& shop = OpenShop(1299);
    TapBuy("scrab");
    Frames(40);
    EXPECT_EQ(Player().Coins(), 1299);
    EXPECT_EQ(Owned("scrab"), 3);
    const MarketController* market = MarketController::Instance();
    ASSERT_NE(market, nullptr) << "the scene's market";
    EXPECT_TRUE(market->IsShown());
    EXPECT_TRUE(market->Owner().FindChild("Dialog")->ActiveInHierarchy());
    EXPECT_TRUE(shop.IsShown()) << "the shop waits under the market";
    // The market is the whole answer here; a message on top of it would be a second one.
    EXPECT_EQ(OpenMessage(), nullptr);
    EXPECT_EQ(Saved("boost-scrab"), 3);
}

TEST_F(ShopTemplate, WithoutLivesTheBuyButtonOfTheOfferLeadsToTheShopThatSellsALife) {
    // 500 coins pay for one life at 400 and leave 100, which is checked after the purchase.
    OpenShopScene(500, 0);
    UnlockLevels(2);
    // Starting a level with no lives left is what brings up the offer.
    Tap(Button(2).Owner());
    const auto* offer = world->FindComponent<NoMoreLivesController>();
    ASSERT_NE(offer, nullptr) << "the no-more-lives dialog";
    // Lets the offer settle before its button is located, since Tap aims at where the button is
    // now.
    Frames(20);
    Tap(*offer->Owner().FindInChildren("BuyLife"));
    Frames(40);
    BoostController& shop = *BoostController::Instance();
    ASSERT_TRUE(shop.IsShown());
    EXPECT_TRUE(Panel().ActiveInHierarchy());

    TapBuy("life");
    EXPECT_EQ(Player().Lives(), 1);
    EXPECT_EQ(Player().Coins(), 100);
    ASSERT_NE(OpenMessage(), nullptr);
    EXPECT_EQ(Saved("P0.Lives"), 1);

    // The success message lies over the shop and has to go before the shop's own Close button can
    // take the tap.
    OpenMessage()->Done();
    Frames(30);
    Tap(*shop.Owner().FindInChildren("Close"));
    Frames(40);
    EXPECT_FALSE(shop.IsShown());
    EXPECT_FALSE(Panel().ActiveInHierarchy());
}

TEST_F(ShopTemplate, TheBackKeyClosesTheMessageOverThePanelFirst) {
    // 2000 coins are enough for the scarab pack, so a success message opens and two windows lie on
    // top of each other.
    BoostController& shop = OpenShop(2000);
    TapBuy("scrab");
    ASSERT_NE(OpenMessage(), nullptr);
    // Goes straight to the gesture system because a back press carries no time or position; the
    // frames after it let the closing finish before the state is read.
    world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
    Frames(40);
    EXPECT_EQ(OpenMessage(), nullptr);
    EXPECT_TRUE(shop.IsShown()) << "one press, one window";
    world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
    Frames(40);
    EXPECT_FALSE(shop.IsShown());
}

TEST_F(ShopTemplate, WithoutACoinMarketAPackWithTooFewCoinsSaysWhatItCosts) {
    // The packs are stored before the scene opens, so it is built with them and pack 4 is still
    // locked.
    StorePacks({2, 3});
    OpenShopScene(4000);
    // Destroying the market leaves the pack no place to send the player, which brings up the
    // message instead. The frame that follows lets the destruction take effect.
    world->Destroy(MarketController::Instance()->Owner());
    Frames(1);
    Overlay(4)->FindChild("Coin")->GetComponent<UnlockLevelsPack>()->UnlockPack();
    Frames(1);
    EXPECT_FALSE(LevelController::Instance()->PackUnlocked(4));
    EXPECT_EQ(Player().Coins(), 4000);
    const DialogInstance* message = OpenMessage();
    ASSERT_NE(message, nullptr);
    // The price comes first and the player's coins second: 4300 asked, 4000 owned.
    EXPECT_EQ(PartText(message->Owner(), "ph_Text"),
              Store::FormatValues("Boost.NotEnoughCoins", 4300, 4000));
}

class ShopLayout : public ShopTemplate, public testing::WithParamInterface<WindowSize> {
protected:
    // Half a pixel of slack on each side absorbs rounding in the layout: in a 720 wide window a
    // right edge at 720.4 passes and one at 721 fails.
    [[nodiscard]] static bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
        constexpr float kSlack = 0.5f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.width <= outer.x + outer.width + kSlack &&
               inner.y + inner.height <= outer.y + outer.height + kSlack;
    }
    // The comparisons are strict, so rows that just touch do not overlap: one ending at y = 100
    // and the next starting at 100 are fine.
    [[nodiscard]] static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
};

TEST_P(ShopLayout, ThePanelAndEveryRowStayWholeInTheWindow) {
    const WindowSize window = GetParam();
    OpenShop(0, 3, window);
    const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(window.width),
                              static_cast<float>(window.height)};
    const Engine::Rect panel = ScreenRect(Panel());
    EXPECT_TRUE(Inside(panel, screen));
    const std::vector<Engine::GameObject*> rows = Rows();
    // Four boosts, the special deal and the life. This is an assertion that stops the test because
    // rows 0 and 1 are indexed further down.
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Engine::Rect row = ScreenRect(*rows[i]);
        EXPECT_TRUE(Inside(row, panel)) << "row " << i;
        for (const char* part : {"Icon", "Name", "Description", "Buy"})
            EXPECT_TRUE(Inside(ScreenRect(*rows[i]->FindInChildren(part)), row))
                << part << " of row " << i;
        // Comparing with earlier rows covers each pair once, 15 pairs for six rows.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(row, ScreenRect(*rows[j]))) << i << " and " << j;
    }
    // Two rows at the same height mean two columns. The comparison works both ways: a tall window
    // must not put the first two rows side by side, and 1280x1024 already counts as wide.
    const bool wide = window.width > window.height;
    EXPECT_EQ(ScreenRect(*rows[0]).y == ScreenRect(*rows[1]).y, wide)
        << "two columns in a wide window";
}

// Three tall windows and three wide ones, so both outcomes of the column check are exercised.
INSTANTIATE_TEST_SUITE_P(Windows, ShopLayout,
                         testing::Values(WindowSize{720, 1280}, WindowSize{540, 960},
                                         WindowSize{768, 1024}, WindowSize{1920, 1080},
                                         WindowSize{2560, 1080}, WindowSize{1280, 1024}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

}  // namespace
}  // namespace BoostTest
