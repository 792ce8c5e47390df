/*
 * Opens the pause dialog with the choices its settings allow and carries out the one the player
 * makes. Action names reach the methods through HasAction and RunAction, which share one table and
 * so agree on what is known. Resuming goes through the level manager and then closes the dialog,
 * while restarting and leaving reset the clock, if so configured, and then load a scene.
 */
#include "velmora/ui/dialogs/components/pause_window.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/ui/dialogs/components/framework_dialog.h"
#include "velmora/ui/dialogs/components/reset_pieces_message.h"
#include "velmora/ui/dialogs/components/settings.h"
#include "velmora/ui/dialogs/scene_reload.h"

namespace Velmora::UI::Dialogs::Components {

namespace {

// "Resume" and "Back" run the same method. The 7 counts the entries and has to change with the
// list.
constexpr NamedActions<PauseWindow, 7> kActions{{
    {"Resume", &PauseWindow::Resume},
    {"Back", &PauseWindow::Resume},
    {"Restart", &PauseWindow::Restart},
    {"ResetPieces", &PauseWindow::ResetPieces},
    {"Options", &PauseWindow::Options},
    {"ExitLevel", &PauseWindow::ExitLevel},
    {"Quit", &PauseWindow::Quit},
}};

}  // namespace

void PauseWindow::Show() {
    // The switches default to false, so a part shows only where the settings turn it on. A part
    // the template lacks is skipped.
    const std::pair<const char*, bool> choices[] = {
        {"Restart", ShowRestart},
        {"Options", ShowOptions},
        {"ExitLevel", ShowExitLevel},
        {"Quit", ShowQuit},
    };
    for (const auto& choice : choices)
        if (Engine::GameObject* part = Owner().FindInChildren(choice.first))
            part->SetActive(choice.second);
    if (DialogInstance* dialog = Dialog())
        dialog->Show({}, {}, false, DialogInstance::DialogButtonsType::Custom);
}

void PauseWindow::Resume() {
    if (auto* run = GameStructure::Levels::LevelManager::Instance()) run->ResumeLevel();
    if (DialogInstance* dialog = Dialog()) dialog->Done();
}

void PauseWindow::Restart() {
    ResetTimeScale();
    ReloadCurrentScene(GetWorld());
}

// The level plays on with every piece in the tray; its time, stars and boosts stay as they are.
void PauseWindow::ResetPieces() {
    // Resuming comes first, so the level has been told to play on before the message is queued.
    Resume();
    GameStructure::GameManager::SafeQueueMessage(ResetPiecesMessage{});
}

void PauseWindow::Options() {
    if (Settings* settings = InstanceOrCreate<Settings>(Settings::kTemplateName)) settings->Show();
}

void PauseWindow::ExitLevel() {
    ResetTimeScale();
    GameStructure::GameManager::LoadSceneWithTransitions(ExitLevelScene);
}

void PauseWindow::Quit() {
    // The state is saved before the request, since the program may end once it is granted.
    if (auto* game = GameStructure::GameManager::Instance()) game->SaveState();
    if (!GetWorld().Service<ProgramServices>().RequestQuit())
        Engine::Log().warn("PauseWindow: the program gave no way to quit");
}

void PauseWindow::ResetTimeScale() const {
    // OnButtonClickPauseLevel asks for a speed of 0 by default; this brings the clock back to 1
    // before a scene is loaded. With AlwaysResetTimeScale off, the speed stays as it is.
    if (AlwaysResetTimeScale) GetWorld().Clock().SetSpeed(1.0f);
}

bool PauseWindow::HasAction(std::string_view action) const {
    return HasNamedAction(kActions, action);
}

bool PauseWindow::RunAction(std::string_view action, int /*customReturnCode*/) {
    return RunNamedAction(*this, kActions, action);
}

}  // namespace Velmora::UI::Dialogs::Components
