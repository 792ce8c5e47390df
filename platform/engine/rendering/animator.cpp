/*
 * Turns a named animation into one tween sequence and hands it to the world's tween service,
 * keeping just the id that comes back. The controller is loaded when the object awakes or its name
 * changes, and a trigger is looked up to an animation name that takes the same Play path. Stop
 * kills by the kept id.
 */
#include "platform/engine/rendering/animator.h"

#include "platform/engine/animation/tweens.h"
#include "platform/engine/log.h"
#include "platform/engine/rendering/animation_track.h"

namespace Engine {

void Animator::Awake() {
    Load();
}

void Animator::Load() {
    // Without a controller name nothing is loaded, so Play then warns and returns false.
    loaded_ = controller_.empty() ? std::nullopt
                                  : LoadAnimationController(GetWorld().GetResources(), controller_);
}

void Animator::SetController(std::string name) {
    Stop();
    controller_ = std::move(name);
    Load();
}

void Animator::SetTrigger(std::string_view trigger) {
    if (loaded_) {
        if (const auto bound = loaded_->triggers.find(trigger); bound != loaded_->triggers.end()) {
            Play(bound->second);
            return;
        }
    }
    Log().warn("Animator on '{}': no trigger '{}' in '{}'", Owner().Name(), trigger, controller_);
}

bool Animator::HasAnimation(std::string_view animation) const {
    return loaded_ && loaded_->animations.contains(animation);
}

bool Animator::Play(std::string_view animation) {
    if (!HasAnimation(animation)) {
        Log().warn("Animator on '{}': no animation '{}' in '{}'", Owner().Name(), animation,
                   controller_);
        return false;
    }
    // Comes after the check, so an unknown name leaves the running animation alone.
    Stop();
    Tween::Sequence sequence(TweenTarget(Owner()));
    for (const AnimationStep& step : loaded_->animations.find(animation)->second) {
        // A wait has no track: a delay of 0.2 and a duration of 0.5 become one interval of 0.7.
        if (step.property == AnimatedProperty::Wait)
            sequence.AppendInterval(step.delay + step.duration);
        else if (step.join)
            sequence.Join(AnimationTrack(Owner(), step));
        else
            sequence.Append(AnimationTrack(Owner(), step));
    }
    playing_ = GetWorld().Service<Tweens>().Play(
        std::move(sequence), unscaledTime_ ? TweenTime::Unscaled : TweenTime::Game);
    return true;
}

void Animator::Stop() {
    if (playing_ != Tween::TweenId::None) GetWorld().Service<Tweens>().Kill(playing_);
    playing_ = Tween::TweenId::None;
}

bool Animator::IsPlaying() const {
    // The id is kept when a sequence ends by itself, so the service has to be asked too.
    return playing_ != Tween::TweenId::None && GetWorld().Service<Tweens>().IsPlaying(playing_);
}

}  // namespace Engine
