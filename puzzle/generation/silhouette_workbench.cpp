/*
 * Sets up the few objects that building a silhouette needs, in a world the caller supplies.
 * PieceTemplatesIn lists the template names, and MakeSilhouetteWorkbench takes such a list,
 * creates camera, board and generator, and hands back pointers to the last two. Nothing is
 * generated here; the caller starts that on the returned generator.
 */
#include "puzzle/generation/silhouette_workbench.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/engine/rendering/line_renderer.h"
#include "platform/engine/rendering/mesh_renderer.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/resources.h"
#include "platform/engine/view/camera.h"
#include "puzzle/geometry/collider_to_mesh.h"
#include "puzzle/geometry/polygon_renderer.h"
#include "puzzle/level_definition/board_object.h"

namespace {

constexpr Engine::Color kSilhouetteFill{0.22f, 0.25f, 0.33f, 1.0f};

Engine::GameObject& MakeBoard(Engine::World& world) {
    Engine::GameObject& canvas = world.CreateObject("Canvas");
    // At 0.01 world units per pixel, the 800-pixel board spans 8 world units.
    canvas.SetLocalScale(
        {kWorkbenchUnitsPerPixel, kWorkbenchUnitsPerPixel, kWorkbenchUnitsPerPixel});
    Engine::GameObject& board = world.CreateObject(kBoardObjectName, &canvas);
    board.AddRect().SetSizeDelta({kWorkbenchBoardSize, kWorkbenchBoardSize});
    board.AddComponent<Engine::PolygonCollider>();
    // The outline is in the board's own units, as the polygon renderer sets it once it starts;
    // a picture may be taken before that.
    board.AddComponent<Engine::LineRenderer>().SetUseWorldSpace(false);
    board.AddComponent<Engine::MeshRenderer>().SetColor(kSilhouetteFill);
    board.AddComponent<PolygonRenderer>();
    // Added after the collider and the mesh renderer, both of which it looks up on this object.
    board.AddComponent<ColliderToMesh>();
    return board;
}

}  // namespace

// A missing or unreadable folder sets `error` and gives an empty list instead of throwing. A file
// "AbcPivot.json" is listed as "Pieces/AbcPivot"; files with another ending are passed over.
std::vector<std::string> PieceTemplatesIn(const Engine::Resources& resources) {
    std::vector<std::string> templates;
    std::error_code error;
    for (const auto& file :
         std::filesystem::directory_iterator(resources.Root() / "Pieces", error)) {
        const std::string stem = file.path().stem().string();
        if (file.path().extension() == ".json" && stem.ends_with("Pivot")) {
            templates.push_back("Pieces/" + stem);
        }
    }
    // A directory is read in no specified order. Sorting gives the generator the same starting
    // list everywhere, which a seeded figure depends on.
    std::sort(templates.begin(), templates.end());
    return templates;
}

// The returned pointers own nothing; they are usable only while the world keeps the two objects.
SilhouetteWorkbench MakeSilhouetteWorkbench(Engine::World& world,
                                            std::vector<std::string> templates) {
    Engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Engine::Camera>();
    Engine::GameObject& board = MakeBoard(world);
    auto& generator = world.CreateObject("GeneratePuzzle").AddComponent<GeneratePuzzle>();
    generator.pieces = std::move(templates);
    return {&board, &generator};
}
