#pragma once
// Registers the world's rendering and collider components under their type names for scene files.
namespace Engine {

class ComponentRegistry;

void RegisterRenderingComponents(ComponentRegistry& registry);

}  // namespace Engine
