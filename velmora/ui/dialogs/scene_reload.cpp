/*
 * Reloads the running scene by turning its name into the plain one the game manager expects.
 */
#include "velmora/ui/dialogs/scene_reload.h"

#include "platform/engine/world.h"
#include "velmora/game_structure/game_manager.h"

namespace Velmora::UI::Dialogs {

std::string PlainSceneName(std::string_view sceneName) {
    const std::optional<std::string> base = GameStructure::GameManager::GetIdentifierBase();
    const std::string prefix = base ? *base + "-" : std::string();
    // With the base "Tangram", "Tangram-Game" becomes "Game", while "Menu" stays as it is. Without
    // a base nothing is cut off.
    if (!prefix.empty() && sceneName.starts_with(prefix)) sceneName.remove_prefix(prefix.size());
    return std::string(sceneName);
}

void ReloadCurrentScene(const Engine::World& world) {
    GameStructure::GameManager::LoadSceneWithTransitions(PlainSceneName(world.SceneName()));
}

}  // namespace Velmora::UI::Dialogs
