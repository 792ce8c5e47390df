/*
 * Reports how sharing a link ended, as an outcome and a text that the message owns.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "velmora/facebook/messages/facebook_result.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::Facebook::Messages {

class FacebookShareLinkMessage final : public Messaging::NamedMessage<FacebookShareLinkMessage> {
public:
    static constexpr std::string_view MessageName = "FacebookShareLinkMessage";

    FacebookShareLinkMessage(FacebookResult result, std::string resultText)
        : Result(result), ResultText(std::move(resultText)) {}

    // The text comes last, so an empty one leaves a trailing space after the outcome's name.
    [[nodiscard]] std::string ToString() const override {
        return fmt::format("Facebook Share Link Message: {} {}", FacebookResultName(Result),
                           ResultText);
    }

    FacebookResult Result;
    std::string ResultText;
};

}  // namespace Velmora::Facebook::Messages
