/*
 * Carries a custom name from after and before a change, held as the message's own strings so that
 * later renaming cannot alter a queued message.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Players::Messages {

class CustomNameChangedMessage final : public Messaging::NamedMessage<CustomNameChangedMessage> {
public:
    static constexpr std::string_view MessageName = "CustomNameChangedMessage";

    // New name first: both are strings, so swapped arguments would still compile.
    CustomNameChangedMessage(std::string newName, std::string oldName)
        : NewName(std::move(newName)), OldName(std::move(oldName)) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("New Name {}, Old Name {}", NewName, OldName);
    }

    std::string NewName;
    std::string OldName;
};

}  // namespace Velmora::GameStructure::Players::Messages
