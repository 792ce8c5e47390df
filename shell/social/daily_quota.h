#pragma once
// A reward that may be granted a few times a calendar day: the date of the day's first use and
// the number of uses that day are kept in the preferences. Every use counts, granted or not, so
// that the day's limit holds however often the player tries; a clock set back before the stored
// date pays nothing until that date has passed.
#include <string_view>

#include "platform/services/corrected_clock.h"

struct DailyQuota {
    std::string_view dateKey;
    std::string_view countKey;
    int limit = 1;

    // Whether the next use today would be granted.
    [[nodiscard]] bool WillReward(Services::LocalTime now) const;
    // Records a use and tells whether it was granted; the caller pays the grant.
    bool Use(Services::LocalTime now) const;
};
