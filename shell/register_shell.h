#pragma once
// Registers the components of the game's shell (its game manager, menus and layout helpers)
// under their class names for scene files.
namespace Engine {
class ComponentRegistry;
}

void RegisterShellComponents(Engine::ComponentRegistry& registry);
