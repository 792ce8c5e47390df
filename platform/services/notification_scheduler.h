#pragma once
// The device's scheduler of local notifications. A notification has a fixed id per purpose, so
// scheduling an id again replaces what was scheduled under it.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/data_folder.h"
#include "platform/services/corrected_clock.h"

namespace Services {

struct LocalNotification {
    int Id = 0;
    std::chrono::milliseconds Delay{0};
    std::string Title;
    std::string Text;
    // What a status bar shows as the notification arrives.
    std::string Ticker{};
    // The small icon by the name of the game's icon list, drawn in its colour (0xRRGGBBAA).
    std::string SmallIcon{};
    std::uint32_t SmallIconColour = 0xFFFFFFFF;
    // A resource name ("anp_tangram").
    std::string LargeIcon{};
    bool Light = false;
    bool Sound = false;
    bool Vibrate = false;
    // The device may deliver it a little later, to save power.
    bool Inexact = false;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

protected:
    NotificationScheduler() = default;
    NotificationScheduler(const NotificationScheduler&) = default;
    NotificationScheduler& operator=(const NotificationScheduler&) = default;
};

// Keeps what would be pending, in memory only: what a world uses until the program installs
// its scheduler, and what tests look into.
class DesktopNotificationScheduler final : public NotificationScheduler {
public:
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override { pending_.erase(id); }
    void CancelAll() override { pending_.clear(); }

    [[nodiscard]] const std::map<int, LocalNotification>& Pending() const { return pending_; }

private:
    std::map<int, LocalNotification> pending_;
};

// How a notification that is due reaches the player.
class NotificationDisplay {
public:
    virtual ~NotificationDisplay() = default;

    // False when no notification service took it.
    virtual bool Show(const LocalNotification& notification) = 0;

protected:
    NotificationDisplay() = default;
    NotificationDisplay(const NotificationDisplay&) = default;
    NotificationDisplay& operator=(const NotificationDisplay&) = default;
};

// Shows nothing: every due notification is logged (a headless run).
class NoNotificationDisplay final : public NotificationDisplay {
public:
    bool Show(const LocalNotification& /*notification*/) override { return false; }
};

// The desktop's scheduler: what is pending is kept in a file of the data folder, so that a
// later run still shows it or can cancel it by id. While the game runs, ShowDue hands what has
// come due to the display, or logs it when the display has no service.
class StoredNotificationScheduler final : public NotificationScheduler {
public:
    static constexpr std::string_view FileName = "notifications.json";

    struct Entry {
        UniversalTime Fire;
        LocalNotification Notification;
    };

    // Reads what an earlier run left pending. A file that cannot be understood is kept aside and
    // the scheduler starts empty; one that cannot be read is left alone and never written. After
    // a write failed (a full disk) the rest of the run keeps its notifications in memory only.
    StoredNotificationScheduler(const Engine::DataFolder& folder, const CorrectedClock& clock,
                                NotificationDisplay& display);

    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // Shows, in order of their times, every notification whose time has come, and forgets it.
    // The number shown or logged.
    int ShowDue();

    [[nodiscard]] const std::map<int, Entry>& Pending() const { return pending_; }

private:
    void Load();
    void Store();

    const Engine::DataFolder& folder_;
    const CorrectedClock& clock_;
    NotificationDisplay& display_;
    std::map<int, Entry> pending_;
    bool writable_ = true;
};

}  // namespace Services
