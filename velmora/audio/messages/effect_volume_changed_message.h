/*
 * Gives the effect volume change a type of its own, so it stays distinct from the background one.
 */
#pragma once
#include <string_view>

#include "velmora/audio/messages/volume_changed_message.h"

namespace Velmora::Audio::Messages {

class EffectVolumeChangedMessage final : public VolumeChangedMessage<EffectVolumeChangedMessage> {
public:
    static constexpr std::string_view MessageName = "EffectVolumeChangedMessage";

    using VolumeChangedMessage::VolumeChangedMessage;
};

}  // namespace Velmora::Audio::Messages
