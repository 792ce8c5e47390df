/*
 * Reports a change of device orientation with the values before and after it, and can describe
 * both as text.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/screen.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Game::Messages {

// Like the volume messages, it takes the old value first.
class DeviceOrientationChangedMessage final
    : public Messaging::NamedMessage<DeviceOrientationChangedMessage> {
public:
    static constexpr std::string_view MessageName = "DeviceOrientationChangedMessage";

    // Both parameters have the same type, so the compiler does not catch swapped arguments.
    DeviceOrientationChangedMessage(Engine::DeviceOrientation oldDeviceOrientation,
                                    Engine::DeviceOrientation newDeviceOrientation)
        : OldDeviceOrientation(oldDeviceOrientation), NewDeviceOrientation(newDeviceOrientation) {}

    // Each value goes through Engine::ToString first, which gives fmt something it can print.
    [[nodiscard]] std::string ToString() const override {
        return fmt::format("DeviceOrientationChangedMessage Old: {}, New: {}",
                           Engine::ToString(OldDeviceOrientation),
                           Engine::ToString(NewDeviceOrientation));
    }

    // Set when the message is built, so they describe that one change even if the device has
    // turned again by the time it is handled.
    Engine::DeviceOrientation OldDeviceOrientation;
    Engine::DeviceOrientation NewDeviceOrientation;
};

}  // namespace Velmora::GameStructure::Game::Messages
