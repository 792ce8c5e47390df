/*
 * Covers the settings dialog and the pause window, which are built from their templates on demand
 * and reused afterwards. The tests press real buttons and then check the effects outside the
 * dialog: audio volumes, saved preferences, the language, the level's pause state and the speed of
 * the game clock. Unlike dialogs opened through the manager's Show, these remain after closing, so
 * their state can be read once Settle has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/slider.h"
#include "tests/velmora/ui/dialog_fixture.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/ui/dialogs/components/framework_dialog.h"
#include "velmora/ui/dialogs/components/on_button_click_pause_level.h"
#include "velmora/ui/dialogs/components/pause_window.h"
#include "velmora/ui/dialogs/components/settings.h"

namespace VelmoraTest {
namespace {

using Velmora::UI::Dialogs::Components::InstanceOrCreate;
using Velmora::UI::Dialogs::Components::PauseWindow;
using Velmora::UI::Dialogs::Components::Settings;

class FrameworkDialogs : public DialogTest {
protected:
    Settings& OpenSettings() {
        Settings* settings = InstanceOrCreate<Settings>(Settings::kTemplateName);
        // Throws because the fatal assertions of GoogleTest need a function that returns void, and
        // this one returns a reference.
        if (settings == nullptr) throw std::runtime_error("no settings dialog");
        settings->Show();
        return *settings;
    }
    static Engine::Slider& SliderOf(const Settings& settings, std::string_view name) {
        return *Part(*settings.Dialog(), name).GetComponent<Engine::Slider>();
    }
};

TEST_F(FrameworkDialogs, SettingsKeepTheMusicOnOkAndRestoreItOtherwise) {
    struct Case {
        const char* button;
        float music;
        float effects;
    };
    // Music follows the slider at once either way; only OK keeps it and takes the effects.
    for (const Case& c : {Case{"CancelButton", 1.0f, 1.0f}, Case{"OkButton", 0.4f, 0.2f}}) {
        // The order of the cases matters. Cancel puts the music back to 1.0 and leaves the effects
        // at 1.0, so the OK case starts from the same volumes. With OK first, the effects would
        // already be 0.2 when the next round expects 1.0.
        Settings& settings = OpenSettings();
        SliderOf(settings, "MusicSlider").SetValue(0.4f);
        SliderOf(settings, "SfxSlider").SetValue(0.2f);
        EXPECT_FLOAT_EQ(game->BackGroundAudioVolume(), 0.4f);
        EXPECT_FLOAT_EQ(game->EffectAudioVolume(), 1.0f);
        Press(*settings.Dialog(), c.button);
        Settle();
        EXPECT_FALSE(settings.Dialog()->IsShown) << c.button;
        EXPECT_FLOAT_EQ(game->BackGroundAudioVolume(), c.music) << c.button;
        EXPECT_FLOAT_EQ(game->EffectAudioVolume(), c.effects) << c.button;
    }
    Velmora::Preferences::JSONPrefs::SetDataFolder(data.Path());  // read the file again
    // The default passed here is 1, so 0.4 can only come from the saved value.
    EXPECT_FLOAT_EQ(
        Velmora::Preferences::PreferencesFactory::GetFloat("BackGroundAudioVolume", 1, false), 0.4f)
        << "kept volumes are saved";
}

TEST_F(FrameworkDialogs, SettingsOfferTheAllowedLanguagesByTheirOwnNames) {
    ChangeLanguage("French");
    Settings& settings = OpenSettings();
    auto& dropdown = *Part(*settings.Dialog(), "LanguageDropdown").GetComponent<Engine::Dropdown>();
    EXPECT_EQ(dropdown.Options(),
              (std::vector<std::string>{"English", "Deutsch", "Français", "Español"}));
    // Positions count from zero, so 2 is "Français", the language set before the dialog opened.
    // Choosing 1, "Deutsch", switches the language at once, without a press on OK.
    EXPECT_EQ(dropdown.Value(), 2);
    dropdown.SetValue(1);
    EXPECT_EQ(Store::Language(), "German");
}

// Adds a running level and a pause button to the dialog setup. The level has to be started before
// a test presses pause.
class PauseWindowTest : public FrameworkDialogs {
protected:
    void SetUp() override {
        FrameworkDialogs::SetUp();
        run = &world->CreateObject("Level")
                   .AddComponent<Velmora::GameStructure::Levels::LevelManager>();
        run->StartLevel();
        Engine::GameObject& button = world->CreateObject("PauseButton");
        button.AddComponent<Engine::Button>();
        pauseButton =
            &button.AddComponent<Velmora::UI::Dialogs::Components::OnButtonClickPauseLevel>();
        // Gives the pause button the frame it needs to start listening; PressPause itself runs
        // none.
        Frames(1);
    }
    void PressPause() { pauseButton->Owner().GetComponent<Engine::Button>()->OnClick().Invoke(); }

    Velmora::GameStructure::Levels::LevelManager* run = nullptr;
    Velmora::UI::Dialogs::Components::OnButtonClickPauseLevel* pauseButton = nullptr;
};

TEST_F(PauseWindowTest, PausingOpensTheWindowAndResumingClosesIt) {
    // A speed other than 1 shows that resuming restores the earlier speed and does not simply
    // reset the clock to normal.
    world->Clock().SetSpeed(1.5f);
    PressPause();
    ASSERT_TRUE(run->IsLevelPaused());
    EXPECT_FLOAT_EQ(world->Clock().Speed(), 0.0f);
    PauseWindow* window = PauseWindow::Instance();
    ASSERT_NE(window, nullptr) << "built from its template";
    EXPECT_TRUE(window->Dialog()->IsShown);
    EXPECT_EQ(manager->Count, 1);
    for (const char* shown : {"Resume", "Restart", "Options", "ExitLevel"})
        EXPECT_TRUE(Shows(*window->Dialog(), shown)) << shown;
    EXPECT_FALSE(Shows(*window->Dialog(), "Quit"));

    const float seconds = run->SecondsRunning();
    // Frames still run here, but the clock stands at speed 0, so the level's running time must not
    // move.
    Settle();
    EXPECT_FLOAT_EQ(run->SecondsRunning(), seconds) << "no game time passes while paused";

    Press(*window->Dialog(), "Resume");
    EXPECT_FALSE(run->IsLevelPaused());
    EXPECT_FLOAT_EQ(world->Clock().Speed(), 1.5f);
    Settle();
    EXPECT_FALSE(window->Dialog()->IsShown);
    EXPECT_EQ(manager->Count, 0);
    // The frames that closed the window ran after the clock had restarted, so they count towards
    // the level's time.
    EXPECT_GT(run->SecondsRunning(), seconds);

    PressPause();
    EXPECT_TRUE(window->Dialog()->IsShown) << "the same window opens again";
}

TEST_F(PauseWindowTest, DialogsOpenedWhileTheClockIsStoppedStillClose) {
    // The clock stays at speed 0 for the rest of this test, so a closing transition that waited
    // for game time would never finish.
    PressPause();
    PauseWindow* window = PauseWindow::Instance();
    Press(*window->Dialog(), "Options");
    Settings* settings = Settings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(manager->Count, 2);
    Press(*settings->Dialog(), "CancelButton");
    Settle();
    EXPECT_FALSE(settings->Dialog()->IsShown);
    EXPECT_TRUE(run->IsLevelPaused()) << "back in the pause window";
    // The count falls from 2 to 1, as closing the settings leaves the pause window open beneath
    // them.
    EXPECT_EQ(manager->Count, 1);
}

}  // namespace
}  // namespace VelmoraTest
