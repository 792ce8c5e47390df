/*
 * Each Update compares the device's reading with the stored orientation, and a new real one is
 * stored and queued as a message. The static functions let callers ask without holding the
 * listener: they use the instance when there is one and otherwise judge the screen directly. The
 * screen's shape stands in where the device gives no real orientation.
 */
#include "velmora/display/components/device_rotation_listener.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "velmora/display/messages/new_device_orientation_message.h"
#include "velmora/game_structure/game_manager.h"

namespace Velmora::Display::Components {

using Engine::DeviceOrientation;

bool DeviceRotationListener::IsReal(DeviceOrientation orientation) {
    return orientation != DeviceOrientation::Unknown && orientation != DeviceOrientation::FaceUp &&
           orientation != DeviceOrientation::FaceDown;
}

// A square screen counts as portrait, and a wide one is always reported as LandscapeLeft, since
// the shape cannot tell left from right.
DeviceOrientation DeviceRotationListener::ByShape(const Engine::Screen& screen) {
    return screen.Width() > screen.Height() ? DeviceOrientation::LandscapeLeft
                                            : DeviceOrientation::Portrait;
}

float DeviceRotationListener::ScreenScale() const {
    const Engine::Screen& screen = GetWorld().GetScreen();
    const int shortSide = std::min(screen.Width(), screen.Height());
    // Avoids dividing by zero for a screen without a size. Otherwise the result is at least 1 and
    // the same however the device is turned: 1920x1080 and 1080x1920 both give about 1.78.
    if (shortSide <= 0) return 1.0f;
    return static_cast<float>(std::max(screen.Width(), screen.Height())) /
           static_cast<float>(shortSide);
}

std::string_view DeviceRotationListener::Orientation() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    // This changes the stored orientation without queueing a message, so a call that looks like a
    // plain query can affect what the next Update compares with.
    if (!IsReal(screen.Orientation())) _orientation = ByShape(screen);
    return IsLandscape(_orientation) ? LandscapeText : PortraitText;
}

std::string_view DeviceRotationListener::Orientation(Engine::World& world) {
    if (DeviceRotationListener* listener = Instance()) return listener->Orientation();
    return IsLandscape(CurrentOrientation(world)) ? LandscapeText : PortraitText;
}

DeviceOrientation DeviceRotationListener::CurrentOrientation(Engine::World& world) {
    // The listener's stored value is returned as it stands, which can be Unknown until a real
    // reading has come in.
    if (const DeviceRotationListener* listener = Instance()) return listener->orientation();
    const Engine::Screen& screen = world.GetScreen();
    return IsReal(screen.Orientation()) ? screen.Orientation() : ByShape(screen);
}

void DeviceRotationListener::Start() {
    // Unknown never equals a real reading, so the first one passes the comparison in Update.
    _orientation = DeviceOrientation::Unknown;
    const Engine::Screen& screen = GetWorld().GetScreen();
    if (screen.Orientation() == DeviceOrientation::FaceUp ||
        screen.Orientation() == DeviceOrientation::FaceDown)
        _orientation = ByShape(screen);
}

// The first real reading after the start is always announced; lying flat never is.
void DeviceRotationListener::Update() {
    const DeviceOrientation reading = GetWorld().GetScreen().Orientation();
    if (reading == _orientation || !IsReal(reading)) return;
    // Storing the reading first means that holding the device still queues nothing more on later
    // frames.
    _orientation = reading;
    GameStructure::GameManager::SafeQueueMessage(Messages::NewDeviceOrientationMessage(reading));
}

}  // namespace Velmora::Display::Components
