#pragma once
// The game clock: game time runs at the clock's speed (time scale), unscaled time does not.
#include <cstdint>

namespace Engine {

class GameClock {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    // Moves the clock by one frame of the given real duration.
    void Advance(double unscaledSeconds) {
        unscaledDelta_ = unscaledSeconds;
        delta_ = unscaledSeconds * speed_;
        unscaledTime_ += unscaledDelta_;
        time_ += delta_;
        ++frameCount_;
    }

    [[nodiscard]] double Time() const { return time_; }
    [[nodiscard]] double UnscaledTime() const { return unscaledTime_; }
    [[nodiscard]] float DeltaTime() const { return static_cast<float>(delta_); }
    [[nodiscard]] float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    [[nodiscard]] std::uint64_t FrameCount() const { return frameCount_; }
    [[nodiscard]] float Speed() const { return static_cast<float>(speed_); }
    void SetSpeed(float speed) { speed_ = speed < 0.0f ? 0.0 : speed; }

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double speed_ = 1.0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace Engine
