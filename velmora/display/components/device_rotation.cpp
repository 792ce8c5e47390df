/*
 * Two components react to the orientation in different ways. DeviceRotation polls the current
 * orientation in Update and swaps two containers when it differs from the stored one;
 * DeviceRotationScale reads it once at the start and then waits for messages. Both take their
 * first value from DeviceRotationListener::CurrentOrientation, which also answers when the scene
 * has no listener.
 */
#include "velmora/display/components/device_rotation.h"

#include "platform/engine/world.h"
#include "velmora/display/components/device_rotation_listener.h"
#include "velmora/game_structure/game_manager.h"

namespace Velmora::Display::Components {

namespace {

void SetScale(const Engine::Ref<Engine::GameObject>& container, float scale) {
    if (container) container->SetLocalScale({scale, scale, scale});
}

}  // namespace

void DeviceRotation::Start() {
    _orientation = DeviceRotationListener::CurrentOrientation(GetWorld());
    for (const auto* container : {&landscapeContainer, &portraitContainer})
        if (*container) {
            (*container)->SetActive(true);
            SetScale(*container, 0.0f);
        }
    DeviceOrientationChanged();
}

void DeviceRotation::Update() {
    const Engine::DeviceOrientation now = DeviceRotationListener::CurrentOrientation(GetWorld());
    if (now == _orientation) return;
    // Stored before the switch, because DeviceOrientationChanged() reads the field.
    _orientation = now;
    DeviceOrientationChanged();
}

void DeviceRotation::DeviceOrientationChanged() {
    // Unknown and flat readings are not landscape, so they show the portrait container.
    const bool landscape = DeviceRotationListener::IsLandscape(_orientation);
    SetScale(landscapeContainer, landscape ? 1.0f : 0.0f);
    SetScale(portraitContainer, landscape ? 0.0f : 1.0f);
}

void DeviceRotationScale::Start() {
    subscription_ =
        GameStructure::GameManager::SafeSubscribe<Messages::NewDeviceOrientationMessage>(
            this, &DeviceRotationScale::OnNewOrientation);
    // Messages report changes, so the orientation already in force has to be applied by hand.
    Process(DeviceRotationListener::CurrentOrientation(GetWorld()));
}

bool DeviceRotationScale::OnNewOrientation(const Messages::NewDeviceOrientationMessage& message) {
    Process(message.Orientation);
    return true;
}

void DeviceRotationScale::Process(Engine::DeviceOrientation orientation) {
    float scale = portraitScale;
    if (DeviceRotationListener::IsLandscape(orientation)) {
        scale = landscapeScale;
    } else if (orientation == Engine::DeviceOrientation::FaceUp ||
               orientation == Engine::DeviceOrientation::FaceDown) {
        const Engine::Screen& screen = GetWorld().GetScreen();
        // A square screen is not wider than it is high and takes portraitScale.
        scale = screen.Width() > screen.Height() ? landscapeScale : portraitScale;
    }
    Owner().SetLocalScale({scale, scale, scale});
}

}  // namespace Velmora::Display::Components
