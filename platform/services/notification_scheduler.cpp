#include "platform/services/notification_scheduler.h"

#include "platform/engine/log.h"

namespace Services {

void DesktopNotificationScheduler::Schedule(const LocalNotification& notification) {
    Engine::Log().debug(
        "Notification {} in {} s: {}", notification.Id,
        std::chrono::duration_cast<std::chrono::seconds>(notification.Delay).count(),
        notification.Title);
    pending_.insert_or_assign(notification.Id, notification);
}

}  // namespace Services
