/*
 * Holds local notifications until their time comes and, in the stored scheduler, keeps them across
 * runs as JSON. Its Schedule turns a delay into an absolute time by the corrected clock and puts
 * it in the pending map; the constructor fills that map from the file, and ShowDue takes out what
 * has come due. No timer runs here, so a notification appears only when something calls ShowDue.
 * The map in memory leads: a change to it rewrites the whole file through Store, unless writing
 * has been given up.
 */
#include "platform/services/notification_scheduler.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/log.h"

namespace Services {

namespace {

using std::chrono::milliseconds;

// Delay is not written: Fire already holds the moment it led to, so an entry read back has a Delay
// of zero.
nlohmann::json ToJson(const StoredNotificationScheduler::Entry& entry) {
    const LocalNotification& n = entry.Notification;
    return {{"id", n.Id},
            {"fire", entry.Fire.time_since_epoch().count()},
            {"title", n.Title},
            {"text", n.Text},
            {"ticker", n.Ticker},
            {"smallIcon", n.SmallIcon},
            {"smallIconColour", n.SmallIconColour},
            {"largeIcon", n.LargeIcon},
            {"light", n.Light},
            {"sound", n.Sound},
            {"vibrate", n.Vibrate},
            {"inexact", n.Inexact}};
}

// None for an entry that is not one: a hand-edited file loses that entry only.
std::optional<StoredNotificationScheduler::Entry> FromJson(const nlohmann::json& value) {
    if (!value.is_object() || !value.contains("id") || !value["id"].is_number_integer() ||
        !value.contains("fire") || !value["fire"].is_number_integer())
        return std::nullopt;
    // Fire is read as milliseconds since the epoch, so the count that ToJson writes must keep that
    // unit.
    StoredNotificationScheduler::Entry entry{
        UniversalTime(milliseconds(value["fire"].get<std::int64_t>())), {}};
    LocalNotification& n = entry.Notification;
    n.Id = value["id"].get<int>();
    // A missing or wrongly typed text becomes empty, and a flag false, so only the id and the time
    // are essential to an entry.
    const auto text = [&value](const char* key) {
        const auto found = value.find(key);
        return found != value.end() && found->is_string() ? found->get<std::string>()
                                                          : std::string();
    };
    const auto flag = [&value](const char* key) {
        const auto found = value.find(key);
        return found != value.end() && found->is_boolean() && found->get<bool>();
    };
    n.Title = text("title");
    n.Text = text("text");
    n.Ticker = text("ticker");
    n.SmallIcon = text("smallIcon");
    n.LargeIcon = text("largeIcon");
    // A negative number or a text is passed over, which leaves the default 0xFFFFFFFF.
    if (const auto colour = value.find("smallIconColour");
        colour != value.end() && colour->is_number_unsigned())
        n.SmallIconColour = colour->get<std::uint32_t>();
    n.Light = flag("light");
    n.Sound = flag("sound");
    n.Vibrate = flag("vibrate");
    n.Inexact = flag("inexact");
    return entry;
}

}  // namespace

// Only the log line is cut to whole seconds: 1500 ms reads as 1 s, while the entry keeps its full
// Delay.
void DesktopNotificationScheduler::Schedule(const LocalNotification& notification) {
    Engine::Log().debug(
        "Notification {} in {} s: {}", notification.Id,
        std::chrono::duration_cast<std::chrono::seconds>(notification.Delay).count(),
        notification.Title);
    pending_.insert_or_assign(notification.Id, notification);
}

StoredNotificationScheduler::StoredNotificationScheduler(const Engine::DataFolder& folder,
                                                         const CorrectedClock& clock,
                                                         NotificationDisplay& display)
    : folder_(folder), clock_(clock), display_(display) {
    Load();
}

void StoredNotificationScheduler::Load() {
    const Engine::StoredText stored = folder_.ReadStored(FileName);
    if (stored.leftAlone) {
        writable_ = false;
        return;
    }
    // With no text to read the map starts empty and writable_ stays true, so the next change is
    // written.
    if (!stored.text) return;
    const auto document = Engine::ParseStoredObject<nlohmann::json>(*stored.text);
    // Points into document, which must therefore live until the loop below has ended.
    const nlohmann::json* list = nullptr;
    if (document && document->contains("notifications") && (*document)["notifications"].is_array())
        list = &(*document)["notifications"];
    if (list == nullptr) {
        // Kept aside so that it is not written over; if even that fails, it stays untouched.
        writable_ = folder_.KeepAside(FileName, "not a list of notifications");
        return;
    }
    // If an id occurs twice in the file, the later entry wins.
    for (const nlohmann::json& value : *list)
        if (auto entry = FromJson(value)) pending_.insert_or_assign(entry->Notification.Id, *entry);
}

void StoredNotificationScheduler::Store() {
    if (!writable_) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, entry] : pending_) list.push_back(ToJson(entry));
    writable_ = folder_.WriteText(FileName, nlohmann::json{{"notifications", list}}.dump(1));
}

void StoredNotificationScheduler::Schedule(const LocalNotification& notification) {
    pending_.insert_or_assign(notification.Id,
                              Entry{clock_.UtcNow() + notification.Delay, notification});
    Store();
}

void StoredNotificationScheduler::Cancel(int id) {
    // An id that is not pending changes nothing and so costs no write.
    if (pending_.erase(id) != 0) Store();
}

void StoredNotificationScheduler::CancelAll() {
    if (pending_.empty()) return;
    pending_.clear();
    Store();
}

int StoredNotificationScheduler::ShowDue() {
    const UniversalTime now = clock_.UtcNow();
    // Copied out first, because erasing from pending_ while looping over it would invalidate the
    // iterator in use.
    std::vector<Entry> due;
    for (const auto& [id, entry] : pending_)
        if (entry.Fire <= now) due.push_back(entry);
    if (due.empty()) return 0;
    // The map yields ids in ascending order and the sort is stable, so ids 7 and 3 due at the same
    // moment show as 3, then 7.
    std::ranges::stable_sort(due, {}, &Entry::Fire);
    for (const Entry& entry : due) {
        // Erased before it is shown, so that an entry which Show might schedule under the same id
        // is not lost.
        pending_.erase(entry.Notification.Id);
        if (!display_.Show(entry.Notification))
            Engine::Log().warn("Notification {} (no notification service): {}: {}",
                               entry.Notification.Id, entry.Notification.Title,
                               entry.Notification.Text);
    }
    // One write serves the whole batch; if the run ends before it, the file still lists these
    // notifications.
    Store();
    return static_cast<int>(due.size());
}

}  // namespace Services
