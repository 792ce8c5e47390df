#pragma once
// A running game with a lives controller on a clock that moves with the frames, a desktop
// notification tray to look into and a small localisation table.
#include <chrono>
#include <cmath>
#include <string>

#include "platform/services/corrected_clock.h"
#include "platform/services/date_text.h"
#include "platform/services/notification_scheduler.h"
#include "platform/services/program_services.h"
#include "progression/lives/lifes_controller.h"
#include "tests/velmora/game_fixture.h"
#include "tests/velmora/localisation/localisation_fixture.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"

namespace LivesTest {

using namespace std::chrono_literals;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;

inline Services::UniversalTime StartTime() {
    return std::chrono::sys_days{std::chrono::year{2024} / 3 / 7} + 10h;
}

class LivesTest : public VelmoraTest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        host.resources["Default/Localisation"] =
            "KEY,English\n"
            "Lives.NextLifeText,Next life in {0:02}:{1:02}\n"
            "Notifications.LivesFullNoEmoji,Your lives are full\n";
        LocaliseText::SetHost(&host);
        StartGame([](GameManager& manager) { manager.GameName = "Tangram"; });
    }

    LifesController& StartController() {
        Engine::GameObject& object = world->CreateObject("LifesController");
        object.SetActive(false);
        auto& controller = object.AddComponent<LifesController>();
        world->Service<ProgramServices>().UseClock(&clock);
        world->Service<ProgramServices>().UseNotifications(&tray);
        object.SetActive(true);
        return controller;
    }
    // As if the player lost a life that long ago and then left the game.
    void LostLivesAgo(int lives, std::chrono::seconds ago) {
        Player().SetLives(lives);
        Player().UpdatePlayerPrefs();
        PreferencesFactory::SetString("Lifes.DateOfLoose",
                                      Services::FormatDateText(clock.UtcNow() - ago));
    }
    // Frames of 1/60 s with the corrected clock moving along.
    void Run(double seconds) {
        const auto frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 1; i <= frames; ++i) {
            clock.Set(runStart_ +
                      std::chrono::milliseconds(std::lround(elapsedFrames_ * 1000.0 / 60.0)));
            ++elapsedFrames_;
            world->Frame();
        }
    }
    // Jumps the clock (time away from the game) without running frames.
    void Away(std::chrono::seconds duration) {
        runStart_ += duration;
        clock.Advance(duration);
    }

    [[nodiscard]] static Velmora::GameStructure::PlayerItem& Player() {
        return *GameManager::Instance()->Player();
    }
    [[nodiscard]] static std::string StoredDate() {
        return PreferencesFactory::GetString("Lifes.DateOfLoose", "<none>");
    }

    Velmora::Localisation::FakeLocalisationHost host;
    Services::SettableCorrectedClock clock{StartTime()};
    Services::DesktopNotificationScheduler tray;

private:
    Services::UniversalTime runStart_ = StartTime();
    long elapsedFrames_ = 0;
};

}  // namespace LivesTest
