/*
 * Carries the number of lives from after and before a change, so a listener can tell a loss from a
 * gain.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Players::Messages {

class LivesChangedMessage final : public Messaging::NamedMessage<LivesChangedMessage> {
public:
    static constexpr std::string_view MessageName = "LivesChangedMessage";

    // New count first: (2, 3) means one life lost, while (3, 2) means one gained.
    LivesChangedMessage(int newLives, int oldLives) : NewLives(newLives), OldLives(oldLives) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("New Lives {}, Old Lives {}", NewLives, OldLives);
    }

    int NewLives;
    int OldLives;
};

}  // namespace Velmora::GameStructure::Players::Messages
