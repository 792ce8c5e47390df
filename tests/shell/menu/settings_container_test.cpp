// The settings panel: sliding in and out, turning the device, the back key, the switches and the
// way back to the menu.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/program_services.h"
#include "puzzle/level_play/settings_close_message.h"
#include "puzzle/level_play/settings_state_changed.h"
#include "shell/menu/settings_messages.h"
#include "tests/shell/menu/menu_scene_fixture.h"
#include "tests/support/recording_analytics.h"
#include "velmora/game_structure/game/messages/device_orientation_changed_message.h"

namespace ShellTest {
namespace {

using Velmora::GameStructure::GameManager;
using Velmora::GameStructure::Game::Messages::DeviceOrientationChangedMessage;

// The portrait panel is 640 wide and overlaps the content by 25; the landscape one 600 and 15.
constexpr float kPortraitPush = 615.0f;
// A push is the panel's width less its overlap: 640 - 25 = 615 in portrait and 600 - 15 = 585 in
// landscape.
constexpr float kLandscapePush = 585.0f;

// Adds a record of the panel's state messages to the menu fixture. Its OpenMenu hides the one in
// the base class, so tests built on this class get the subscription without asking for it, but
// cannot pass a step to run before the menu.
class SettingsPanelTest : public MenuSceneTest {
protected:
    void OpenMenu(int width = 1080, int height = 1920) {
        MenuSceneTest::OpenMenu(width, height);
        // Subscribing comes after the base call, because that call starts the game whose manager
        // delivers the messages.
        states_ = GameManager::SafeSubscribe<SettingsStateChanged>(
            [this](const SettingsStateChanged& message) {
                states.push_back(message.Opened);
                return true;
            });
    }
    // Both versions of the panel stay in the scene, and the scale tells which one is shown: 1 for
    // the visible version, 0 for the hidden one.
    [[nodiscard]] float Scale(const std::string& version) const {
        return PanelPart(version).LocalScale().x;
    }
    [[nodiscard]] float ContentLeft() const { return Left(Object("Container")); }

    std::vector<bool> states;

private:
    // Declared after the vector its handler writes to, so it is destroyed first.
    Velmora::Messaging::Subscription states_;
};

TEST_F(SettingsPanelTest, WaitsOffTheLeftEdgeUntilOpened) {
    OpenMenu();
    EXPECT_FALSE(Panel().isSettingsOpened());
    EXPECT_FLOAT_EQ(Left(PanelPart("SettingsContainerPortrait")), -640.0f);
    EXPECT_FLOAT_EQ(Left(PanelPart("SettingsContainerLandscape")), -600.0f);
    EXPECT_FLOAT_EQ(Scale("SettingsContainerPortrait"), 0.0f);
    EXPECT_FLOAT_EQ(Scale("SettingsContainerLandscape"), 0.0f);
    EXPECT_TRUE(Panel().Owner().IsPersistent());
}

TEST_F(SettingsPanelTest, SlidesInPushingTheContentAsideAndOpeningAgainClosesIt) {
    OpenMenu();
    Panel().SettingsOpen();
    EXPECT_EQ(states, std::vector<bool>{true}) << "told at once, before the slide";
    EXPECT_TRUE(Panel().isSettingsOpened());
    EXPECT_FLOAT_EQ(Scale("SettingsContainerPortrait"), 1.0f);
    EXPECT_FLOAT_EQ(Scale("SettingsContainerLandscape"), 0.0f);
    // Nine frames in, the content must be partly moved; after 21 frames the slide must have ended.
    Seconds(0.15f);
    EXPECT_GT(ContentLeft(), 0.0f);
    EXPECT_LT(ContentLeft(), kPortraitPush);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Left(PanelPart("SettingsContainerPortrait")), 0.0f);
    EXPECT_FLOAT_EQ(ContentLeft(), kPortraitPush);

    // SettingsOpen acts as a toggle. Opening is reported at once, but closing only when the slide
    // out ends, so the list still holds one entry 12 frames later.
    Panel().SettingsOpen();
    EXPECT_TRUE(Panel().isSettingsOpened()) << "open until the slide out ends";
    Seconds(0.2f);
    EXPECT_EQ(states, std::vector<bool>{true});
    Seconds(0.15f);
    EXPECT_FALSE(Panel().isSettingsOpened());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(ContentLeft(), 0.0f);
    EXPECT_FLOAT_EQ(Left(PanelPart("SettingsContainerPortrait")), -640.0f);
    EXPECT_FLOAT_EQ(Scale("SettingsContainerPortrait"), 0.0f);
}

TEST_F(SettingsPanelTest, TurningToPortraitSwitchesTheVersionATenthOfASecondLater) {
    OpenMenu(1920, 1080);
    Panel().SettingsOpen();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Scale("SettingsContainerLandscape"), 1.0f);
    EXPECT_FLOAT_EQ(ContentLeft(), kLandscapePush);

    world->GetScreen().Resize(1080, 1920);
    // As the game manager reports a turn it noticed.
    GameManager::SafeQueueMessage(DeviceOrientationChangedMessage(
        Engine::DeviceOrientation::LandscapeLeft, Engine::DeviceOrientation::Portrait));
    // The message is queued, so a frame has to pass before the panel knows the new orientation.
    Frames(1);
    ASSERT_EQ(Panel().DeviceOrientation(), Engine::DeviceOrientation::Portrait);
    // With the frame above this makes 4 frames, about 0.07 seconds, so the old version still
    // shows. The next wait adds 4 more, about 0.13 seconds in all, which is past the tenth of a
    // second.
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(Scale("SettingsContainerLandscape"), 1.0f);
    Seconds(0.07f);
    EXPECT_FLOAT_EQ(Scale("SettingsContainerPortrait"), 1.0f);
    EXPECT_FLOAT_EQ(Scale("SettingsContainerLandscape"), 0.0f);
    // Placed at once: no slide follows.
    EXPECT_FLOAT_EQ(ContentLeft(), kPortraitPush);
    EXPECT_FLOAT_EQ(Left(PanelPart("SettingsContainerPortrait")), 0.0f);
}

TEST_F(SettingsPanelTest, TheBackKeyAndATouchOfTheBoardCloseIt) {
    OpenMenu();
    PressBack();
    EXPECT_TRUE(states.empty()) << "a closed panel leaves the key alone";
    Panel().SettingsOpen();
    Seconds(0.4f);
    PressBack();
    Seconds(0.4f);
    EXPECT_FALSE(Panel().isSettingsOpened());

    Panel().SettingsOpen();
    Seconds(0.4f);
    // Stands for a touch of the board, which reaches the panel as this message and not as a direct
    // call.
    GameManager::SafeQueueMessage(SettingsCloseMessage{});
    Seconds(0.4f);
    EXPECT_FALSE(Panel().isSettingsOpened());
    GameManager::SafeQueueMessage(SettingsOpenMessage{});
    Frames(2);
    EXPECT_TRUE(Panel().isSettingsOpened());
    // Two full rounds of opening and closing, then the opening by message. The back key pressed at
    // the start added nothing.
    EXPECT_EQ(states, (std::vector<bool>{true, false, true, false, true}));
}

struct ToggleCase {
    float before;
    float after;
};

class SettingsToggleTest : public MenuSceneTest,
                           public ::testing::WithParamInterface<ToggleCase> {};

// A very low volume counts as off: 0.05 is raised to the default 0.25, while 0.1 counts as on and
// drops to 0. The effects volume is checked between the two toggles to show that the music switch
// leaves it alone.
TEST_P(SettingsToggleTest, MusicAndEffectsSwitchBetweenOffAndTheDefaultVolume) {
    OpenMenu();
    GameManager& game = *GameManager::Instance();
    game.SetBackGroundAudioVolume(GetParam().before);
    game.SetEffectAudioVolume(GetParam().before);
    Panel().ToggleBackgroundAudio();
    EXPECT_FLOAT_EQ(game.BackGroundAudioVolume(), GetParam().after);
    EXPECT_FLOAT_EQ(game.EffectAudioVolume(), GetParam().before) << "each its own";
    Panel().ToggleEffectsAudio();
    EXPECT_FLOAT_EQ(game.EffectAudioVolume(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Volumes, SettingsToggleTest,
                         ::testing::Values(ToggleCase{0.05f, 0.25f}, ToggleCase{0.25f, 0.0f},
                                           ToggleCase{0.0f, 0.25f}, ToggleCase{0.1f, 0.0f}));

TEST_F(SettingsPanelTest, TheNotificationsSwitchStartsFromAllowedWhenNothingIsStored) {
    OpenMenu();
    // Removes whatever the start may have stored, so the first toggle has to work from the
    // default, which is allowed, and turn it off.
    PreferencesFactory::DeleteKey("NotificationsAllowed");
    std::vector<bool> told;
    const auto subscription = GameManager::SafeSubscribe<UserNotificationsChangedMessage>(
        [&told](const UserNotificationsChangedMessage& message) {
            told.push_back(message.Enabled);
            return true;
        });
    Panel().ToggleNotifications();
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(PreferencesFactory::GetInt("NotificationsAllowed", -1), 0);
    EXPECT_TRUE(told.empty()) << "queued, not delivered at once";
    Frames(1);
    EXPECT_EQ(told, std::vector<bool>{false});
    Panel().ToggleNotifications();
    Frames(1);
    EXPECT_EQ(PreferencesFactory::GetInt("NotificationsAllowed", -1), 1);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

// The menu is a screen the analytics see; switching sound or reminders off is reported, on is not.
TEST_F(SettingsPanelTest, TheMenuAndWhatIsSwitchedOffAreReported) {
    TestSupport::RecordingAnalytics analytics;
    // Set before the menu opens, or the screen view made on opening would be missed.
    world->Service<ProgramServices>().UseAnalytics(&analytics);
    OpenMenu();
    EXPECT_EQ(analytics.screenViews, std::vector<std::string>{"Menu/Screen"});
    GameManager& game = *GameManager::Instance();
    // Both volumes start audible, so the first round switches everything off and the second
    // switches it on again. Six toggles therefore leave three events.
    game.SetBackGroundAudioVolume(0.25f);
    game.SetEffectAudioVolume(0.25f);
    PreferencesFactory::DeleteKey("NotificationsAllowed");
    for (int twice = 0; twice < 2; ++twice) {
        Panel().ToggleBackgroundAudio();
        Panel().ToggleEffectsAudio();
        Panel().ToggleNotifications();
    }
    std::vector<std::string> names;
    for (const auto& event : analytics.events) names.push_back(event.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Sound_MusicOff", "Sound_SFXOff", "Notifications_Off"}));
    // The recorder ends with this test, so the service must not keep its address.
    world->Service<ProgramServices>().UseAnalytics(nullptr);
}

TEST_F(SettingsPanelTest, SwitchingRemindersOffCancelsThemAndOnSchedulesThemAgain) {
    OpenMenu();
    // Without reminders already pending, the empty list after switching off would prove nothing.
    ASSERT_FALSE(notifications.Pending().empty());
    Panel().ToggleNotifications();
    Frames(1);
    EXPECT_TRUE(notifications.Pending().empty());
    Panel().ToggleNotifications();
    Frames(1);
    // Switching on again plans one reminder for each entry of notificationDays.
    EXPECT_EQ(notifications.Pending().size(), CustomGameManager::notificationDays.size());
}

TEST_F(SettingsPanelTest, TheMainMenuButtonLeavesRoomForTheBannerOnTheWayBack) {
    OpenMenu();
    Menu().NextScene();
    Frames(3);
    ASSERT_EQ(world->SceneName(), "Levels");
    ASSERT_NE(SettingsContainer::Instance(), nullptr) << "the panel outlives its scene";
    Panel().MainMenu();
    // Checked before any frame runs: the value must be stored ahead of the scene change, because
    // the menu takes it up while loading and then counts the visit as a return.
    EXPECT_EQ(PreferencesFactory::GetInt("ShowBannerOnMainMenuScreen", 0), 1);
    Frames(3);
    EXPECT_EQ(world->SceneName(), "Menu");
    EXPECT_FALSE(Menu().ColdStart);
    // Inactive objects are included, so a second panel that was merely hidden would be counted
    // too.
    EXPECT_EQ(world->FindComponents<SettingsContainer>(Engine::Inactive::Include).size(), 1u)
        << "the menu's own copy of the panel gives way to the lasting one";
    // The lasting panel has outlived the container it first pushed, so it must find the one in the
    // newly loaded menu.
    Panel().SettingsOpen();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(ContentLeft(), kPortraitPush) << "it pushes the new menu's content";
}

}  // namespace
}  // namespace ShellTest
