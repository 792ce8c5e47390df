// The back key (Escape) on the game's real dialog templates: it closes the dialog opened last,
// the way its own Cancel, No or OK button would, one dialog per press; the pause window resumes.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/view/gesture_system.h"
#include "tests/velmora/ui/dialog_fixture.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/ui/dialogs/components/pause_window.h"
#include "velmora/ui/dialogs/components/settings.h"

namespace VelmoraTest {
namespace {

using Velmora::GameStructure::Levels::LevelManager;
using Velmora::UI::Dialogs::Components::PauseWindow;
using Velmora::UI::Dialogs::Components::Settings;

class BackKey : public DialogTest {
protected:
    // The key goes down between frames, as a player presses it.
    void PressBack() {
        // Handed over before the frame runs, so that the frame's own update sees the key as
        // pressed.
        world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
        Frames(1);
    }
    // The result is written by the closing callback, so the variable behind the pointer must live
    // until the dialog has closed. It stays empty while the dialog is open, which lets a test tell
    // not closed from closed with a result.
    DialogInstance& Open(Buttons buttons, std::optional<Result>* result = nullptr) {
        DialogInstance* dialog = manager->Show(
            "GeneralMessage", {.Text = "text"},
            [result](DialogInstance& closed) {
                if (result != nullptr) *result = closed.DialogResult;
            },
            buttons);
        if (dialog == nullptr) throw std::runtime_error("no dialog");
        return *dialog;
    }
    // The frame after the start lets the new level complete its first update before a test pauses
    // it.
    LevelManager& StartRun() {
        auto& run = world->CreateObject("Level").AddComponent<LevelManager>();
        run.StartLevel();
        Frames(1);
        return run;
    }
};

TEST_F(BackKey, ClosesADialogAsItsCancelNoOrOkButtonWould) {
    // Pairs a set of buttons with the result that back must give. With both OK and Cancel present,
    // back counts as Cancel, and OK is the answer where it stands alone.
    struct Case {
        Buttons buttons;
        Result result;
    };
    for (const Case& c :
         {Case{Buttons::Ok, Result::Ok}, Case{Buttons::OkCancel, Result::Cancel},
          Case{Buttons::Cancel, Result::Cancel}, Case{Buttons::YesNo, Result::No}}) {
        std::optional<Result> result;
        Open(c.buttons, &result);
        Frames(1);
        PressBack();
        Settle();
        // An empty optional equals no result, so this also fails if the closing callback did not
        // run.
        EXPECT_EQ(result, c.result) << static_cast<int>(c.buttons);
        EXPECT_EQ(manager->Count, 0) << static_cast<int>(c.buttons);
    }
}

// With custom buttons there is no standard answer to give, so the manager must leave the dialog
// open and not invent a result.
TEST_F(BackKey, LeavesADialogOfOnlyItsOwnButtonsToItsOwnComponent) {
    DialogInstance& dialog = Open(Buttons::Custom);
    PressBack();
    Settle();
    EXPECT_TRUE(dialog.IsShown) << "the general message has no part that knows what back means";
}

TEST_F(BackKey, ClosesOneDialogPerPressTheLastOpenedFirst) {
    std::optional<Result> first;
    std::optional<Result> second;
    Open(Buttons::OkCancel, &first);
    Open(Buttons::OkCancel, &second);
    // One press must not reach through to the dialog beneath: the second one closes as cancelled,
    // and the first has no result until the next press.
    PressBack();
    Settle();
    EXPECT_EQ(second, Result::Cancel);
    EXPECT_EQ(first, std::nullopt);
    EXPECT_EQ(manager->Count, 1);
    PressBack();
    Settle();
    EXPECT_EQ(first, Result::Cancel);
    EXPECT_EQ(manager->Count, 0);
}

// A scene that asks in the frame of the closing press must still be told that the key is taken.
// Otherwise one press would close the dialog and also act on the scene.
TEST_F(BackKey, IsHeldForTheSceneWhileADialogIsOpenAndInTheFrameOneClosedOnIt) {
    EXPECT_FALSE(manager->HoldsBackKey());
    DialogInstance& dialog = Open(Buttons::OkCancel);
    EXPECT_TRUE(manager->HoldsBackKey());
    Settle();
    bool heldWhenClosed = false;
    // Read after the manager's update, in the frame the key closed the dialog.
    world->AddFrameStep(Engine::FramePhase::AfterUpdate, [&] {
        if (world->Service<Engine::GestureSystem>().BackPressed())
            heldWhenClosed = manager->HoldsBackKey();
    });
    // The first dialog is finished here without waiting for its closing to play out, and another
    // is opened for the key to close.
    dialog.DoneFinished();  // closing at once, so that only the frame keeps the key
    Open(Buttons::Ok);
    PressBack();
    EXPECT_TRUE(heldWhenClosed);
    Settle();
    EXPECT_EQ(manager->Count, 0);
    EXPECT_FALSE(manager->HoldsBackKey()) << "a later frame is the scene's again";
}

// The level run does not exist when the dialog manager is made, so the manager has to notice it
// later for pausing to open the window.
TEST_F(BackKey, ALevelRunOfANewSceneGetsItsWindowsAndTheKeyResumesIt) {
    LevelManager& run = StartRun();  // made after the dialog manager, as in the Game scene
    run.PauseLevel();
    PauseWindow* window = PauseWindow::Instance();
    ASSERT_NE(window, nullptr) << "the pause window opened";
    EXPECT_TRUE(window->Dialog()->IsShown);
    Settle();
    PressBack();
    // The level resumes in the frame of the press; the window needs the settling time before it
    // counts as closed.
    EXPECT_FALSE(run.IsLevelPaused());
    Settle();
    EXPECT_FALSE(window->Dialog()->IsShown);
}

// Settings opened from the pause window lie on top, so the first press closes them and leaves the
// level paused. The second press reaches the pause window and resumes.
TEST_F(BackKey, SettingsOverThePauseWindowCloseFirstAsCancelled) {
    LevelManager& run = StartRun();
    run.PauseLevel();
    Settle();
    Press(*PauseWindow::Instance()->Dialog(), "Options");
    Settings* settings = Settings::Instance();
    ASSERT_NE(settings, nullptr);
    // Lets the settings finish opening before the key is pressed.
    Settle();
    PressBack();
    Settle();
    EXPECT_FALSE(settings->Dialog()->IsShown);
    EXPECT_TRUE(run.IsLevelPaused()) << "back in the pause window";
    PressBack();
    EXPECT_FALSE(run.IsLevelPaused());
}

}  // namespace
}  // namespace VelmoraTest
