#pragma once
// Named animations of one scene object and the triggers that start them, read from a JSON
// resource ("Animations/<name>"):
//
//   { "triggers":   { "Unlock": "Pop" },
//     "animations": { "Pop": [
//         { "scale": [0, 0], "duration": 0 },
//         { "scale": [1.2, 1.2], "duration": 0.2, "ease": "OutBack" },
//         { "scale": [1, 1], "duration": 0.1 },
//         { "fade": 0.5, "from": 1, "duration": 0.3, "delay": 0.1, "join": true },
//         { "wait": 0.5 },
//         { "rotate": 90, "duration": 0.25 } ] } }
//
// An animation is a list of steps played one after another. A step changes one property of
// the object towards its value: "scale" [x, y] and "move" [x, y] (local scale and position),
// "rotate" (local degrees, counter-clockwise, the shortest way) or "fade" (the opacity of every
// fadable component of the object); or it waits "wait" seconds. Optional fields: "duration"
// (seconds, default 0), "ease" (Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutBack,
// InElastic, OutElastic, InOutElastic; default Linear), "delay" (seconds before the step
// starts), "from" (the start value; by default the value the property has when the step
// starts) and "join" (true: the step starts with the step before it instead of after it).
// A file or entry that does not fit is reported in one warning naming the file; the steps
// and triggers that fit are kept.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/tween/ease.h"

namespace Engine {

class Resources;

enum class AnimatedProperty { Scale, Move, Rotate, Fade, Wait };

struct AnimationStep {
    AnimatedProperty property = AnimatedProperty::Wait;
    Vector2 to;  // rotate, fade and wait use x only
    std::optional<Vector2> from;
    float duration = 0.0f;
    float delay = 0.0f;
    Tween::Ease ease = Tween::Ease::Linear;
    bool join = false;
};

struct AnimationController {
    std::map<std::string, std::vector<AnimationStep>, std::less<>> animations;
    std::map<std::string, std::string, std::less<>> triggers;  // trigger name → animation name
};

// None when the resource is missing or not an object (with a warning).
[[nodiscard]] std::optional<AnimationController> LoadAnimationController(Resources& resources,
                                                                         std::string_view name);

}  // namespace Engine
