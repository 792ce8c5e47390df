/*
 * Gives the background volume change its own message type and name; the values and the text form
 * come from the shared base.
 */
#pragma once
#include <string_view>

#include "velmora/audio/messages/volume_changed_message.h"

namespace Velmora::Audio::Messages {

class BackgroundVolumeChangedMessage final
    : public VolumeChangedMessage<BackgroundVolumeChangedMessage> {
public:
    static constexpr std::string_view MessageName = "BackgroundVolumeChangedMessage";

    using VolumeChangedMessage::VolumeChangedMessage;
};

}  // namespace Velmora::Audio::Messages
