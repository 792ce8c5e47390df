/*
 * Turns a submission time into the name of its UTC month's board, and checks whether a name is
 * such a board or the all-time one.
 */
#include "server/leaderboards.h"

#include <ctime>

namespace TangramServer {

std::string MonthlyBoard(Seconds when) {
    const std::time_t time = when;
    std::tm utc{};
    gmtime_r(&time, &utc);
    char month[16];
    std::strftime(month, sizeof month, "%Y%m", &utc);
    return std::string("Monthly.period.") + month;
}

bool IsBoardName(std::string_view name) {
    if (name == kAllTimeBoard) return true;
    constexpr std::string_view prefix = "Monthly.period.";
    // The exact length leaves six characters for the tail, so digits[4] and digits[5] exist;
    // 202413 then fails on month 13.
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) return false;
    const std::string_view digits = name.substr(prefix.size());
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    const int month = (digits[4] - '0') * 10 + (digits[5] - '0');
    return month >= 1 && month <= 12;
}

}  // namespace TangramServer
