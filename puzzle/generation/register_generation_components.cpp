/*
 * Gives the registry a string name for four component types. The template argument and the string
 * are separate, so renaming a class leaves its registered name as it was.
 */
#include "puzzle/generation/register_generation_components.h"

#include "platform/engine/component_registry.h"
#include "puzzle/generation/generate_puzzle.h"
#include "puzzle/geometry/collider_to_mesh.h"
#include "puzzle/geometry/polygon_renderer.h"
#include "puzzle/level_definition/level_authoring.h"

void RegisterGenerationComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GeneratePuzzle>("GeneratePuzzle");
    registry.Register<PolygonRenderer>("PolygonRenderer");
    registry.Register<ColliderToMesh>("ColliderToMesh");
    registry.Register<LevelAuthoring>("LevelAuthoring");
}
