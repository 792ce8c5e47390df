/*
 * Turns a text and a local date into a notification with a delay from now and hands it to the
 * scheduler. The checks come first, so a refused notification never reaches the scheduler.
 */
#include "progression/lives/register_notification.h"

#include <string>

#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

std::string GameName() {
    const auto* manager = Velmora::GameStructure::GameManager::Instance();
    return manager != nullptr ? manager->GameName : std::string();
}

// Every carriage return and line feed separates, so "a\r\nb" has an empty second piece.
Services::LocalNotification Parts(int id, std::string_view body) {
    const auto first = body.find_first_of("\r\n");
    if (first == std::string_view::npos) return {id, {}, GameName(), std::string(body)};
    const std::string_view rest = body.substr(first + 1);
    // Only the first two pieces are used: "Title\nText\nMore" gives "Title" and "Text", and the
    // rest is dropped.
    return {id,
            {},
            std::string(body.substr(0, first)),
            std::string(rest.substr(0, rest.find_first_of("\r\n")))};
}

}  // namespace

int RegisterNotification(Services::NotificationScheduler& scheduler,
                         const Services::CorrectedClock& clock, int id,
                         Services::LocalTime fireDate, std::string_view body) {
    const Services::LocalTime now = clock.Now();
    // A date equal to now still passes, with a delay of zero. A player who never set the
    // preference counts as allowing notifications.
    if (fireDate < now || Velmora::Preferences::PreferencesFactory::GetInt(
                              Constants::KeyNotificationsAllowed, 1) == 0)
        return -1;
    Services::LocalNotification notification = Parts(id, body);
    notification.Delay = fireDate - now;
    scheduler.Schedule(notification);
    return id;
}
