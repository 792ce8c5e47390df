// Judging one released piece on the seven-piece board of the "Puzzle" scene: the cost of
// every finger lifted during play (the exact snap onto its hint, with the overlap checks).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/engine/component_registry.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "puzzle/level_play/register_puzzle.h"
#include "puzzle/pieces/draggable.h"
#include "puzzle/placement/drag_controller.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/register_components.h"

namespace {

// Loads the real scene once, finds a piece and the hint of the same name, then repeatedly drops
// the piece slightly off that hint and has the drag controller judge it. Each pass first undoes
// the previous judgement, so every pass starts from the same state. A final check turns the result
// into an error if the piece was not accepted.
void JudgeOneReleasedPiece(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "tangram-bench-placement";
    std::filesystem::create_directories(data);
    // Set before the world exists, so that preferences touched by the scene go to the temporary
    // folder.
    Velmora::Preferences::JSONPrefs::SetDataFolder(data);
    Engine::Resources resources{TANGRAM_RESOURCES_DIR};
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    Velmora::RegisterComponents(registry);
    RegisterPuzzleComponents(registry);
    auto world = std::make_unique<Engine::World>(resources, registry, 7);
    world->GetScreen().Resize(720, 1280);
    world->CreateObject("GameManager").AddComponent<Velmora::GameStructure::GameManager>();
    world->LoadScene("Puzzle");
    world->Frame();
    DragController* controller = DragController::Instance();
    Engine::GameObject* piece = nullptr;
    // Inactive objects are searched too, so the piece is found even if the scene has it switched
    // off.
    for (Draggable* draggable : world->FindComponents<Draggable>(Engine::Inactive::Include))
        if (draggable->Owner().Name() == "SmallTriangle1") piece = &draggable->Owner();
    Engine::GameObject* hint = nullptr;
    for (const auto& candidate : controller->hintPieces)
        if (candidate && candidate->Name() == "SmallTriangle1") hint = candidate.Get();
    if (controller == nullptr || piece == nullptr || hint == nullptr) {
        state.SkipWithError("the Puzzle scene has no SmallTriangle1");
        return;
    }
    // About 0.14 units from the hint (0.1 on each of two axes), so the piece is near its place but
    // not on it.
    const Engine::Vector3 beside = hint->Position() + Engine::Vector3{0.1f, -0.1f, 0.0f};
    for (auto _ : state) {
        piece->SetPosition(beside);
        // With the hint's own rotation, only the position is left to correct.
        piece->SetRotation(hint->Rotation());
        // Without this the controller would still count the piece as placed from the previous
        // pass.
        controller->RemoveFromCorrectPieceIfNeedle(*piece);
        controller->CheckPiece(*piece, true);
    }
    // Judging a rejected piece may cost something else entirely, so a timing without acceptance is
    // reported as an error.
    if (!controller->IsCorrectPiece(*piece))
        state.SkipWithError("the piece was not judged correct");
    // The world goes first, so nothing in it is still running when its data folder is deleted.
    world.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(JudgeOneReleasedPiece)->Unit(benchmark::kMicrosecond);

}  // namespace
