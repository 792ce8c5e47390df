#pragma once
// The game's local notifications on the device's scheduler: each purpose has a fixed id, so
// scheduling it again replaces it and each feature cancels its own. Nothing new is scheduled
// for a moment that has passed or while the player has notifications switched off.
//
// The component is a persistent singleton; its operations are class-wide and work on the
// scheduler and clock the caller's world serves.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/settings.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/notification_scheduler.h"
#include "velmora/scene_objects/singleton.h"

class LocalNotifications final
    : public Velmora::SceneObjects::SingletonPersistant<LocalNotifications> {
public:
    static constexpr std::string_view TypeNameFull = "LocalNotifications";
    // The game's own entry in the notification package's icon list, and its name there.
    static constexpr int AppIcon = 20;
    static constexpr std::string_view AppIconName = "Tangram";
    static constexpr std::uint32_t White = 0xFFFFFFFF;

    static void DeclareSettings(Engine::Settings<LocalNotifications>& /*s*/) {}

    // For a local date and time. A body with a carriage return or line feed gives the title
    // (before the first) and the text (up to the next); otherwise the game's name is the title.
    // The id, or -1 when nothing was scheduled.
    static int RegisterNotification(Services::NotificationScheduler& scheduler,
                                    const Services::CorrectedClock& clock, int id,
                                    Services::LocalTime fireDate, std::string_view body);
    static void SendWithAppIcon(Services::NotificationScheduler& scheduler, int id,
                                std::chrono::milliseconds delay, std::string title,
                                std::string message, std::uint32_t smallIconColour, int smallIcon,
                                bool silent);
    static void CancelNotification(Services::NotificationScheduler& scheduler, int id) {
        scheduler.Cancel(id);
    }
    static void CancelAllNotifications(Services::NotificationScheduler& scheduler) {
        scheduler.CancelAll();
    }

    // The resource of the large icon for an entry of the icon list: "anp_" and its lower-case
    // name.
    [[nodiscard]] static std::string LargeIconFor(int smallIcon);
};
