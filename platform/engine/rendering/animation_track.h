#pragma once
// The tween track of one animation step on an object (see animation_controller.h). The track
// refers to the object weakly, so a step of a destroyed object sets nothing.
#include "platform/engine/game_object.h"
#include "platform/engine/rendering/animation_controller.h"
#include "platform/tween/track.h"

namespace Engine {

// Not for waits, which are intervals of the sequence.
[[nodiscard]] Tween::Track AnimationTrack(GameObject& object, const AnimationStep& step);

}  // namespace Engine
