/*
 * Binds the game manager's type to the name that scene files use.
 */
#include "shell/register_shell.h"

#include "platform/engine/component_registry.h"
#include "shell/game_manager/custom_game_manager.h"

void RegisterShellComponents(Engine::ComponentRegistry& registry) {
    registry.Register<CustomGameManager>("CustomGameManager");
}
