// The shop panel: its texts, opening and closing, the paused level and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/gesture_system.h"
#include "tests/progression/boosts/boost_fixture.h"
#include "tests/support/recording_analytics.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/preferences/preferences_factory.h"

namespace BoostTest {
namespace {

using Velmora::GameStructure::Levels::LevelManager;
using Velmora::Preferences::PreferencesFactory;

// Drives the shop panel as a player would: it opens, is closed by a call or the back key, and
// pauses a running level in between. StartShop builds the rows before the controller wakes, so its
// first refresh already fills in prices, descriptions and the deal. The helpers then read texts
// and visibility back from the world. Closing takes half a second, so tests step 40 frames after
// Close before they look at the result or open the panel again.
class ShopPanelTest : public BoostControllerTest {
protected:
    // The panel's objects as the shop template lays them out.
    BoostController& StartShop() {
        // Everything is created in the build callback, while the controller is still inactive,
        // because it looks for its rows when it is activated.
        return StartController([this](BoostController& controller) {
            Engine::GameObject& owner = controller.Owner();
            // Starts hidden, so DialogShown turns true only when the panel is opened.
            world->CreateObject("Dialog", &owner).SetActive(false);
            world->CreateObject("Background", &owner).SetActive(false);
            Engine::GameObject& items = world->CreateObject("Items", &owner);
            // The four rows share one name and are told apart by their order, which follows the
            // boosts: row 0 is the scarab and row 3 is ra.
            for (int i = 0; i < 4; ++i) Row("BuyItem", items, {"Price", "Description"});
            // Hidden by the template; the controller shows it only when there is a deal.
            Row("BuyItemSpecial", items, {"Price"}).SetActive(false);
            world->CreateObject("Icon", items.FindChild("BuyItemSpecial"))
                .AddComponent<Engine::Image>();
            Row("BuyLifes", items, {"Price"});
            controller.ItemsContainer = items;
        });
    }
    Engine::GameObject& Row(const std::string& name, Engine::GameObject& items,
                            const std::vector<std::string>& texts) {
        Engine::GameObject& row = world->CreateObject(name, &items);
        for (const std::string& text : texts)
            world->CreateObject(text, &row).AddComponent<Engine::Text>();
        return row;
    }
    [[nodiscard]] std::string TextAt(const std::string& path, std::size_t row = 0) const {
        // Hidden objects are included, so texts can be read while the panel or a row is inactive.
        Engine::GameObject& items = *world->Find("Items", Engine::Inactive::Include);
        const auto slash = path.find('/');
        std::size_t seen = 0;
        for (std::size_t i = 0; i < items.ChildCount(); ++i) {
            Engine::GameObject* candidate = items.Child(i);
            // The name is tested first, so the counter moves only on rows that match. For row 3
            // the first three matches compare 0, 1 and 2 and are skipped, and the fourth is taken.
            if (candidate->Name() != path.substr(0, slash) || seen++ != row) continue;
            return candidate->FindChild(path.substr(slash + 1))
                ->GetComponent<Engine::Text>()
                ->GetText();
        }
        // Reached when there are fewer matching rows than asked for; no real text looks like this,
        // so the failure is easy to read.
        return "<none>";
    }
    [[nodiscard]] bool DialogShown() const {
        return world->Find("Dialog", Engine::Inactive::Include)->ActiveSelf();
    }
    LevelManager& RunLevel() {
        auto& level = world->CreateObject("LevelManager").AddComponent<LevelManager>();
        level.StartLevel();
        return level;
    }
    void PressBack() {
        // Hands the key straight to the gesture system, then lets one frame pass for the game to
        // react.
        world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
        Frames(1);
    }
};

TEST_F(ShopPanelTest, RowsShowPricesDescriptionsAndTheDeal) {
    // A stored deal for the fixture clock's own day is kept, which makes the boost and its price
    // predictable.
    PreferencesFactory::SetString("SpecialDealBoostKey", "scrab");
    PreferencesFactory::SetString("SpecialDealLastDate", "03/07/2024 00:00:00");
    StartShop();
    EXPECT_EQ(TextAt("BuyItem/Price", 0), "1300 coins");
    // The pack size of five replaces {0} in the localised description.
    EXPECT_EQ(TextAt("BuyItem/Description", 0), "5 scarabs");
    EXPECT_EQ(TextAt("BuyItem/Price", 3), "1100 coins");
    // The deal costs two packs: 2 x 1300 = 2600.
    EXPECT_EQ(TextAt("BuyItemSpecial/Price"), "2600 coins");
    EXPECT_EQ(TextAt("BuyLifes/Price"), "400 coins");
    Engine::GameObject& special = *world->Find("BuyItemSpecial", Engine::Inactive::Include);
    EXPECT_TRUE(special.ActiveSelf());
    EXPECT_EQ(special.FindChild("Icon")->GetComponent<Engine::Image>()->Sprite(),
              "Images/Game/boost-scrab");
}

TEST_F(ShopPanelTest, WithoutADealTheSpecialRowStaysHidden) {
    // The date says that today's deal has been dealt with, but no boost key is stored, so there is
    // nothing to offer and no new deal is drawn.
    PreferencesFactory::SetString("SpecialDealLastDate", "03/07/2024 00:00:00");
    StartShop();
    EXPECT_FALSE(world->Find("BuyItemSpecial", Engine::Inactive::Include)->ActiveSelf());
}

TEST_F(ShopPanelTest, ALanguageChangeRewritesNamesAndTexts) {
    BoostController& controller = StartShop();
    LocaliseText::SetLanguage("German");
    // The controller rewrites its names and rows when this message arrives, one frame later.
    GameManager::Messenger()->QueueMessage(
        Velmora::Localisation::Messages::LocalisationChangedMessage("German", "English"));
    Frames(1);
    EXPECT_EQ(controller.Items()[0].Name, "Skarabäus");
    EXPECT_EQ(controller.Items()[0].Description, "5 Skarabäen");
    EXPECT_EQ(TextAt("BuyItem/Price", 0), "1300 Münzen");
}

TEST_F(ShopPanelTest, EachOpeningIsReportedAsTheBoostsDialog) {
    TestSupport::RecordingAnalytics analytics;
    world->Service<ProgramServices>().UseAnalytics(&analytics);
    BoostController& controller = StartShop();
    controller.Show();
    controller.Close();
    // Lets the closing finish, so the second Show is a new opening and is reported again.
    Frames(40);
    controller.Show();
    EXPECT_EQ(analytics.screenViews, (std::vector<std::string>{"Boosts/Dialog", "Boosts/Dialog"}));
    // Detached before the local recorder goes out of scope, because the services outlive it.
    world->Service<ProgramServices>().UseAnalytics(nullptr);
}

TEST_F(ShopPanelTest, ShowOpensThePanelAndCloseHidesItAfterHalfASecond) {
    BoostController& controller = StartShop();
    controller.Show();
    EXPECT_TRUE(controller.IsShown());
    EXPECT_TRUE(DialogShown());
    controller.Close();
    // A third of a second, so the panel must still be up.
    Frames(20);
    EXPECT_TRUE(controller.IsShown());
    EXPECT_TRUE(Delivered().empty());
    // Delivered has stepped a frame of its own, so this makes 20 + 1 + 15 = 36 frames, past the 30
    // that closing takes.
    Frames(15);
    EXPECT_FALSE(controller.IsShown());
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"BoostDialogHidden"}));
}

TEST_F(ShopPanelTest, TheRunningLevelIsPausedWhileThePanelIsOpen) {
    BoostController& controller = StartShop();
    LevelManager& level = RunLevel();
    controller.Show();
    EXPECT_TRUE(level.IsLevelPaused());
    // The game clock stands still while the panel is open, yet the closing below still completes
    // within 40 frames.
    EXPECT_EQ(world->Clock().Speed(), 0.0f);
    controller.Close();
    Frames(40);
    EXPECT_FALSE(level.IsLevelPaused());
    EXPECT_EQ(world->Clock().Speed(), 1.0f);
}

TEST_F(ShopPanelTest, ALevelPausedBeforeStaysPausedAfterClosing) {
    BoostController& controller = StartShop();
    LevelManager& level = RunLevel();
    // Paused before the panel opens. Closing may lift only a pause that the panel itself made, so
    // this one has to survive.
    level.PauseLevel(false, 0.0f);
    controller.Show();
    controller.Close();
    Frames(40);
    EXPECT_TRUE(level.IsLevelPaused());
}

TEST_F(ShopPanelTest, TheBackKeyClosesTheOpenPanelOnce) {
    BoostController& controller = StartShop();
    controller.Show();
    PressBack();
    // Arrives while the panel is still closing. It must not start a second closing, which would
    // announce BoostDialogHidden twice.
    PressBack();
    Frames(40);
    EXPECT_FALSE(controller.IsShown());
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"BoostDialogHidden"}));
}

TEST_F(ShopPanelTest, TheBackKeyDoesNothingWhileThePanelIsClosed) {
    const BoostController& controller = StartShop();
    // With no open panel the key must not start a closing, so no message appears even after the
    // time one would take.
    PressBack();
    Frames(40);
    EXPECT_FALSE(controller.IsShown());
    EXPECT_TRUE(Delivered().empty());
}

}  // namespace
}  // namespace BoostTest
