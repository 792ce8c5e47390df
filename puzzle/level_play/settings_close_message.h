#pragma once
#include <string_view>

#include "velmora/messaging/base_message.h"

// The player touched the board: the settings panel closes.
class SettingsCloseMessage final : public Velmora::Messaging::NamedMessage<SettingsCloseMessage> {
public:
    static constexpr std::string_view MessageName = "SettingsCloseMessage";
};
