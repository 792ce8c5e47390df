/*
 * Makes the orientation and fitting components known to the engine's registry, each under a text
 * equal to its class name.
 */
#include "velmora/display/components/register_display.h"

#include "platform/engine/component_registry.h"
#include "velmora/display/components/aspect_fit.h"
#include "velmora/display/components/device_rotation.h"
#include "velmora/display/components/device_rotation_listener.h"
#include "velmora/display/components/orientation_layout_group.h"

namespace Velmora::Display::Components {

// The names are separate literals, so renaming a class does not change the name it is registered
// under; a new component in this group needs its own line here.
void RegisterDisplayComponents(Engine::ComponentRegistry& registry) {
    registry.Register<DeviceRotationListener>("DeviceRotationListener");
    registry.Register<DeviceRotation>("DeviceRotation");
    registry.Register<DeviceRotationScale>("DeviceRotationScale");
    registry.Register<CenteredLayoutGroupBasedOnOrientation>(
        "CenteredLayoutGroupBasedOnOrientation");
    registry.Register<CameraAspect>("CameraAspect");
    registry.Register<SpriteAspectFit>("SpriteAspectFit");
    registry.Register<FitImage>("FitImage");
}

}  // namespace Velmora::Display::Components
