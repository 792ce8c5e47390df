#pragma once
// What the program hands the game before the first scene loads: the corrected clock every
// stored date comes from, the engine's own preferences, and the device's notification
// scheduler. Components pull them from the world when they need them. Until the program hands
// them over (tests, tools) the device's clock, no engine preferences (their values read as 0)
// and a scheduler of the world's own serve. Nothing handed over is owned: each must outlive
// the world.
#include <string_view>

#include "platform/engine/engine_preferences.h"
#include "platform/engine/world.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/notification_scheduler.h"

class ProgramServices final : public Engine::WorldService {
public:
    explicit ProgramServices(Engine::World& /*world*/) {}

    [[nodiscard]] const Services::CorrectedClock& Clock() const { return *clock_; }
    // None gives the device's clock back.
    void UseClock(const Services::CorrectedClock* clock) {
        clock_ = clock != nullptr ? clock : &deviceClock_;
    }

    [[nodiscard]] Services::NotificationScheduler& Notifications() const { return *notifications_; }
    void UseNotifications(Services::NotificationScheduler* scheduler) {
        notifications_ = scheduler != nullptr ? scheduler : &ownNotifications_;
    }

    [[nodiscard]] Engine::EnginePreferences* EnginePreferences() const {
        return enginePreferences_;
    }
    void UseEnginePreferences(Engine::EnginePreferences* preferences) {
        enginePreferences_ = preferences;
    }
    [[nodiscard]] int EngineInt(std::string_view key) const {
        return enginePreferences_ != nullptr ? enginePreferences_->GetInt(key, 0) : 0;
    }

private:
    Services::DeviceCorrectedClock deviceClock_;
    const Services::CorrectedClock* clock_ = &deviceClock_;
    Services::DesktopNotificationScheduler ownNotifications_;
    Services::NotificationScheduler* notifications_ = &ownNotifications_;
    Engine::EnginePreferences* enginePreferences_ = nullptr;
};
