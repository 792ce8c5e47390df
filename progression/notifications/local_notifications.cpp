/*
 * Builds local notifications and hands them to the scheduler. RegisterNotification checks the time
 * and the player's preference, splits the body into title and text, and turns the date into a
 * delay; SendWithAppIcon fills in the notification and schedules it without repeating those
 * checks. IconName and LargeIconFor derive the icon resource names from a number.
 */
#include "progression/notifications/local_notifications.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

// Without a game manager the title is empty; the notification is still scheduled.
std::string GameName() {
    const auto* manager = Velmora::GameStructure::GameManager::Instance();
    return manager != nullptr ? manager->GameName : std::string();
}

std::string IconName(int icon) {
    return icon == LocalNotifications::AppIcon ? std::string(LocalNotifications::AppIconName)
                                               : std::to_string(icon);
}

}  // namespace

int LocalNotifications::RegisterNotification(Services::NotificationScheduler& scheduler,
                                             const Services::CorrectedClock& clock, int id,
                                             Services::LocalTime fireDate, std::string_view body) {
    const Services::LocalTime now = clock.Now();
    // A date equal to now passes and gives a delay of zero. A preference that was never stored
    // counts as allowed.
    if (fireDate < now || Velmora::Preferences::PreferencesFactory::GetInt(
                              Constants::KeyNotificationsAllowed, 1) == 0)
        return -1;
    // Every carriage return and line feed separates, so "a\r\nb" has an empty second piece.
    std::string title = GameName();
    std::string text(body);
    if (const auto first = body.find_first_of("\r\n"); first != std::string_view::npos) {
        const std::string_view rest = body.substr(first + 1);
        title = body.substr(0, first);
        // Without a second break find_first_of gives npos and substr takes the whole rest.
        // "A\nB\nC" gives title "A" and text "B"; "C" is dropped.
        text = rest.substr(0, rest.find_first_of("\r\n"));
    }
    SendWithAppIcon(scheduler, id, fireDate - now, std::move(title), std::move(text), White,
                    AppIcon, false);
    return id;
}

void LocalNotifications::SendWithAppIcon(Services::NotificationScheduler& scheduler, int id,
                                         std::chrono::milliseconds delay, std::string title,
                                         std::string message, std::uint32_t smallIconColour,
                                         int smallIcon, bool silent) {
    Services::LocalNotification notification;
    notification.Id = id;
    notification.Delay = delay;
    notification.Title = std::move(title);
    // Copied before the next line moves message away; in the other order the ticker would lose its
    // text.
    notification.Ticker = message;
    notification.Text = std::move(message);
    notification.SmallIcon = IconName(smallIcon);
    notification.SmallIconColour = smallIconColour;
    notification.LargeIcon = LargeIconFor(smallIcon);
    notification.Light = true;
    notification.Sound = !silent;
    notification.Vibrate = !silent;
    notification.Inexact = true;
    scheduler.Schedule(notification);
}

// AppIcon gives "anp_tangram", an entry such as 7 gives "anp_7".
std::string LocalNotifications::LargeIconFor(int smallIcon) {
    std::string name = IconName(smallIcon);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "anp_" + name;
}
