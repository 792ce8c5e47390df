/*
 * Builds a level in a world of its own on the Game scene's board, runs frames until the generator
 * says it is done, and passes the resulting outline and hint places to BoardProblems.
 * SolvabilityProblems repeats this in a fresh world for each screen and joins the findings into
 * one list.
 */
#include "puzzle/level_play/level_solvability.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "puzzle/generation/register_generation_components.h"
#include "puzzle/generation/silhouette_workbench.h"
#include "puzzle/geometry/piece_geometry.h"
#include "puzzle/level_definition/all_pieces.h"
#include "puzzle/level_definition/board_object.h"
#include "puzzle/level_play/register_puzzle.h"

namespace {

// A generated board is ready after the assembly's quarter second; a designed one at once.
constexpr int kMostFrames = 60;
// The Game scene's board: the rules measure in world units, so the board must have the size
// and scale it has in play.
constexpr const char* kGameBoard = "Game/Board";

}  // namespace

// A missing board or one that never gets ready is returned as a problem, with silhouette and
// places left empty, so callers should look at problems before using either.
BuiltLevel BuildLevel(Engine::Resources& resources, int level, int pieces,
                      const nlohmann::json* definition, const CheckScreen& screen) {
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    RegisterGenerationComponents(registry);
    RegisterPuzzleComponents(registry);
    Engine::World world(resources, registry, 1);
    // The screen is set before the board is created and the level generated, because a designed
    // level's aspect factor depends on it.
    world.GetScreen().Resize(screen.width, screen.height);
    world.GetScreen().SetOrientation(screen.orientation);
    BuiltLevel built;
    world.Instantiate(kGameBoard);
    Engine::GameObject* board = world.Find(kBoardObjectName);
    if (board == nullptr) {
        built.problems.push_back(std::string("no board \"") + kBoardObjectName + "\" in " +
                                 kGameBoard);
        return built;
    }
    auto& generator = world.CreateObject("GeneratePuzzle").AddComponent<GeneratePuzzle>();
    generator.pieces = PieceTemplatesIn(resources);
    bool ready = false;
    generator.Generate(level, pieces, definition, [&ready] { ready = true; });
    // The flag is tested before each frame, so a callback fired inside Generate means no frame is
    // run. A board that never reports ready ends the loop after 60 frames.
    for (int frame = 0; frame < kMostFrames && !ready; ++frame) world.Frame();
    if (!ready) {
        built.problems.emplace_back("the board was not ready after a second");
        return built;
    }
    const std::vector<Engine::GameObject*> hints = AllPieces(*board);
    built.silhouette = GetPolygonFromPiece(*board);
    built.places = HintPlacesOf({hints.begin(), hints.end()});
    built.problems = BoardProblems(built.silhouette, built.places);
    return built;
}

std::vector<std::string> SolvabilityProblems(Engine::Resources& resources, int level, int pieces,
                                             const nlohmann::json* definition) {
    std::vector<CheckScreen> screens{kPortraitCheckScreen};
    if (definition != nullptr) screens.push_back(kLandscapeCheckScreen);
    std::vector<std::string> problems;
    // The inner loop binds to a member of the returned BuiltLevel, which keeps that temporary
    // alive until the loop ends. A problem present on both screens is listed twice, once under
    // each screen name.
    for (const CheckScreen& screen : screens)
        for (const std::string& problem :
             BuildLevel(resources, level, pieces, definition, screen).problems)
            problems.push_back(std::string(screen.name) + ": " + problem);
    return problems;
}
