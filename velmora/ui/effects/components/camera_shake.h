#pragma once
// Shakes its object, the camera, about its place: random offsets that shrink to nothing over
// the shake, in game time. The object is back in its place when the shake ends, or as soon as
// this component stops.
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/settings.h"

namespace Velmora::UI::Effects::Components {

class CameraShake final : public Engine::Component {
public:
    // On the object's shake, added when it has none; a shake already running starts over.
    static CameraShake& Shake(Engine::GameObject& camera, float seconds, float amount);

    // amount: the largest offset, in world units.
    void Begin(float seconds, float amount);
    [[nodiscard]] bool IsShaking() const { return remaining_ > 0.0f; }

protected:
    void Update() override;
    void OnDisable() override { Rest(); }

private:
    void Rest();

    std::optional<Engine::Vector3> rest_;
    float seconds_ = 0.0f;
    float remaining_ = 0.0f;
    float amount_ = 0.0f;
};

}  // namespace Velmora::UI::Effects::Components
