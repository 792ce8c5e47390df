#pragma once
// Plays sequences, stepped by hand with seconds of game time.
//
// Step(delta) advances every tween that was playing when the step began, in the order they
// were played; tweens played during a step (from a callback or a setter) start in the next
// step. Inside one tween:
//   1. the start delay is used up first, and what is left of delta goes to the timeline;
//   2. the timeline's tracks and callbacks are visited in the order of their start time (ties
//      in the order they were added); a track begins (reads its start value) in the step that
//      reaches its start, is set to its eased value, and in the step that reaches its end is
//      set exactly to its end value, even if delta jumps past it; a callback runs in the step
//      that reaches its time;
//   3. once the whole timeline is reached, OnComplete runs and the tween is gone.
// Times within a microsecond count as reached, so nine steps of 1/60 s end a 0.15 s tween.
// Kill may be called at any time, from callbacks and setters too: a killed tween sets nothing
// more and never completes. A track of zero duration ends in the first step that reaches it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/sequence.h"

namespace Tween {

enum class TweenId : std::uint64_t { None = 0 };

class Tweener {
public:
    TweenId Play(Sequence sequence);
    // A sequence of one track.
    TweenId Play(TargetId target, Track track) {
        return Play(Sequence(target).Append(std::move(track)));
    }

    // Negative deltas count as zero.
    void Step(float deltaSeconds);

    // Every tween of the target.
    void Kill(TargetId target);
    void Kill(TweenId tween);
    void KillAll();

    [[nodiscard]] bool IsPlaying(TweenId tween) const;
    [[nodiscard]] bool HasTweens(TargetId target) const;
    [[nodiscard]] std::size_t Count() const;

private:
    struct Playing {
        TweenId id;
        Sequence sequence;
        double delayLeft;
        double elapsed = 0.0;
        bool killed = false;
    };

    void Advance(Playing& tween, double delta);
    // False when the tween was killed on the way.
    bool VisitEntries(Playing& tween);
    static void Animate(Sequence::Entry& entry, double now);
    void KillWhere(const std::function<bool(const Playing&)>& condition);
    void RemoveFinished();

    std::vector<std::unique_ptr<Playing>> tweens_;
    std::uint64_t lastId_ = 0;
    bool stepping_ = false;
};

}  // namespace Tween
