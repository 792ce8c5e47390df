/*
 * Keeps two tweeners, one for game time and one for unscaled time, and builds the tracks that
 * animate scene objects. A frame step after Update advances both. Starting a tween picks one of
 * them by its TweenTime, while killing and asking go to both, since the caller does not say which
 * one holds the tween. The track helpers only hand a getter and a setter to the tween library;
 * apart from the z that some of them set at once, nothing moves until the track is played.
 */
#include "platform/engine/animation/tweens.h"

#include "platform/engine/view/fadable.h"

namespace Engine {

Tween::TargetId TweenTarget(const GameObject& object) {
    return object.Id().Packed();
}

// The step keeps a plain pointer to this service, so the service must live as long as the world
// runs its frame steps.
Tweens::Tweens(World& world) : world_(world) {
    world_.AddFrameStep(FramePhase::AfterUpdate, [this] {
        game_.Step(world_.Clock().DeltaTime());
        unscaled_.Step(world_.Clock().UnscaledDeltaTime());
    });
}

Tween::TweenId Tweens::Play(Tween::Sequence sequence, TweenTime time) {
    return (time == TweenTime::Game ? game_ : unscaled_).Play(std::move(sequence));
}

// The sequence carries the object's packed id as its target, which is what Kill and HasTweens look
// for. A sequence given to the other overload is found by them only if it was made with the same
// target.
Tween::TweenId Tweens::Play(const GameObject& target, Tween::Track track, TweenTime time) {
    return Play(Tween::Sequence(TweenTarget(target)).Append(std::move(track)), time);
}

void Tweens::Kill(const GameObject& target) {
    game_.Kill(TweenTarget(target));
    unscaled_.Kill(TweenTarget(target));
}

void Tweens::Kill(Tween::TweenId tween) {
    game_.Kill(tween);
    unscaled_.Kill(tween);
}

bool Tweens::IsPlaying(Tween::TweenId tween) const {
    return game_.IsPlaying(tween) || unscaled_.IsPlaying(tween);
}

bool Tweens::HasTweens(const GameObject& target) const {
    return game_.HasTweens(TweenTarget(target)) || unscaled_.HasTweens(TweenTarget(target));
}

namespace Tracks {

namespace {

// A getter and a setter that read and write through a weak reference.
template <class T, class Get, class Set>
Tween::Track Through(GameObject& object, T end, float duration, Tween::Ease ease, Get get,
                     Set set) {
    // The lambdas look the object up again on each call; a captured GameObject& would dangle once
    // the object is destroyed.
    Ref<GameObject> ref = object;
    return Tween::To<T>(
        [ref, get]() -> T {
            GameObject* target = ref.Get();
            return target != nullptr ? get(*target) : T{};
        },
        [ref, set](T value) {
            if (GameObject* target = ref.Get()) set(*target, value);
        },
        end, duration, ease);
}

}  // namespace

// z changes when the track is made, not when it plays: an object at (0, 0, 1) sent to (4, 2, 5) is
// at (0, 0, 5) on return, even if the track is still waiting in a sequence.
Tween::Track MoveTo(GameObject& object, Vector3 position, float duration, Tween::Ease ease) {
    // x and y move; z (the drawing depth) is set at once.
    object.SetPosition({object.Position().x, object.Position().y, position.z});
    return Through<Vector2>(
        object, position.XY(), duration, ease, [](GameObject& o) { return o.Position().XY(); },
        [](GameObject& o, Vector2 v) {
            // Takes the z of the moment, so a depth changed while the tween runs is kept.
            o.SetPosition({v.x, v.y, o.Position().z});
        });
}

Tween::Track LocalMoveTo(GameObject& object, Vector3 position, float duration, Tween::Ease ease) {
    object.SetLocalPosition({object.LocalPosition().x, object.LocalPosition().y, position.z});
    return Through<Vector2>(
        object, position.XY(), duration, ease, [](GameObject& o) { return o.LocalPosition().XY(); },
        [](GameObject& o, Vector2 v) {
            o.SetLocalPosition({v.x, v.y, o.LocalPosition().z});
        });
}

// As with the moves, only x and y are animated; the z scale takes its end value here.
Tween::Track ScaleTo(GameObject& object, Vector3 scale, float duration, Tween::Ease ease) {
    object.SetLocalScale({object.LocalScale().x, object.LocalScale().y, scale.z});
    return Through<Vector2>(
        object, scale.XY(), duration, ease, [](GameObject& o) { return o.LocalScale().XY(); },
        [](GameObject& o, Vector2 v) {
            o.SetLocalScale({v.x, v.y, o.LocalScale().z});
        });
}

Tween::Track RotateTo(GameObject& object, float degrees, float duration, Tween::Ease ease) {
    Ref<GameObject> ref = object;
    return Tween::RotateShortest([ref] { return ref ? ref->Rotation() : 0.0f; },
                                 [ref](float value) {
                                     if (ref) ref->SetRotation(value);
                                 },
                                 degrees, duration, ease);
}

Tween::Track MoveAlongPath(GameObject& object, std::vector<Vector2> waypoints, float duration,
                           Tween::Ease ease, bool face) {
    Ref<GameObject> ref = object;
    // Stays empty without face, so the object then keeps its rotation along the path.
    Tween::Setter<float> facing;
    if (face)
        facing = [ref](float degrees) {
            if (ref) ref->SetRotation(degrees);
        };
    return Tween::MoveAlongPath([ref] { return ref ? ref->Position().XY() : Vector2{}; },
                                [ref](Vector2 v) {
                                    if (ref) ref->SetPosition({v.x, v.y, ref->Position().z});
                                },
                                std::move(waypoints), duration, ease, std::move(facing));
}

Tween::Track FadeTo(GameObject& object, float alpha, float duration, Tween::Ease ease) {
    return Through<float>(
        object, alpha, duration, ease,
        [](GameObject& o) {
            auto fadables = o.GetComponents<Fadable>();
            // The first fadable gives the start value for all of them: with alphas 0.2 and 0.8,
            // both are written the same values starting from 0.2. An object without fadables reads
            // as opaque and the setter changes nothing.
            return fadables.empty() ? 1.0f : fadables.front()->Alpha();
        },
        [](GameObject& o, float value) {
            for (Fadable* fadable : o.GetComponents<Fadable>()) fadable->SetAlpha(value);
        });
}

// An object without a rectangle reads as size zero and is left unchanged.
Tween::Track SizeTo(GameObject& object, Vector2 size, float duration, Tween::Ease ease) {
    return Through<Vector2>(
        object, size, duration, ease,
        [](GameObject& o) { return o.Rect() != nullptr ? o.Rect()->SizeDelta() : Vector2{}; },
        [](GameObject& o, Vector2 v) {
            if (RectTransform* rect = o.Rect()) rect->SetSizeDelta(v);
        });
}

}  // namespace Tracks

}  // namespace Engine
