#pragma once
// The pause window of a level run: resume, restart, options, leave the level, quit. The level
// run manager opens it when it pauses with its pause dialog. Quit saves and asks the program
// to end through ProgramServices.
#include <string>
#include <string_view>

#include "platform/engine/settings.h"
#include "velmora/scene_objects/singleton.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace Velmora::UI::Dialogs::Components {

class PauseWindow final : public SceneObjects::Singleton<PauseWindow>, public DialogActions {
public:
    static constexpr std::string_view TypeNameFull =
        "Velmora::UI::Dialogs::Components::PauseWindow";
    static constexpr std::string_view kTemplateName = "PauseWindow";

    bool AlwaysResetTimeScale = true;
    bool ShowRestart = false;
    bool ShowOptions = false;
    bool ShowExitLevel = false;
    bool ShowQuit = false;
    std::string ExitLevelScene;

    static void DeclareSettings(Engine::Settings<PauseWindow>& s) {
        s.Field("AlwaysResetTimeScale", &PauseWindow::AlwaysResetTimeScale)
            .Field("ShowRestart", &PauseWindow::ShowRestart)
            .Field("ShowOptions", &PauseWindow::ShowOptions)
            .Field("ShowExitLevel", &PauseWindow::ShowExitLevel)
            .Field("ShowQuit", &PauseWindow::ShowQuit)
            .Field("ExitLevelScene", &PauseWindow::ExitLevelScene);
    }

    void Show();
    void Resume();
    void Restart();
    // Resumes and asks the level to send every piece back to the tray.
    void ResetPieces();
    void Options();
    void ExitLevel();
    void Quit();

    [[nodiscard]] DialogInstance* Dialog() const { return Owner().GetComponent<DialogInstance>(); }
    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

private:
    void ResetTimeScale() const;
};

}  // namespace Velmora::UI::Dialogs::Components
