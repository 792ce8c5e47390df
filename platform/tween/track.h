#pragma once
// One animated value of a sequence: how long it runs, its curve, and what it changes.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/geometry/vector2.h"
#include "platform/tween/ease.h"
#include "platform/tween/values.h"

namespace Tween {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// What a track changes. Begin runs once, when the track's time comes (so a track later in a
// sequence starts from whatever the earlier ones left); Apply receives the eased progress;
// Finish sets the exact end value.
class Motion {
public:
    virtual ~Motion() = default;
    virtual void Begin() = 0;
    virtual void Apply(float eased) = 0;
    virtual void Finish() = 0;
};

struct Track {
    float duration = 0.0f;
    Ease ease = Ease::Linear;
    std::unique_ptr<Motion> motion;
};

template <Interpolatable T>
class ValueMotion final : public Motion {
public:
    ValueMotion(Getter<T> get, T start, T end, Setter<T> set)
        : get_(std::move(get)),
          start_(std::move(start)),
          end_(std::move(end)),
          set_(std::move(set)) {}

    void Begin() override {
        if (get_) {
            start_ = get_();
        }
    }
    void Apply(float eased) override { set_(Lerp(start_, end_, eased)); }
    void Finish() override { set_(end_); }

private:
    Getter<T> get_;
    T start_;
    T end_;
    Setter<T> set_;
};

// From the value the getter reads when the track begins to end.
template <Interpolatable T>
[[nodiscard]] Track To(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set,
                       T end, float duration, Ease ease = Ease::Linear) {
    return {duration, ease,
            std::make_unique<ValueMotion<T>>(std::move(get), end, end, std::move(set))};
}

template <Interpolatable T>
[[nodiscard]] Track FromTo(T start, T end, std::type_identity_t<Setter<T>> set, float duration,
                           Ease ease = Ease::Linear) {
    return {duration, ease,
            std::make_unique<ValueMotion<T>>(Getter<T>{}, std::move(start), std::move(end),
                                             std::move(set))};
}

// The signed turn in (-180, 180] that brings from to to: 350 to 10 is +20, 10 to 350 is -20,
// and a half turn is +180.
[[nodiscard]] float ShortestTurn(float fromDegrees, float toDegrees);

// Turns the shortest way from the angle read at the start to endDegrees. Values on the way are
// not wrapped (350 to 10 passes 360 and 365); the last value set is exactly endDegrees.
[[nodiscard]] Track RotateShortest(Getter<float> get, Setter<float> set, float endDegrees,
                                   float duration, Ease ease = Ease::Linear);

// Moves at constant speed along straight segments from the position read at the start through
// every waypoint, ending exactly on the last. With face set, it also receives the direction of
// travel in degrees (counter-clockwise from +x) every time the position is set. Overshooting
// eases stop at the ends of the path.
[[nodiscard]] Track MoveAlongPath(Getter<Geometry::Vector2> get, Setter<Geometry::Vector2> set,
                                  std::vector<Geometry::Vector2> waypoints, float duration,
                                  Ease ease = Ease::Linear, Setter<float> face = {});

}  // namespace Tween
