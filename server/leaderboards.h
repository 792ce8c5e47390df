#pragma once
// The leaderboards' names: "allTime", and one board a month, "Monthly.period.yyyyMM", by the
// month (UTC) in which a score was submitted.
#include <string>
#include <string_view>

#include "server/storage.h"

namespace TangramServer {

inline constexpr std::string_view kAllTimeBoard = "allTime";

std::string MonthlyBoard(Seconds when);
// A name a client may ask for: "allTime" or a monthly board of a real month.
bool IsBoardName(std::string_view name);

}  // namespace TangramServer
