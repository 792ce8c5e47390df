#pragma once
// What the boost shop sells: a pack of each of the four boosts, the daily special deal and a
// life, with their localised names and descriptions.
#include <string>
#include <string_view>
#include <vector>

#include "progression/boosts/boost_item.h"

namespace BoostCatalogue {

inline constexpr std::string_view SpecialKey = "special";
inline constexpr std::string_view LifeKey = "life";

// In shop order; the texts are looked up in the current language.
[[nodiscard]] std::vector<BoostItem> Build();
// Names and descriptions again, after the language changed.
void Localise(std::vector<BoostItem>& items);

}  // namespace BoostCatalogue
