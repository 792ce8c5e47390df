#pragma once
#include <string_view>

#include "velmora/messaging/base_message.h"

// A player registered an account of the backend (queued): the progress and the best times are
// uploaded.
class UserRegisterMessage final : public Velmora::Messaging::NamedMessage<UserRegisterMessage> {
public:
    static constexpr std::string_view MessageName = "UserRegisterMessage";
};
