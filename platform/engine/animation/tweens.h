#pragma once
// The world's tweens: values animated over game time (or unscaled time, for animations that
// must run while the game is paused), stepped after Update. Tracks made by the helpers below
// refer to their object weakly: a tween of a destroyed object sets nothing.
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/tween/tweener.h"

namespace Engine {

enum class TweenTime { Game, Unscaled };

class Tweens final : public WorldService {
public:
    explicit Tweens(World& world);

    Tween::TweenId Play(Tween::Sequence sequence, TweenTime time = TweenTime::Game);
    Tween::TweenId Play(const GameObject& target, Tween::Track track,
                        TweenTime time = TweenTime::Game);
    // Every tween of the object, in both times.
    void Kill(const GameObject& target);
    void Kill(Tween::TweenId tween);
    [[nodiscard]] bool IsPlaying(Tween::TweenId tween) const;
    [[nodiscard]] bool HasTweens(const GameObject& target) const;

private:
    World& world_;
    Tween::Tweener game_;
    Tween::Tweener unscaled_;
};

[[nodiscard]] Tween::TargetId TweenTarget(const GameObject& object);

// Tracks for scene objects; positions and rotations are in world space unless named local.
namespace Tracks {
[[nodiscard]] Tween::Track MoveTo(GameObject& object, Vector3 position, float duration,
                                  Tween::Ease ease = Tween::Ease::Linear);
[[nodiscard]] Tween::Track LocalMoveTo(GameObject& object, Vector3 position, float duration,
                                       Tween::Ease ease = Tween::Ease::Linear);
[[nodiscard]] Tween::Track ScaleTo(GameObject& object, Vector3 scale, float duration,
                                   Tween::Ease ease = Tween::Ease::Linear);
// The shortest way round (350° to 10° turns +20°).
[[nodiscard]] Tween::Track RotateTo(GameObject& object, float degrees, float duration,
                                    Tween::Ease ease = Tween::Ease::Linear);
// Along straight segments through the world points; with face, the object turns to the
// direction of travel.
[[nodiscard]] Tween::Track MoveAlongPath(GameObject& object, std::vector<Vector2> waypoints,
                                         float duration, Tween::Ease ease = Tween::Ease::Linear,
                                         bool face = false);
// The opacity of every fadable component of the object.
[[nodiscard]] Tween::Track FadeTo(GameObject& object, float alpha, float duration,
                                  Tween::Ease ease = Tween::Ease::Linear);
// The size of an interface object's rectangle.
[[nodiscard]] Tween::Track SizeTo(GameObject& object, Vector2 size, float duration,
                                  Tween::Ease ease = Tween::Ease::Linear);
}  // namespace Tracks

}  // namespace Engine
