#pragma once
// Registers the backend's components under their class names for scene files.
namespace Engine {
class ComponentRegistry;
}

void RegisterOnlineComponents(Engine::ComponentRegistry& registry);
