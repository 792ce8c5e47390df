#pragma once
// A timeline of tracks and callbacks on one target, built before it is played.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tween/track.h"

namespace Tween {

// The engine's opaque id of the animated object; tweens are killed by it.
using TargetId = std::uint64_t;
inline constexpr TargetId kNoTarget = 0;

class Sequence {
public:
    explicit Sequence(TargetId target = kNoTarget) : target_(target) {}

    // At the end of the timeline.
    Sequence& Append(Track track) &;
    Sequence&& Append(Track track) && { return std::move(Append(std::move(track))); }
    // At the same time as the latest append (track, interval or callback), or at the start.
    Sequence& Join(Track track) &;
    Sequence&& Join(Track track) && { return std::move(Join(std::move(track))); }
    Sequence& AppendInterval(float seconds) &;
    Sequence&& AppendInterval(float seconds) && { return std::move(AppendInterval(seconds)); }
    Sequence& AppendCallback(std::function<void()> callback) &;
    Sequence&& AppendCallback(std::function<void()> callback) && {
        return std::move(AppendCallback(std::move(callback)));
    }
    // Seconds before the timeline starts; nothing is read or set while waiting.
    Sequence& SetDelay(float seconds) &;
    Sequence&& SetDelay(float seconds) && { return std::move(SetDelay(seconds)); }
    // After every track and callback of the timeline.
    Sequence& OnComplete(std::function<void()> callback) &;
    Sequence&& OnComplete(std::function<void()> callback) && {
        return std::move(OnComplete(std::move(callback)));
    }

    [[nodiscard]] TargetId Target() const { return target_; }
    [[nodiscard]] float Duration() const { return static_cast<float>(duration_); }

private:
    friend class Tweener;

    struct Entry {
        double start = 0.0;
        Track track;  // without a motion for callbacks
        std::function<void()> callback;
        bool begun = false;
        bool done = false;
    };

    void Place(double start, Track track, std::function<void()> callback);

    TargetId target_;
    std::vector<Entry> entries_;
    double lastStart_ = 0.0;
    double duration_ = 0.0;
    double delay_ = 0.0;
    std::function<void()> onComplete_;
};

}  // namespace Tween
