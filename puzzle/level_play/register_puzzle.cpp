/*
 * Ties each puzzle component class to a string in the given registry. The headless level builders
 * call this after the engine and generation components are registered and before they create their
 * world.
 */
#include "puzzle/level_play/register_puzzle.h"

#include "platform/engine/component_registry.h"
#include "puzzle/level_play/end_level_sparkle.h"
#include "puzzle/level_play/game_control_button.h"
#include "puzzle/level_play/game_controller.h"
#include "puzzle/level_play/on_board_canvas_tapped.h"
#include "puzzle/level_play/random_images.h"
#include "puzzle/pieces/area.h"
#include "puzzle/pieces/draggable.h"
#include "puzzle/pieces/fix_rotations.h"
#include "puzzle/pieces/piece.h"
#include "puzzle/placement/drag_controller.h"
#include "puzzle/placement/standalone_board.h"

// Scene files refer to components by these strings, so a renamed class has to keep its old string,
// and a new component needs a line here before a scene can name it.
void RegisterPuzzleComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Piece>("Piece");
    registry.Register<Area>("Area");
    registry.Register<Draggable>("Draggable");
    registry.Register<FixRotations>("FixRotations");
    registry.Register<DragController>("DragController");
    registry.Register<StandaloneBoard>("StandaloneBoard");
    registry.Register<GameController>("GameController");
    registry.Register<EndLevelSparkle>("EndLevelSparkle");
    registry.Register<OnBoardCanvasTapped>("OnBoardCanvasTapped");
    registry.Register<RandomImages>("RandomImages");
    registry.Register<GameControlButton>("GameControlButton");
}
