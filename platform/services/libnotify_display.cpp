/*
 * Passes notifications to libnotify, which is started by the first Show and shut down in the
 * destructor only if that start worked. A failed start is tried again at the next Show. IconFor
 * turns the resource name into a file path, a theme name or the game's own icon.
 */
#include "platform/services/libnotify_display.h"

#include <libnotify/notify.h>

#include <system_error>
#include <utility>

#include "platform/engine/log.h"

namespace Services {

namespace {

// The game's own name when a notification names no icon.
constexpr const char* kThemeIcon = "tangram";

}  // namespace

LibnotifyDisplay::LibnotifyDisplay(std::string applicationName, std::filesystem::path iconFolder)
    : applicationName_(std::move(applicationName)), iconFolder_(std::move(iconFolder)) {}

LibnotifyDisplay::~LibnotifyDisplay() {
    if (initialised_) notify_uninit();
}

std::string LibnotifyDisplay::IconFor(const std::string& largeIcon) const {
    if (largeIcon.empty()) return kThemeIcon;
    std::error_code error;
    for (const char* extension : {".svg", ".png"}) {
        // The .svg wins over a .png of the same name. With the error code a folder that cannot be
        // read gives false instead of throwing.
        const std::filesystem::path file = iconFolder_ / (largeIcon + extension);
        if (std::filesystem::is_regular_file(file, error)) return file.string();
    }
    return largeIcon;
}

bool LibnotifyDisplay::Show(const LocalNotification& notification) {
    if (!initialised_) initialised_ = notify_init(applicationName_.c_str()) != FALSE;
    if (!initialised_) return false;
    NotifyNotification* shown =
        notify_notification_new(notification.Title.c_str(), notification.Text.c_str(),
                                IconFor(notification.LargeIcon).c_str());
    // The hint takes over the new GVariant, so it is not released here.
    if (!notification.Sound)
        notify_notification_set_hint(shown, "suppress-sound", g_variant_new_boolean(TRUE));
    // On failure libnotify allocates the error, and the caller has to free it.
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error) != FALSE;
    if (error != nullptr) {
        Engine::Log().debug("the desktop's notification service did not answer: {}",
                            error->message);
        g_error_free(error);
    }
    // Gives up our reference only; a notification on the screen stays there.
    g_object_unref(G_OBJECT(shown));
    return ok;
}

}  // namespace Services
