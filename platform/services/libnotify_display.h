#pragma once
// Shows notifications through the desktop's notification service (libnotify over D-Bus), with
// the game's icon. Without a service (no session bus, no notification daemon) Show answers
// false and the scheduler logs the notification instead.
#include <filesystem>
#include <string>

#include "platform/services/notification_scheduler.h"

namespace Services {

class LibnotifyDisplay final : public NotificationDisplay {
public:
    // iconFolder holds the large icons by resource name ("anp_tangram.svg"); a name with no file
    // there is passed on as an icon-theme name.
    LibnotifyDisplay(std::string applicationName, std::filesystem::path iconFolder);
    ~LibnotifyDisplay() override;
    LibnotifyDisplay(const LibnotifyDisplay&) = delete;
    LibnotifyDisplay& operator=(const LibnotifyDisplay&) = delete;

    bool Show(const LocalNotification& notification) override;

    // The icon libnotify is given for a large icon's resource name.
    [[nodiscard]] std::string IconFor(const std::string& largeIcon) const;

private:
    std::string applicationName_;
    std::filesystem::path iconFolder_;
    bool initialised_ = false;
};

}  // namespace Services
