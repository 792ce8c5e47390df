#pragma once
#include <string_view>

#include "velmora/messaging/base_message.h"

// A player signed out of the backend. Signing out calls the backend client directly; the message
// exists for subscribers and is not posted.
class UserLogoutMessage final : public Velmora::Messaging::NamedMessage<UserLogoutMessage> {
public:
    static constexpr std::string_view MessageName = "UserLogoutMessage";
};
