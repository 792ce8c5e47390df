/*
 * Tells listeners to reread the boost counts, as it carries none itself.
 */
#pragma once
#include <string_view>

#include "velmora/messaging/base_message.h"

// Boosts were bought or granted.
class BoostItemPurchased final : public Velmora::Messaging::NamedMessage<BoostItemPurchased> {
public:
    static constexpr std::string_view MessageName = "BoostItemPurchased";
};
