/*
 * Carries the number of one pack to listeners and renders it for display, so a message built with
 * 3 reads "Pack 3".
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "velmora/messaging/base_message.h"

// A pack became unlocked, or was unlocked again.
class PackUnlockedMessage final : public Velmora::Messaging::NamedMessage<PackUnlockedMessage> {
public:
    static constexpr std::string_view MessageName = "PackUnlockedMessage";

    explicit PackUnlockedMessage(int packNumber) : pack(packNumber) {}

    [[nodiscard]] std::string ToString() const override { return fmt::format("Pack {}", pack); }

    int pack;
};
