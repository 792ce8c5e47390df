#include "platform/services/corrected_clock.h"

#include <time.h>

namespace Services {

namespace {

using namespace std::chrono;

// The zone's wall clock at a universal instant, as the C library's zone rules give it.
LocalTime ToLocal(UniversalTime instant) {
    const sys_seconds whole = floor<seconds>(instant);
    const time_t since = system_clock::to_time_t(whole);
    // The player may change the device's zone while the game runs (travelling); localtime_r
    // alone would keep the zone it read first.
    tzset();
    tm fields{};
    if (localtime_r(&since, &fields) == nullptr) return LocalTime(instant.time_since_epoch());
    const local_days day{year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday};
    return day + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec) +
           (instant - whole);
}

}  // namespace

UniversalTime DeviceCorrectedClock::UtcNow() const {
    return floor<milliseconds>(system_clock::now()) + offset_;
}

LocalTime DeviceCorrectedClock::Now() const {
    return ToLocal(UtcNow());
}

}  // namespace Services
