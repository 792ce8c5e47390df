#pragma once
// The smallest board a level play controller plays on: a hint with one square place, the drag
// controller, and the controller (left inactive, so that a test can set it up further) with one
// square in its tray, laid out in the two given layouts.
#include "platform/engine/world.h"
#include "puzzle/level_play/game_controller.h"
#include "puzzle/pieces/piece.h"
#include "puzzle/placement/drag_controller.h"

namespace TestSupport {

inline GameController& BuildLevelPlay(Engine::World& world, Engine::GameObject& portrait,
                                      Engine::GameObject& landscape) {
    Engine::GameObject& board = world.CreateObject("Hint");
    world.CreateObject("Square", &world.CreateObject("SquarePivot", &board))
        .AddComponent<::Piece>();
    world.CreateObject("DragController").AddComponent<DragController>();
    Engine::GameObject& object = world.CreateObject("GameController");
    object.SetActive(false);
    Engine::GameObject& tray = world.CreateObject("PiecesContainer", &object);
    world.CreateObject("Square", &tray).SetActive(false);
    auto& controller = object.AddComponent<GameController>();
    controller.portraitLayout = &portrait;
    controller.landscapeLayout = &landscape;
    return controller;
}

}  // namespace TestSupport
