/*
 * Reports how a Facebook login ended, with the outcome as its only data.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "velmora/facebook/messages/facebook_result.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::Facebook::Messages {

class FacebookLoginMessage final : public Messaging::NamedMessage<FacebookLoginMessage> {
public:
    static constexpr std::string_view MessageName = "FacebookLoginMessage";

    // Explicit, so a bare FacebookResult does not turn into a login message by itself.
    explicit FacebookLoginMessage(FacebookResult result) : Result(result) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("Facebook Login: {}", FacebookResultName(Result));
    }

    FacebookResult Result;
};

}  // namespace Velmora::Facebook::Messages
