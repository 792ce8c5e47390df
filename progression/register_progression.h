#pragma once
// Registers the components of levels, boosts, lives and the other progression controllers
// under their class names for scene files.
namespace Engine {
class ComponentRegistry;
}

void RegisterProgressionComponents(Engine::ComponentRegistry& registry);
