/*
 * Keeps a dated counter in the preferences and compares calendar days, so a use late in the
 * evening and one after midnight fall on different days. WillReward just reads the counter; Use
 * starts a new day's count when needed, adds the use and saves.
 */
#include "shell/social/daily_quota.h"

#include <chrono>

#include "platform/services/date_text.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

using Velmora::Preferences::PreferencesFactory;

std::chrono::local_days Day(Services::LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

// An absent or unreadable date counts as yesterday's.
Services::LocalTime LastUse(std::string_view dateKey, Services::LocalTime now) {
    return Services::ParseDateText(PreferencesFactory::GetString(dateKey))
        .value_or(now - std::chrono::days{1});
}

}  // namespace

bool DailyQuota::WillReward(Services::LocalTime now) const {
    const auto last = Day(LastUse(dateKey, now));
    const auto today = Day(now);
    if (last < today) return true;
    return last == today && PreferencesFactory::GetInt(countKey, 0) < limit;
}

bool DailyQuota::Use(Services::LocalTime now) const {
    Services::LocalTime last = LastUse(dateKey, now);
    if (Day(last) < Day(now)) {
        PreferencesFactory::SetString(dateKey, Services::FormatDateText(now));
        PreferencesFactory::SetInt(countKey, 0);
        last = now;
    }
    // With a limit of 1, a day's first use reads 0, is granted and stores 1; the second reads 1,
    // is refused and still stores 2.
    const int count = PreferencesFactory::GetInt(countKey, 0);
    const bool granted = Day(last) == Day(now) && count < limit;
    PreferencesFactory::SetInt(countKey, count + 1);
    PreferencesFactory::Save();
    return granted;
}
