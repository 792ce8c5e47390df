/*
 * Carries the number of one level to listeners and renders it for display, so a message built with
 * 7 reads "Level 7".
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "velmora/messaging/base_message.h"

// A locked level became unlocked.
class LevelUnlockedMessage final : public Velmora::Messaging::NamedMessage<LevelUnlockedMessage> {
public:
    static constexpr std::string_view MessageName = "LevelUnlockedMessage";

    explicit LevelUnlockedMessage(int levelNumber) : level(levelNumber) {}

    [[nodiscard]] std::string ToString() const override { return fmt::format("Level {}", level); }

    int level;
};
