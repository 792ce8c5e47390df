/*
 * Carries a new orientation from DeviceRotationListener, which queues it, to subscribers such as
 * DeviceRotationScale and CenteredLayoutGroupBasedOnOrientation.
 */
#pragma once
#include <string>

#include "platform/engine/screen.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::Display::Messages {

// The device was turned into another real orientation (never lying flat).
class NewDeviceOrientationMessage final
    : public Messaging::NamedMessage<NewDeviceOrientationMessage> {
public:
    static constexpr std::string_view MessageName = "NewDeviceOrientationMessage";

    explicit NewDeviceOrientationMessage(Engine::DeviceOrientation orientation)
        : Orientation(orientation) {}

    [[nodiscard]] std::string ToString() const override {
        // MessageName is a string_view, so it is turned into a string before the texts are joined
        // with +.
        return std::string(MessageName) + " Orientation: " + Engine::ToString(Orientation);
    }

    Engine::DeviceOrientation Orientation;
};

}  // namespace Velmora::Display::Messages
