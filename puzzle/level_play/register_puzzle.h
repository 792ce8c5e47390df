#pragma once
// Registers the puzzle's components under their type names for scene files.
namespace Engine {
class ComponentRegistry;
}

void RegisterPuzzleComponents(Engine::ComponentRegistry& registry);
