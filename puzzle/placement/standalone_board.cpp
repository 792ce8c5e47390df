/*
 * Start hands the owners of the tray's draggables to the drag controller, then makes the solved
 * callback show an object.
 */
#include "puzzle/placement/standalone_board.h"

#include <memory>

#include "platform/engine/game_object.h"
#include "puzzle/pieces/draggable.h"
#include "puzzle/placement/drag_controller.h"

void StandaloneBoard::Start() {
    DragController* controller = DragController::Instance();
    if (controller == nullptr || !controller->piecesContainer) return;
    auto pieces = std::make_shared<PieceList>();
    for (Draggable* draggable : controller->piecesContainer->GetComponentsInChildren<Draggable>())
        pieces->emplace_back(draggable->Owner());
    controller->LoadPuzzle(pieces);
    Engine::Ref<Engine::GameObject> solved = SolvedObject;
    // The lambda keeps its own copy of the reference, so it never reaches back into this
    // component.
    controller->hooks.PuzzleSolved = [solved] {
        if (solved) solved->SetActive(true);
    };
}
