/*
 * Carries the health from after and before a change, so a listener can use the new value without
 * asking the player.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Players::Messages {

class HealthChangedMessage final : public Messaging::NamedMessage<HealthChangedMessage> {
public:
    static constexpr std::string_view MessageName = "HealthChangedMessage";

    // New value first: (0.25f, 0.5f) is a loss of health and reads "New Health 0.25, Old Health
    // 0.5".
    HealthChangedMessage(float newHealth, float oldHealth)
        : NewHealth(newHealth), OldHealth(oldHealth) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("New Health {}, Old Health {}", NewHealth, OldHealth);
    }

    float NewHealth;
    float OldHealth;
};

}  // namespace Velmora::GameStructure::Players::Messages
