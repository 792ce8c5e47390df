#pragma once
// Registers the interface components under their type names for scene files.
namespace Engine {

class ComponentRegistry;

void RegisterInterfaceComponents(ComponentRegistry& registry);

}  // namespace Engine
