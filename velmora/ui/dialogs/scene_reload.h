#pragma once
// Loads the scene that is running again, through the game manager's transitions. A scene of
// the game's own identifier ("Tangram-Game") is asked for by its plain name ("Game"), which
// the game manager turns back into the identifier's scene.
#include <string>
#include <string_view>

namespace Engine {
class World;
}

namespace Velmora::UI::Dialogs {

[[nodiscard]] std::string PlainSceneName(std::string_view sceneName);
void ReloadCurrentScene(const Engine::World& world);

}  // namespace Velmora::UI::Dialogs
