#pragma once
// The daily special deal: 15 boosts of one kind for the price of 10. The kind is drawn on the
// first look after midnight and kept for the rest of that day, across restarts.
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/random.h"
#include "progression/boosts/boost_item.h"

namespace SpecialDeal {

inline constexpr std::string_view KeyBoost = "SpecialDealBoostKey";
inline constexpr std::string_view KeyLastDate = "SpecialDealLastDate";
inline constexpr int NumberItems = 15;
inline constexpr int PriceFactor = 2;

// The key of the deal's boost on that (local) day: the stored one while its day lasts, else a
// new draw among the boosts, stored and saved. None when the stored day lasts but no key is
// stored.
[[nodiscard]] std::optional<std::string> BoostKeyFor(std::chrono::local_days today,
                                                     std::span<const BoostItem> boosts,
                                                     Engine::Random& random);

void Fill(BoostItem& special, const BoostItem& boost);

}  // namespace SpecialDeal
