/*
 * Supplies the motions that need more than a plain interpolation: turning the short way round and
 * following a path. The factory functions wrap the caller's getter and setter in a Motion owned by
 * the returned Track. Start values are read in Begin, not when the track is built, so Begin has to
 * come before Apply or Finish.
 */
#include "platform/tween/track.h"

#include <cmath>
#include <optional>

#include "platform/tween/path.h"

namespace Tween {
namespace {

class RotationMotion final : public Motion {
public:
    RotationMotion(Getter<float> get, Setter<float> set, float end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    void Begin() override {
        start_ = get_();
        turn_ = ShortestTurn(start_, end_);
    }
    void Apply(float eased) override { set_(start_ + turn_ * eased); }
    // Sets the requested angle rather than start_ + turn_: a turn from 350 to 10 approaches 370 in
    // Apply and then lands on 10.
    void Finish() override { set_(end_); }

private:
    Getter<float> get_;
    Setter<float> set_;
    float end_;
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

class PathMotion final : public Motion {
public:
    PathMotion(Getter<Geometry::Vector2> get, Setter<Geometry::Vector2> set,
               std::vector<Geometry::Vector2> waypoints, Setter<float> face)
        : get_(std::move(get)),
          set_(std::move(set)),
          face_(std::move(face)),
          waypoints_(std::move(waypoints)) {}

    void Begin() override {
        std::vector<Geometry::Vector2> points{get_()};
        // The position read now becomes the first point. If it equals the first waypoint, Path
        // drops the repeat; with no waypoints the path is a single point and the target stays
        // where it is.
        points.insert(points.end(), waypoints_.begin(), waypoints_.end());
        path_.emplace(std::move(points));
    }
    // path_ is empty until Begin, so this dereference depends on that order.
    void Apply(float eased) override { Show(path_->At(eased)); }
    void Finish() override { Show(path_->At(1.0f)); }

private:
    void Show(const Path::Sample& sample) {
        set_(sample.point);
        if (face_) {
            face_(sample.directionDegrees);
        }
    }

    Getter<Geometry::Vector2> get_;
    Setter<Geometry::Vector2> set_;
    Setter<float> face_;
    std::vector<Geometry::Vector2> waypoints_;
    std::optional<Path> path_;
};

}  // namespace

float ShortestTurn(float fromDegrees, float toDegrees) {
    // fmod keeps the sign of the difference and leaves it within (-360, 360), so one correction is
    // enough: 350 to 10 gives -340, then +20. The uneven comparisons below turn -180 into +180 and
    // leave +180 alone.
    float turn = std::fmod(toDegrees - fromDegrees, 360.0f);
    if (turn <= -180.0f) {
        turn += 360.0f;
    } else if (turn > 180.0f) {
        turn -= 360.0f;
    }
    return turn;
}

Track RotateShortest(Getter<float> get, Setter<float> set, float endDegrees, float duration,
                     Ease ease) {
    return {duration, ease,
            std::make_unique<RotationMotion>(std::move(get), std::move(set), endDegrees)};
}

Track MoveAlongPath(Getter<Geometry::Vector2> get, Setter<Geometry::Vector2> set,
                    std::vector<Geometry::Vector2> waypoints, float duration, Ease ease,
                    Setter<float> face) {
    return {duration, ease,
            std::make_unique<PathMotion>(std::move(get), std::move(set), std::move(waypoints),
                                         std::move(face))};
}

}  // namespace Tween
