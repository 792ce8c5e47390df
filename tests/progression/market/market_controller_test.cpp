// The coin market as the level selection has it: the panel's way in and out, the free coins
// once per calendar day and only with a network, and what the free-coins video pays.
#include "progression/market/market_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "tests/progression/level_selection/level_selection_fixture.h"
#include "tests/support/recording_analytics.h"
#include "velmora/game_structure/constants.h"

namespace {

using namespace std::chrono_literals;
using Velmora::UI::Dialogs::Components::DialogInstance;

// 7 March 2024 in a zone one hour ahead of universal time.
Services::UniversalTime LocalAt(std::chrono::hours hour, std::chrono::minutes minute) {
    // Takes a local time and returns the universal one by subtracting the hour of the zone. An
    // hour of 24 is allowed and means midnight of 8 March, which is 23:00 on 7 March in universal
    // time.
    return std::chrono::sys_days{std::chrono::year{2024} / 3 / 7} + hour + minute - 1h;
}

// Only notes what was asked for, as the reason and the coins joined by a slash. No video plays and
// no reward follows, so tests that want the payment call CompleteReward themselves.
class RecordingRewardedVideos final : public VideoAds::IRewardedVideoAds {
public:
    void RequestRewardedVideo(std::string_view reason, int coins) override {
        requests.push_back(std::string(reason) + "/" + std::to_string(coins));
    }
    std::vector<std::string> requests;
};

class MarketTest : public LevelSelectionTest::LevelSelection {
protected:
    // The services are replaced before the scene opens, because opening it already reports a
    // screen view and may ask for the time. The tests count on a balance of 100 coins after it.
    void SetUp() override {
        LevelSelection::SetUp();
        recordBoostDialogs = false;
        Program().UseClock(&clock);
        Program().UseAnalytics(&analytics);
        Program().UseRewardedVideoAds(&videos);
        Program().UseReachability([this] { return online; });
        Open(96, 0, 100);
    }
    // The program services hold pointers to members of this fixture, which are destroyed before
    // those of its base. They are taken back first, so the scene's own teardown does not reach
    // them.
    void TearDown() override {
        Program().UseClock(nullptr);
        Program().UseAnalytics(nullptr);
        Program().UseRewardedVideoAds(nullptr);
        LevelSelection::TearDown();
    }
    [[nodiscard]] ProgramServices& Program() const { return world->Service<ProgramServices>(); }
    [[nodiscard]] static MarketController& Market() { return *MarketController::Instance(); }
    // Searches inactive objects too, since the panel's parts are switched off while it is closed.
    // The result is dereferenced unchecked, so the name has to exist in the scene.
    [[nodiscard]] static Engine::GameObject& Part(std::string_view name) {
        return *Market().Owner().FindInChildren(name, Engine::Inactive::Include);
    }
    // Asks for the whole chain of parents, so it is also false while the market is closed. A false
    // answer says something about the offer only after OpenMarket.
    [[nodiscard]] static bool FreeCoinsShown() { return Part("FreeCoins").ActiveInHierarchy(); }
    void OpenMarket() {
        Market().Show();
        // Long enough for the panel to have come in, so that its buttons can be tapped where they
        // finally lie.
        Frames(40);
    }
    // Goes by the name an instance gets from its prefab. A dialog that is already closing may
    // still exist, so only a shown one counts, and null means that none is open.
    [[nodiscard]] DialogInstance* FreeCoinsDialog() const {
        for (DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            if (dialog->IsShown && dialog->Owner().Name() == "FreeCoinsDialog(Clone)")
                return dialog;
        return nullptr;
    }
    [[nodiscard]] DialogInstance* OpenMessage() const {
        for (DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            if (dialog->IsShown && dialog->Owner().Name() == "GeneralMessageOkButton(Clone)")
                return dialog;
        return nullptr;
    }
    // A click on the object's middle, as the window sends it.
    void Tap(const Engine::GameObject& object) {
        // The tap goes through the gesture system by position, as a real one does, so the object
        // needs a rectangle on the screen. Without one the assertion leaves only this method, and
        // the calling test goes on.
        const auto rect = world->Service<Engine::InterfaceLayout>().ScreenRectOf(object);
        ASSERT_TRUE(rect.has_value()) << object.Name();
        const Engine::Vector2 at = rect->Center();
        world->Service<Engine::GestureSystem>().Handle(
            Input::PointerDown{Input::kMousePointer, {at.x, at.y}, now});
        // Press and release come in separate frames, with times 0.05 s apart. Each tap then moves
        // its own time on by 0.1 s, so a later tap never carries an earlier time.
        Frames(1);
        world->Service<Engine::GestureSystem>().Handle(
            Input::PointerUp{Input::kMousePointer, {at.x, at.y}, now + 0.05});
        Frames(1);
        now += 0.1;
    }
    // The free coins' row, its dialog and its OK button, as the player takes them.
    void TakeFreeCoins() {
        Tap(*Part("FreeCoins").FindInChildren("Button"));
        Frames(30);
        DialogInstance* dialog = FreeCoinsDialog();
        // Stops this helper before a missing dialog is dereferenced. The test that called it still
        // continues and has to check the result for itself.
        ASSERT_NE(dialog, nullptr);
        Tap(*dialog->Owner().FindInChildren("OkButton"));
        Frames(40);
    }
    [[nodiscard]] static std::string Stored(std::string_view key) {
        return Velmora::Preferences::PreferencesFactory::GetString(key);
    }

    // 10:00 local time on 7 March. The offset of 60 minutes has to match the hour that LocalAt
    // subtracts.
    Services::SettableCorrectedClock clock{LocalAt(10h, 0min), 60min};
    TestSupport::RecordingAnalytics analytics;
    RecordingRewardedVideos videos;
    bool online = true;
    // The time stamp of pointer events in seconds, separate from the clock that decides about the
    // free coins.
    double now = 100.0;
};

TEST_F(MarketTest, ThePanelComesInIsReportedAndTheBackKeyTakesItOut) {
    EXPECT_FALSE(Part("Dialog").ActiveSelf()) << "closed until asked";
    OpenMarket();
    EXPECT_TRUE(Market().IsShown());
    EXPECT_TRUE(Part("Dialog").ActiveInHierarchy());
    EXPECT_TRUE(Part("Background").ActiveInHierarchy());
    EXPECT_EQ(analytics.screenViews, (std::vector<std::string>{"Levels/Screen", "Market/Dialog"}));

    world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
    // Closing takes effect in two steps: the market stops counting as shown at once, while its
    // panel stays active until it has moved out, which is over after 32 frames in all.
    Frames(1);
    EXPECT_FALSE(Market().IsShown());
    EXPECT_TRUE(Part("Dialog").ActiveSelf()) << "on its way out";
    Frames(31);
    EXPECT_FALSE(Part("Dialog").ActiveSelf());
    EXPECT_FALSE(Part("Background").ActiveSelf());
}

TEST_F(MarketTest, ItsCloseButtonClosesIt) {
    OpenMarket();
    Tap(*Part("Header").FindChild("Close"));
    Frames(40);
    EXPECT_FALSE(Market().IsShown());
    EXPECT_FALSE(Part("Dialog").ActiveSelf());
}

TEST_F(MarketTest, WithoutANetworkTheFreeCoinsAreNotOfferedEvenWhenTheyAreDue) {
    online = false;
    OpenMarket();
    EXPECT_FALSE(FreeCoinsShown());
    Market().Close();
    Frames(40);
    // The network coming back does not change an open panel here; the offer is decided anew when
    // the market opens, which is why the test closes it first.
    online = true;
    OpenMarket();
    EXPECT_TRUE(FreeCoinsShown()) << "looked at again each time it opens";
}

TEST_F(MarketTest, TheOkOfTheFreeCoinsDialogAsksForTheFreeCoinsVideo) {
    OpenMarket();
    TakeFreeCoins();
    EXPECT_EQ(videos.requests, std::vector<std::string>{"DFC/0"});
    EXPECT_EQ(FreeCoinsDialog(), nullptr);
}

// Calendar days, not 24 hours: taken at 23:50, due again at midnight.
TEST_F(MarketTest, FreeCoinsTakenAt2350AreOfferedAgainFromMidnight) {
    clock.Set(LocalAt(23h, 50min));
    OpenMarket();
    ASSERT_TRUE(FreeCoinsShown());
    TakeFreeCoins();
    EXPECT_FALSE(FreeCoinsShown()) << "hidden at once, even though no video paid";
    // The stored moment is one day on with the time of day kept: 23:50 on 7 March becomes 23:50 on
    // 8 March. Only its date decides, since the coins are offered from 00:00 that day, almost 24
    // hours before the stored time.
    EXPECT_EQ(Stored(Constants::KeyFreeCoinsAvailable), "03/08/2024 23:50:00");

    Market().Close();
    Frames(40);
    clock.Set(LocalAt(23h, 59min));
    OpenMarket();
    EXPECT_FALSE(FreeCoinsShown()) << "the same day";
    Market().Close();
    Frames(40);
    clock.Set(LocalAt(24h, 0min));
    OpenMarket();
    EXPECT_TRUE(FreeCoinsShown()) << "the next day";
}

TEST_F(MarketTest, TheBackKeyOnTheFreeCoinsDialogTakesNothing) {
    OpenMarket();
    Tap(*Part("FreeCoins").FindInChildren("Button"));
    Frames(30);
    ASSERT_NE(FreeCoinsDialog(), nullptr);
    // The key reaches only the topmost window, so the market behind the dialog stays open. Nothing
    // is stored and no video is asked for, and the offer stays.
    world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
    Frames(40);
    EXPECT_EQ(FreeCoinsDialog(), nullptr) << "closed";
    EXPECT_TRUE(Market().IsShown()) << "one press, one window";
    EXPECT_TRUE(FreeCoinsShown());
    EXPECT_EQ(Stored(Constants::KeyFreeCoinsAvailable), "");
    EXPECT_TRUE(videos.requests.empty());
}

TEST_F(MarketTest, AConfirmationWithoutANetworkSaysSoAndChangesNothing) {
    OpenMarket();
    Tap(*Part("FreeCoins").FindInChildren("Button"));
    Frames(30);
    // The network goes after the dialog has opened, so the check made when the market opened is
    // not enough: the OK button has to look again. As no date is stored, the coins can still be
    // taken later.
    online = false;
    ASSERT_NE(FreeCoinsDialog(), nullptr);
    Tap(*FreeCoinsDialog()->Owner().FindInChildren("OkButton"));
    Frames(40);
    const DialogInstance* message = OpenMessage();
    ASSERT_NE(message, nullptr) << "the no-internet message";
    EXPECT_TRUE(FreeCoinsShown());
    EXPECT_EQ(Stored(Constants::KeyFreeCoinsAvailable), "");
}

TEST_F(MarketTest, TheFreeCoinsVideoPaysTwentyCoinsAndSavesThem) {
    // Calls the reward directly, without opening the market or asking for a video. The 100 coins
    // and the daily 20 make 120.
    Market().CompleteReward();
    EXPECT_EQ(Player().Coins(), 100 + Constants::FreeCoinsDaily);
    // As the save file on disk has it.
    Velmora::Preferences::JSONPrefs::SetDataFolder(data.Path());
    // The fallback of -1 tells a balance that was never saved from one that is wrong.
    EXPECT_EQ(Velmora::Preferences::PreferencesFactory::GetInt("P0.TotalCoins", -1), 120);
}

}  // namespace
