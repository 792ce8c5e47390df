#pragma once
// Reminders to come back to the game, each on an evening some days after the latest start; the
// game manager cancels and schedules them again at every start, language change and change of
// the notifications switch.
#include <span>

#include "platform/engine/random.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/notification_scheduler.h"

namespace ComeBackReminders {

// Those of these day offsets and every id earlier versions used for them.
void Cancel(Services::NotificationScheduler& scheduler, std::span<const int> days);
// One per day offset: id 1001 + days, between 19:00 and 20:00 (less a second) on the day after
// today + days, with one of the reminder texts chosen at random.
void Schedule(Services::NotificationScheduler& scheduler, const Services::CorrectedClock& clock,
              Engine::Random& random, std::span<const int> days);

}  // namespace ComeBackReminders
