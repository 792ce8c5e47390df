/*
 * Runs the playing sequences: Step passes time to Advance, which uses up the delay, lets
 * VisitEntries fire callbacks and Animate move tracks, and then completes the tween. Callbacks and
 * setters may call back into Play and Kill, so finished and killed tweens are only flagged during
 * a step and erased after the loop. The queries skip flagged tweens, which therefore count as gone
 * at once.
 */
#include "platform/tween/tweener.h"

#include <algorithm>

namespace Tween {
namespace {

constexpr double kTimeTolerance = 1e-6;

bool Reached(double now, double time) {
    return now + kTimeTolerance >= time;
}

}  // namespace

TweenId Tweener::Play(Sequence sequence) {
    // VisitEntries stops at the first entry not yet reached, so it needs this order; a stable sort
    // keeps entries with equal starts as they were added.
    std::stable_sort(sequence.entries_.begin(), sequence.entries_.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });
    // Incrementing first makes the first id 1 and leaves 0 for TweenId::None.
    const auto id = static_cast<TweenId>(++lastId_);
    const double delay = sequence.delay_;
    tweens_.push_back(std::make_unique<Playing>(Playing{id, std::move(sequence), delay}));
    return id;
}

void Tweener::Step(float deltaSeconds) {
    const double delta = std::max(0.0f, deltaSeconds);
    stepping_ = true;
    // The count is fixed here so that tweens played by callbacks wait for the next step. Indices
    // stay valid because nothing is erased while stepping_ is set.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Not a reference into the vector: callbacks may play new tweens and grow it.
        Playing* tween = tweens_[i].get();
        if (!tween->killed) {
            Advance(*tween, delta);
        }
    }
    stepping_ = false;
    RemoveFinished();
}

void Tweener::Advance(Playing& tween, double delta) {
    if (tween.delayLeft > 0.0) {
        const double waited = std::min(tween.delayLeft, delta);
        tween.delayLeft -= waited;
        // With 0.5 s of delay left and a delta of 0.6 s, 0.1 s goes on to the timeline.
        delta -= waited;
        if (!Reached(0.0, tween.delayLeft)) {
            return;
        }
    }
    tween.elapsed += delta;
    // VisitEntries also returns true when it stops early, so the duration is checked as well. That
    // check also covers an interval at the end, which has no entry.
    if (!VisitEntries(tween) || !Reached(tween.elapsed, tween.sequence.duration_)) {
        return;
    }
    tween.killed = true;  // finished: it must not run again, whatever OnComplete does
    if (tween.sequence.onComplete_) {
        tween.sequence.onComplete_();
    }
}

bool Tweener::VisitEntries(Playing& tween) {
    for (auto& entry : tween.sequence.entries_) {
        if (entry.done) {
            continue;
        }
        if (!Reached(tween.elapsed, entry.start)) {
            return true;  // entries are sorted by start: none of the rest has begun
        }
        if (entry.callback) {
            // Marked before the call, so the callback is not due again whatever it does.
            entry.done = true;
            entry.callback();
        } else {
            Animate(entry, tween.elapsed);
        }
        if (tween.killed) {
            return false;
        }
    }
    return true;
}

void Tweener::Animate(Sequence::Entry& entry, double now) {
    // A track without a motion only takes time.
    Motion* motion = entry.track.motion.get();
    if (!entry.begun) {
        entry.begun = true;
        if (motion != nullptr) {
            motion->Begin();
        }
    }
    // A track of zero duration has ended as soon as it is reached, so the division below only sees
    // a positive duration.
    const bool ended = Reached(now, entry.start + entry.track.duration);
    entry.done = ended;
    if (motion == nullptr) {
        return;
    }
    if (ended) {
        motion->Finish();
    } else {
        // Within the time tolerance this can be slightly negative; Evaluate clamps it to 0.
        const auto progress = static_cast<float>((now - entry.start) / entry.track.duration);
        motion->Apply(Evaluate(entry.track.ease, progress));
    }
}

void Tweener::RemoveFinished() {
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed; });
}

void Tweener::KillWhere(const std::function<bool(const Playing&)>& condition) {
    for (auto& tween : tweens_) {
        if (condition(*tween)) {
            tween->killed = true;
        }
    }
    // During a step the erasing waits for Step, since the tween being killed may be the one whose
    // callback is running.
    if (!stepping_) {
        RemoveFinished();
    }
}

// Tweens played without a target share kNoTarget, so passing that value kills all of them.
void Tweener::Kill(TargetId target) {
    KillWhere([target](const Playing& tween) { return tween.sequence.target_ == target; });
}

void Tweener::Kill(TweenId id) {
    KillWhere([id](const Playing& tween) { return tween.id == id; });
}

void Tweener::KillAll() {
    KillWhere([](const Playing&) { return true; });
}

bool Tweener::IsPlaying(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& tween) { return !tween->killed && tween->id == id; });
}

bool Tweener::HasTweens(TargetId target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& tween) {
        return !tween->killed && tween->sequence.target_ == target;
    });
}

std::size_t Tweener::Count() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->killed; }));
}

}  // namespace Tween
