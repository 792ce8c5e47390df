/*
 * Carries the outcome of an app request, the invited friends and a result text. The constructor
 * takes the list and the text by value and moves them in, so the message owns its data.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "velmora/facebook/messages/facebook_result.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::Facebook::Messages {

class FacebookAppRequestMessage final : public Messaging::NamedMessage<FacebookAppRequestMessage> {
public:
    static constexpr std::string_view MessageName = "FacebookAppRequestMessage";

    FacebookAppRequestMessage(FacebookResult result, std::vector<std::string> invitedFriends,
                              std::string resultText)
        : Result(result),
          InvitedFriends(std::move(invitedFriends)),
          ResultText(std::move(resultText)) {}

    [[nodiscard]] std::string ToString() const override {
        // Shows the number of friends, not their ids: OK with three friends and the text "done"
        // ends in "OK 3 done".
        return fmt::format("Facebook App Request Message: {} {} {}", FacebookResultName(Result),
                           InvitedFriends.size(), ResultText);
    }

    FacebookResult Result;
    std::vector<std::string> InvitedFriends;  // user ids
    std::string ResultText;
};

}  // namespace Velmora::Facebook::Messages
