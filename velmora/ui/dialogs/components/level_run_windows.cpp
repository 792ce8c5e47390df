/*
 * Hands the level manager two callbacks that open its windows. Each looks its window up when it is
 * called, not when it is connected, so no window pointer is kept; if none can be had, nothing is
 * shown.
 */
#include "velmora/ui/dialogs/components/level_run_windows.h"

#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/ui/dialogs/components/framework_dialog.h"
#include "velmora/ui/dialogs/components/game_over.h"
#include "velmora/ui/dialogs/components/pause_window.h"

namespace Velmora::UI::Dialogs::Components {

void ConnectLevelRunWindows(GameStructure::Levels::LevelManager& levelManager) {
    levelManager.ShowPauseWindowHandler = [] {
        if (PauseWindow* window = InstanceOrCreate<PauseWindow>(PauseWindow::kTemplateName))
            window->Show();
    };
    levelManager.ShowGameOverDialogHandler = [](bool isWon) {
        if (GameOver* dialog = InstanceOrCreate<GameOver>(GameOver::kTemplateName))
            dialog->Show(isWon);
    };
}

}  // namespace Velmora::UI::Dialogs::Components
