/*
 * Reads the device clock once, at construction, and afterwards computes the time as that start
 * plus the game's unscaled time plus whatever Advance added.
 */
#include "app/game_time_clock.h"

namespace App {

namespace {

using std::chrono::milliseconds;

}  // namespace

GameTimeClock::GameTimeClock(const Engine::GameClock& gameClock) : gameClock_(gameClock) {
    const Services::DeviceCorrectedClock device;
    start_ = device.UtcNow();
    // The two readings lie a moment apart; zones are whole minutes.
    zoneOffset_ = std::chrono::round<std::chrono::minutes>(device.Now().time_since_epoch() -
                                                           start_.time_since_epoch());
}

Services::UniversalTime GameTimeClock::UtcNow() const {
    // Seconds become whole milliseconds: 1.2346 s counts as 1235 ms.
    const auto played =
        std::chrono::round<milliseconds>(std::chrono::duration<double>(gameClock_.UnscaledTime()));
    return start_ + played + advanced_;
}

Services::LocalTime GameTimeClock::Now() const {
    // The offset stays as measured at construction.
    return Services::LocalTime(UtcNow().time_since_epoch() + zoneOffset_);
}

}  // namespace App
