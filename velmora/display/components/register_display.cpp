#include "velmora/display/components/register_display.h"

#include "platform/engine/component_registry.h"
#include "velmora/display/components/device_rotation_listener.h"

namespace Velmora::Display::Components {

void RegisterDisplayComponents(Engine::ComponentRegistry& registry) {
    registry.Register<DeviceRotationListener>("DeviceRotationListener");
}

}  // namespace Velmora::Display::Components
