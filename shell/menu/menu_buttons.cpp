/*
 * Routes button clicks to the menu, the settings panel or the running level, each looked up at the
 * moment of the click. When the target does not exist the click does nothing; an unknown action
 * name is logged.
 */
#include "shell/menu/menu_buttons.h"

#include "platform/engine/log.h"
#include "shell/menu/menu_controller.h"
#include "shell/menu/settings_container.h"
#include "velmora/game_structure/levels/level_manager.h"

void MenuButton::OnClick() {
    if (Action == "Play") {
        if (MenuController* menu = MenuController::Instance()) menu->Play();
    } else if (Action == "Settings") {
        if (SettingsContainer* panel = SettingsContainer::Instance()) panel->SettingsOpen();
    } else {
        Engine::Log().warn("MenuButton: no action \"{}\"", Action);
    }
}

void SettingsButton::OnClick() {
    SettingsContainer* panel = SettingsContainer::Instance();
    if (panel != nullptr && !panel->RunAction(Action))
        Engine::Log().warn("SettingsButton: the panel has no action \"{}\"", Action);
}

void OnSettingsButtonClicked::Enable() {
    // Goes by the panel's own active flag, so a hidden parent does not affect which way it
    // switches.
    if (panel) panel->SetActive(!panel->ActiveSelf());
}

void OnSettingsMainMenuClicked::OnClick() {
    if (auto* run = Velmora::GameStructure::Levels::LevelManager::Instance()) run->EndLevel();
}
