#pragma once
#include <string_view>

#include "velmora/messaging/base_message.h"

// A player signed in to an account of the backend (queued): the progress is restored and the best
// times uploaded.
class UserLoginMessage final : public Velmora::Messaging::NamedMessage<UserLoginMessage> {
public:
    static constexpr std::string_view MessageName = "UserLoginMessage";
};
