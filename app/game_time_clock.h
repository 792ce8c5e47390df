#pragma once
// The corrected clock of a headless control run: it starts at the device's time and then moves
// with the game's unscaled time, so that `wait 1800` passes half an hour for lives and prizes as
// it does for the frames; tests move it further by hand without running frames.
#include <chrono>

#include "platform/engine/game_clock.h"
#include "platform/services/corrected_clock.h"

namespace App {

class GameTimeClock final : public Services::CorrectedClock {
public:
    // The game clock must outlive this one.
    explicit GameTimeClock(const Engine::GameClock& gameClock);

    [[nodiscard]] Services::LocalTime Now() const override;
    [[nodiscard]] Services::UniversalTime UtcNow() const override;

    void Advance(std::chrono::milliseconds by) { advanced_ += by; }
    [[nodiscard]] std::chrono::milliseconds Advanced() const { return advanced_; }

private:
    const Engine::GameClock& gameClock_;
    Services::UniversalTime start_;
    std::chrono::milliseconds zoneOffset_;
    std::chrono::milliseconds advanced_{0};
};

}  // namespace App
