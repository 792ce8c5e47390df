/*
 * Builds the Tween::Track that plays one AnimationStep on a GameObject. Accessors picks the
 * functions that read and write the property, UndelayedTrack wraps them in closures for the tween,
 * and AnimationTrack puts a DelayedMotion around the result when the step has a delay. The
 * closures hold a weak reference, so the object may die while the track still exists.
 */
#include "platform/engine/rendering/animation_track.h"

#include <memory>
#include <utility>

#include "platform/engine/view/fadable.h"

namespace Engine {

namespace {

// Holds a motion back for a delay within its track, so that a step joined to another can
// still start later; it reads its start value only when the delay is over.
class DelayedMotion final : public Tween::Motion {
public:
    DelayedMotion(std::unique_ptr<Motion> inner, float delay, float duration, Tween::Ease ease)
        : inner_(std::move(inner)), delay_(delay), duration_(duration), ease_(ease) {}

    // Only clears the flag; the inner motion begins once the delay is over, and begins afresh on
    // each replay.
    void Begin() override { begun_ = false; }
    void Apply(float progress) override {
        // Progress covers delay and duration together. With delay 0.1 and duration 0.3, progress
        // 0.5 gives 0.5 * 0.4 - 0.1 = 0.1 seconds, a third of the inner motion before easing. A
        // zero duration goes straight to the end instead of dividing by zero.
        const float elapsed = progress * (delay_ + duration_) - delay_;
        if (elapsed < 0.0f) return;
        BeginInner();
        inner_->Apply(Tween::Evaluate(ease_, duration_ > 0.0f ? elapsed / duration_ : 1.0f));
    }
    void Finish() override {
        // Finish can arrive before the delay has passed, so the inner motion may still need its
        // Begin.
        BeginInner();
        inner_->Finish();
    }

private:
    void BeginInner() {
        if (!begun_) inner_->Begin();
        begun_ = true;
    }

    std::unique_ptr<Motion> inner_;
    float delay_;
    float duration_;
    Tween::Ease ease_;
    bool begun_ = false;
};

using Read = Vector2 (*)(const GameObject&);
using Write = void (*)(GameObject&, Vector2);

Vector2 ReadScale(const GameObject& o) {
    return o.LocalScale().XY();
}
void WriteScale(GameObject& o, Vector2 v) {
    // Keeps the object's own z, since a step carries x and y alone.
    o.SetLocalScale({v.x, v.y, o.LocalScale().z});
}
Vector2 ReadPosition(const GameObject& o) {
    return o.LocalPosition().XY();
}
void WritePosition(GameObject& o, Vector2 v) {
    o.SetLocalPosition({v.x, v.y, o.LocalPosition().z});
}
Vector2 ReadRotation(const GameObject& o) {
    return {o.LocalRotation(), 0.0f};
}
void WriteRotation(GameObject& o, Vector2 v) {
    o.SetLocalRotation(v.x);
}
// The first fadable's opacity stands for all of them, and an object without any reads as fully
// opaque.
Vector2 ReadAlpha(const GameObject& o) {
    const auto fadables = o.GetComponents<Fadable>();
    return {fadables.empty() ? 1.0f : fadables.front()->Alpha(), 0.0f};
}
void WriteAlpha(GameObject& o, Vector2 v) {
    for (Fadable* fadable : o.GetComponents<Fadable>()) fadable->SetAlpha(v.x);
}

// Each pair works on Vector2, so the closures below fit every property; rotation and opacity use x
// alone.
std::pair<Read, Write> Accessors(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Scale:
            return {ReadScale, WriteScale};
        case AnimatedProperty::Move:
            return {ReadPosition, WritePosition};
        case AnimatedProperty::Rotate:
            return {ReadRotation, WriteRotation};
        case AnimatedProperty::Fade:
        case AnimatedProperty::Wait:
            break;
    }
    return {ReadAlpha, WriteAlpha};
}

Tween::Track UndelayedTrack(GameObject& object, const AnimationStep& step) {
    const std::pair<Read, Write> accessors = Accessors(step.property);
    const Read read = accessors.first;
    const Write write = accessors.second;
    const Ref<GameObject> ref = object;
    const std::optional<Vector2> from = step.from;
    // A fixed 'from' wins over the property's current value. Once the object is gone, the read
    // gives zero and the write does nothing.
    auto get = [ref, read, from]() -> Vector2 {
        if (from) return *from;
        return ref ? read(*ref) : Vector2{};
    };
    auto set = [ref, write](Vector2 value) {
        if (GameObject* target = ref.Get()) write(*target, value);
    };
    switch (step.property) {
        case AnimatedProperty::Scale:
        case AnimatedProperty::Move:
            return Tween::To<Vector2>(get, set, step.to, step.duration, step.ease);
        case AnimatedProperty::Rotate:
            return Tween::RotateShortest([get] { return get().x; },
                                         [set](float degrees) {
                                             set({degrees, 0.0f});
                                         },
                                         step.to.x, step.duration, step.ease);
        case AnimatedProperty::Fade:
        case AnimatedProperty::Wait:
            break;
    }
    return Tween::To<float>([get] { return get().x; },
                            [set](float alpha) {
                                set({alpha, 0.0f});
                            },
                            step.to.x, step.duration, step.ease);
}

}  // namespace

Tween::Track AnimationTrack(GameObject& object, const AnimationStep& step) {
    Tween::Track track = UndelayedTrack(object, step);
    if (step.delay <= 0.0f) return track;
    // The outer track must stay linear, because DelayedMotion turns progress back into seconds and
    // applies the step's ease itself; easing here as well would distort the delay.
    return {step.delay + step.duration, Tween::Ease::Linear,
            std::make_unique<DelayedMotion>(std::move(track.motion), step.delay, step.duration,
                                            step.ease)};
}

}  // namespace Engine
