#pragma once
// On each sparkle point: once the points have left each other, their meeting again ends the level.
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/rendering/trigger_receiver.h"
#include "platform/engine/routine.h"

class EndLevelSparkle final : public Engine::Component, public Engine::TriggerReceiver {
public:
    // The points start on the same spot; their overlap there must not count.
    static constexpr float kArmDelay = 1.0f;

    bool enableCollision = false;

    void OnTriggerEnter(Engine::CircleCollider& other) override;

protected:
    void Start() override;

private:
    Engine::Routine Arm();
};
