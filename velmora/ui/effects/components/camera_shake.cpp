/*
 * Moves an object around a remembered place, rest_, for a set time. Begin records that place and
 * starts the countdown, Update draws a new offset from it, and Rest puts the object back and
 * forgets the place. While a shake runs rest_ holds a value, so Update may read it once IsShaking
 * is true.
 */
#include "velmora/ui/effects/components/camera_shake.h"

#include "platform/engine/world.h"

namespace Velmora::UI::Effects::Components {

CameraShake& CameraShake::Shake(Engine::GameObject& camera, float seconds, float amount) {
    auto* shake = camera.GetComponent<CameraShake>();
    if (shake == nullptr) shake = &camera.AddComponent<CameraShake>();
    shake->Begin(seconds, amount);
    return *shake;
}

void CameraShake::Begin(float seconds, float amount) {
    // A shake over a running one keeps the place the first one left from.
    if (!rest_) rest_ = Owner().LocalPosition();
    seconds_ = seconds;
    remaining_ = seconds;
    amount_ = amount;
    // A length of zero or less ends here: the object goes back at once, and Update never divides
    // by such a length.
    if (!IsShaking()) Rest();
}

void CameraShake::Update() {
    if (!IsShaking()) return;
    remaining_ -= GetWorld().Clock().DeltaTime();
    if (!IsShaking()) {
        Rest();
        return;
    }
    Engine::Random& random = GetWorld().Rand();
    // The reach falls in a straight line: an amount of 0.2 over 0.5 s, with 0.25 s left, gives 0.2
    // * 0.25 / 0.5 = 0.1.
    const float reach = amount_ * remaining_ / seconds_;
    Owner().SetLocalPosition(
        *rest_ + Engine::Vector3(random.Range(-reach, reach), random.Range(-reach, reach)));
}

void CameraShake::Rest() {
    remaining_ = 0.0f;
    if (rest_) Owner().SetLocalPosition(*rest_);
    rest_.reset();
}

}  // namespace Velmora::UI::Effects::Components
