/*
 * Carries only the outcome of the request about friends who use the app, not the friends
 * themselves.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "velmora/facebook/messages/facebook_result.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::Facebook::Messages {

class FacebookFriendsUsingAppMessage final
    : public Messaging::NamedMessage<FacebookFriendsUsingAppMessage> {
public:
    static constexpr std::string_view MessageName = "FacebookFriendsUsingAppMessage";

    explicit FacebookFriendsUsingAppMessage(FacebookResult result) : Result(result) {}

    // A cancelled request reads "Facebook Friends Using App Message: CANCELLED".
    [[nodiscard]] std::string ToString() const override {
        return fmt::format("Facebook Friends Using App Message: {}", FacebookResultName(Result));
    }

    FacebookResult Result;
};

}  // namespace Velmora::Facebook::Messages
