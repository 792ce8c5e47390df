/*
 * Ends the level through GameController::Finishing when a collider whose owner's name contains
 * "Point" enters the trigger. Arm opens that gate after kArmDelay; earlier contacts are dropped,
 * not remembered.
 */
#include "puzzle/level_play/end_level_sparkle.h"

#include "platform/engine/game_object.h"
#include "platform/engine/rendering/circle_collider.h"
#include "puzzle/level_play/game_controller.h"

void EndLevelSparkle::Start() {
    StartRoutine(Arm());
}

Engine::Routine EndLevelSparkle::Arm() {
    co_await Engine::WaitSeconds{kArmDelay};
    enableCollision = true;
}

void EndLevelSparkle::OnTriggerEnter(Engine::CircleCollider& other) {
    if (!enableCollision || other.Owner().Name().find("Point") == std::string::npos) return;
    if (GameController* controller = GameController::Instance()) controller->Finishing();
}
