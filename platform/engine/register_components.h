#pragma once
// Registers every engine component under its type name for scene files.
namespace Engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
