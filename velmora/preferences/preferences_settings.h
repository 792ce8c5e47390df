#pragma once
#include <string_view>

namespace Velmora::Preferences {

// Pass phrase of the secure mode until the game manager sets its own. Twelve printable ASCII
// characters; changing it makes secure entries written with it unreadable.
inline constexpr std::string_view DefaultPassPhrase = "Tq7#mV2!xKp9";

// The preferences document, in the data folder.
inline constexpr std::string_view PreferencesFileName = "playerprefs.json";

}  // namespace Velmora::Preferences
