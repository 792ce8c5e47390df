// Where the leaderboards open from: the settings panel's row and the redirect after signing in.
#include <gtest/gtest.h>

#include "platform/engine/ui/button.h"
#include "shell/leaderboard/leaderboard_controller.h"
#include "shell/menu/settings_container.h"
#include "tests/shell/menu/menu_scene_fixture.h"
#include "velmora/game_structure/constants.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace ShellTest {
namespace {

using Velmora::UI::Dialogs::Components::DialogInstance;

class OpeningTheLeaderboards : public MenuSceneTest {
protected:
    // A dialog counts when it is shown, not on its way out and has a LeaderboardController, so
    // other open dialogs and one that is closing add 0.
    [[nodiscard]] int LeaderboardsOpen() const {
        int open = 0;
        for (const DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            open += dialog->IsShown && !dialog->IsClosing() &&
                    dialog->Owner().GetComponent<LeaderboardController>() != nullptr;
        return open;
    }
    // Read from the stored preference, so it covers clicks on the row and redirects alike.
    [[nodiscard]] static int Clicks() {
        return PreferencesFactory::GetInt(Constants::KeyCountLeaderboardClicks);
    }
};

TEST_F(OpeningTheLeaderboards, ThePanelsRowOpensTheDialogAndCountsTheClick) {
    OpenMenu();
    Engine::GameObject* row = Panel().Owner().FindChild(
        "SettingsContainerPortrait/settings-portrait-bg/PanelButtons/Leaderboard");
    ASSERT_NE(row, nullptr);
    // The portrait row is the one clicked below; the landscape layout must at least have its own
    // row.
    ASSERT_NE(Panel().Owner().FindChild(
                  "SettingsContainerLandscape/settings-landscape-bg/PanelButtons/Leaderboard"),
              nullptr);
    row->GetComponent<Engine::Button>()->OnClick().Invoke();
    Frames(1);
    EXPECT_EQ(LeaderboardsOpen(), 1);
    EXPECT_EQ(Clicks(), 1);
    // Calling the panel's method directly counts as a click too, which brings the total to 2.
    Panel().Leaderboard();
    Frames(1);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(OpeningTheLeaderboards, OnlyTheLeaderboardsRedirectOpensThem) {
    OpenMenu();
    // Other redirect values must neither open the dialog nor touch the click count; the
    // leaderboard's own value then does both, once.
    for (const int other : {0, 2, -1}) Panel().Redirect(other);
    Frames(1);
    EXPECT_EQ(LeaderboardsOpen(), 0);
    EXPECT_EQ(Clicks(), 0);
    Panel().Redirect(Constants::KeyRedirectLeaderboard);
    Frames(1);
    EXPECT_EQ(LeaderboardsOpen(), 1);
    EXPECT_EQ(Clicks(), 1);
}

}  // namespace
}  // namespace ShellTest
