#pragma once
// The device's scheduler of local notifications. A notification has a fixed id per purpose, so
// scheduling an id again replaces what was scheduled under it.
#include <chrono>
#include <map>
#include <string>

namespace Services {

struct LocalNotification {
    int Id = 0;
    std::chrono::milliseconds Delay{0};
    std::string Title;
    std::string Text;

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

// A desktop has no notification tray for the game: this one keeps what would be pending.
class DesktopNotificationScheduler final : public NotificationScheduler {
public:
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override { pending_.erase(id); }
    void CancelAll() override { pending_.clear(); }

    [[nodiscard]] const std::map<int, LocalNotification>& Pending() const { return pending_; }

private:
    std::map<int, LocalNotification> pending_;
};

}  // namespace Services
