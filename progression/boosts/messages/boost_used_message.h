#pragma once
#include <string_view>

#include "velmora/messaging/base_message.h"

// A boost was used in the level.
class BoostUsedMessage final : public Velmora::Messaging::NamedMessage<BoostUsedMessage> {
public:
    static constexpr std::string_view MessageName = "BoostUsedMessage";
};
