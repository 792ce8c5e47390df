/*
 * Plans one reminder for each requested day, with a random text at a random evening time, and
 * takes such reminders back. Schedule and Cancel agree only through IdFor, so Cancel finds a
 * reminder if its day is in the list it is given or among the fixed days it covers. Schedule
 * cancels nothing itself.
 */
#include "shell/game_manager/come_back_reminders.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "progression/notifications/local_notifications.h"
#include "velmora/game_structure/constants.h"
#include "velmora/localisation/localise_text.h"

namespace ComeBackReminders {

namespace {

using std::chrono::days;
using std::chrono::seconds;

constexpr std::array<std::string_view, 8> kTexts{
    "Notifications.NotPlayingRecently",
    "Notifications.FreeCoins",
    "Notifications.HaventSeen",
    "Notifications.HelpBecomeBoy",
    "Notifications.FallInLove",
    "Notifications.PlayAtNight",
    "Notifications.HighIQ",
    "Notifications.PredictFuture",
};
// Old day lists and the numbered series of earlier versions; cancelled so none is left behind.
constexpr int kLastNumberedDay = 10;
// Of these days only the multiples of three are cancelled: 12, 15 and so on up to 30.
constexpr int kFirstEveryThirdDay = 10;
constexpr int kLastEveryThirdDay = 30;
// The evening window after the end of the day: 19 to 20 hours later.
constexpr int kEarliestSecond = 68'400;
constexpr int kLatestSecondExclusive = 72'000;
constexpr auto kEndOfDay = std::chrono::hours(23) + std::chrono::minutes(59) + seconds(59);

// Day 3 gets the start id plus 4. Days 0 to 9 fall on the same ids as the numbered series, so
// Cancel removes those reminders whatever its list says and has to run before Schedule, not after
// it.
constexpr int IdFor(int day) {
    return Constants::NotificationDailyStart + day + 1;
}

}  // namespace

void Cancel(Services::NotificationScheduler& scheduler, std::span<const int> daysAfter) {
    scheduler.Cancel(Constants::NotificationAppStart);
    scheduler.Cancel(Constants::NotificationAppStart10Days);
    scheduler.Cancel(Constants::NotificationAppStart30Days);
    for (int day = 1; day <= kLastNumberedDay; ++day)
        scheduler.Cancel(Constants::NotificationDailyStart + day);
    for (int day = kFirstEveryThirdDay; day <= kLastEveryThirdDay; ++day)
        if (day % 3 == 0) scheduler.Cancel(IdFor(day));
    for (int day : daysAfter) scheduler.Cancel(IdFor(day));
}

void Schedule(Services::NotificationScheduler& scheduler, const Services::CorrectedClock& clock,
              Engine::Random& random, std::span<const int> daysAfter) {
    // The last second of today by the corrected clock, so the hour at which this runs does not
    // shift the reminders.
    const Services::LocalTime endOfToday = std::chrono::floor<days>(clock.Now()) + kEndOfDay;
    for (int day : daysAfter) {
        const auto evening = seconds(random.Range(kEarliestSecond, kLatestSecondExclusive));
        // The upper bound is excluded, so the index stays inside kTexts; two days may draw the
        // same text.
        const std::string_view key =
            kTexts[static_cast<std::size_t>(random.Range(0, static_cast<int>(kTexts.size())))];
        // For day 1 and a draw of 68,400 the time is tomorrow 23:59:59 plus 19 hours: 18:59:59 on
        // the day after tomorrow.
        LocalNotifications::RegisterNotification(
            scheduler, clock, IdFor(day), endOfToday + days(day) + evening,
            Velmora::Localisation::LocaliseText::Get(key).value_or(std::string(key)));
    }
}

}  // namespace ComeBackReminders
