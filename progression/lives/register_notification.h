#pragma once
// Schedules a local notification for a local date and time: nothing when that moment has
// passed or the player switched notifications off. A body with a line break gives the title
// (before it) and the text (after it); otherwise the game's name is the title.
#include <string_view>

#include "platform/services/corrected_clock.h"
#include "platform/services/notification_scheduler.h"

// The id, or -1 when nothing was scheduled.
int RegisterNotification(Services::NotificationScheduler& scheduler,
                         const Services::CorrectedClock& clock, int id,
                         Services::LocalTime fireDate, std::string_view body);
