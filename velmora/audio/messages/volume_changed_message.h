#pragma once
#include <fmt/format.h>

#include <string>

#include "velmora/messaging/base_message.h"

namespace Velmora::Audio::Messages {

// The shape shared by the volume messages. Unlike most change messages, they take the old value
// first.
template <class Derived>
class VolumeChangedMessage : public Messaging::NamedMessage<Derived> {
public:
    VolumeChangedMessage(float oldVolume, float newVolume)
        : OldVolume(oldVolume), NewVolume(newVolume) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("{} Old: {}, New: {}", Derived::MessageName, OldVolume, NewVolume);
    }

    float OldVolume;
    float NewVolume;
};

}  // namespace Velmora::Audio::Messages
