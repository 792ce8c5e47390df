#pragma once
// Lives come back by themselves: one per period up to the game manager's default lives. The
// scene's controller keeps the moment from which the next life counts (also across restarts),
// adds every whole period that passed at once, shows the countdown to the next life, and keeps
// the lives-full notification scheduled while lives are missing.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/notification_scheduler.h"
#include "velmora/game_structure/constants.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/singleton.h"

namespace Velmora::GameStructure::Players::Messages {
class LivesChangedMessage;
}

class LifesController : public Velmora::SceneObjects::Singleton<LifesController> {
public:
    static constexpr std::string_view TypeNameFull = "LifesController";
    static constexpr std::string_view KeyDateOfLoose = Constants::KeyLifesDateOfLoose;
    static constexpr std::string_view KeyLivesNotificationDate =
        Constants::KeyLivesNotificationDate;
    static constexpr int NotificationPlayerLivesFull = Constants::NotificationPlayerLivesFull;
    static constexpr std::string_view CountdownCrashName = "Lives StartCountdown";

    int MinutesToUpdateLife = 30;
    // The header object that shows the countdown; its text, when it has one, gets the countdown.
    Engine::Ref<Engine::GameObject> lifesCountdown;

    static void DeclareSettings(Engine::Settings<LifesController>& s) {
        s.Field("MinutesToUpdateLife", &LifesController::MinutesToUpdateLife)
            .Field("lifesCountdown", &LifesController::lifesCountdown);
    }

    // Universal time; none while the lives are full.
    [[nodiscard]] std::optional<Services::UniversalTime> LifesDateOfLoose() const {
        return dateOfLoose_;
    }
    // "Lives.NextLifeText" with the minutes and seconds left; written about once a second.
    [[nodiscard]] const std::string& CountdownText() const { return countdownText_; }
    [[nodiscard]] bool IsCountdownShown() const { return countdownShown_; }

    // Starts counting towards the next life when lives are missing and nothing counts yet.
    void StartCountdown();
    // The scene's controller starts its countdown; a scene without one is reported to the
    // crash reporter, and play goes on.
    static void StartCountdownOnScene(Engine::World& world);
    // After the preferences were replaced (progress restored, signed out).
    void Reload();
    // Finds the countdown of the current orientation's header: "Portrait" or "Landscape",
    // then "Heart", then "Countdown". Missing objects leave the reference as it was.
    void StartLifesCountdown();
    // The lives-full notification, cancelled and scheduled again for when the missing lives
    // are all back (none while the lives are full).
    void RescheduleNotification();

    void GameSetup() override;
    void GameDestroy() override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The program's clock and notification scheduler.
    [[nodiscard]] const Services::CorrectedClock& Clock() const;
    [[nodiscard]] Services::NotificationScheduler& Notifications() const;
    [[nodiscard]] std::chrono::minutes Period() const;
    [[nodiscard]] int Maximum() const;
    [[nodiscard]] bool BelowMaximum() const;

    Services::UniversalTime LoadDateOfLoose();
    void StoreDateOfLoose(Services::UniversalTime since);
    void StartRefill();
    Engine::Routine Refill();
    void AddWholePeriods();
    void OnLivesFull();
    void ShowCountdown(bool shown);
    void WriteCountdownText();
    [[nodiscard]] bool NotificationAllowedToday() const;
    bool OnLivesChanged(
        const Velmora::GameStructure::Players::Messages::LivesChangedMessage& message);
    Velmora::Messaging::Subscription livesChanged_;

    std::optional<Services::UniversalTime> dateOfLoose_;
    std::string countdownText_;
    bool countdownShown_ = false;
    float timeSinceLastCalled_ = 0.0f;
    bool refilling_ = false;
};
