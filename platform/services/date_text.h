#pragma once
// How stored dates are written: month/day/year hour:minute:second with two-digit fields, a
// four-digit year and a 24-hour clock, without zone (03/07/2018 14:05:09). Local and universal
// times are written alike; the key that stores a date decides which one it holds.
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/corrected_clock.h"

namespace Services {

// The fraction of the second is dropped.
[[nodiscard]] std::string FormatDateText(LocalTime time);
[[nodiscard]] std::string FormatDateText(UniversalTime time);

// Only the exact form is read back; any other text, or a date that does not exist, gives none.
[[nodiscard]] std::optional<LocalTime> ParseDateText(std::string_view text);
[[nodiscard]] std::optional<UniversalTime> ParseUniversalDateText(std::string_view text);

}  // namespace Services
