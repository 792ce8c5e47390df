/*
 * Forwards each board gesture to the DragController singleton, looked up afresh at every call, so
 * a gesture that arrives while no controller exists is silently dropped.
 */
#include "puzzle/placement/board_touches.h"

#include "puzzle/placement/drag_controller.h"

void BoardTouches::OnTap(const Engine::Gesture& gesture) {
    if (auto* controller = DragController::Instance()) controller->boardTapped(gesture);
}

void BoardTouches::OnTransform(const Engine::Gesture& gesture) {
    if (auto* controller = DragController::Instance()) controller->boardTransformed(gesture);
}

void BoardTouches::OnTransformCompleted(const Engine::Gesture& gesture) {
    if (auto* controller = DragController::Instance()) controller->boardTransformCompleted(gesture);
}
