#pragma once
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "velmora/messaging/base_message.h"

// The requests waiting in the player's inbox (queued): a JSON array of {"id", "from": {"id",
// "name"}, "data": {"type"}}, oldest first.
class MessagesReceivedMessage final
    : public Velmora::Messaging::NamedMessage<MessagesReceivedMessage> {
public:
    static constexpr std::string_view MessageName = "MessagesReceivedMessage";

    explicit MessagesReceivedMessage(nlohmann::json requests) : messages(std::move(requests)) {}

    nlohmann::json messages;
};
