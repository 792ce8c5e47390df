/*
 * Announces that connecting to Facebook is under way; it has no data, so its text form is a fixed
 * sentence.
 */
#pragma once
#include <string>
#include <string_view>

#include "velmora/messaging/base_message.h"

namespace Velmora::Facebook::Messages {

class FacebookConnectingMessage final : public Messaging::NamedMessage<FacebookConnectingMessage> {
public:
    static constexpr std::string_view MessageName = "FacebookConnectingMessage";

    [[nodiscard]] std::string ToString() const override { return "Connecting to Facebook"; }
};

}  // namespace Velmora::Facebook::Messages
