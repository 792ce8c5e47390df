/*
 * Builds the timeline as a flat list of entries with absolute start times. duration_ is where the
 * next append goes and lastStart_ is where the next join goes; the delay is kept apart and does
 * not count towards the duration.
 */
#include "platform/tween/sequence.h"

#include <algorithm>

namespace Tween {

void Sequence::Place(double start, Track track, std::function<void()> callback) {
    lastStart_ = start;
    // The maximum keeps a short join from pulling the end back. Appending 1 s and 2 s, then
    // joining 3 s, gives starts 0, 1, 1 and a duration of 4.
    duration_ = std::max(duration_, start + std::max(0.0f, track.duration));
    entries_.push_back(Entry{start, std::move(track), std::move(callback)});
}

Sequence& Sequence::Append(Track track) & {
    Place(duration_, std::move(track), {});
    return *this;
}

Sequence& Sequence::Join(Track track) & {
    Place(lastStart_, std::move(track), {});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) & {
    // An interval adds no entry, but a following Join starts together with it.
    lastStart_ = duration_;
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) & {
    Place(duration_, {}, std::move(callback));
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) & {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) & {
    onComplete_ = std::move(callback);
    return *this;
}

}  // namespace Tween
