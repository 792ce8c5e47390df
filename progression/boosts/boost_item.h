#pragma once
// One thing the boost shop sells, or one of the player's boost counts: the same shape serves both.
#include <string>

enum class BoostType { Boost = 0, Life = 1, Special = 2 };

struct BoostItem {
    int Coins = 0;
    std::string Name;
    std::string NameLanguageKey;
    std::string Description;
    std::string DescriptionLanguageKey;
    // Boosts (or lives) in one purchase; in a player's entry, the count owned.
    int NumberItems = 0;
    std::string Key;
    BoostType Type = BoostType::Boost;
    // Sent to analytics when the item is bought; empty when nothing is sent.
    std::string EventCode;
};
