/*
 * The orientation is taken from the screen at Awake and afterwards from messages. A message just
 * stores the new value; the direction is worked out from it when the children are next arranged.
 */
#include "velmora/display/components/orientation_layout_group.h"

#include "platform/engine/world.h"
#include "velmora/display/components/device_rotation_listener.h"
#include "velmora/game_structure/game_manager.h"

namespace Velmora::Display::Components {

void CenteredLayoutGroupBasedOnOrientation::Awake() {
    // This is the raw reading, so an unknown or flat device starts as a column.
    Orientation = GetWorld().GetScreen().Orientation();
    subscription_ =
        GameStructure::GameManager::SafeSubscribe<Messages::NewDeviceOrientationMessage>(
            this, &CenteredLayoutGroupBasedOnOrientation::OnNewOrientation);
}

bool CenteredLayoutGroupBasedOnOrientation::OnNewOrientation(
    const Messages::NewDeviceOrientationMessage& message) {
    Orientation = message.Orientation;
    return true;
}

bool CenteredLayoutGroupBasedOnOrientation::HorizontalOrientation() const {
    return DeviceRotationListener::IsLandscape(Orientation);
}

void CenteredLayoutGroupBasedOnOrientation::ArrangeChildren(Engine::Vector2 ownSize) {
    // The direction must be set before the base class places the children, or they would be laid
    // out along the previous one.
    SetHorizontal(HorizontalOrientation());
    LinearLayoutGroup::ArrangeChildren(ownSize);
}

}  // namespace Velmora::Display::Components
