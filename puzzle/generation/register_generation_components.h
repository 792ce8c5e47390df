#pragma once
// Registers the components that build and show the silhouette, for scene files.
namespace Engine {
class ComponentRegistry;
}

void RegisterGenerationComponents(Engine::ComponentRegistry& registry);
