/*
 * Turns a JSON resource into an AnimationController. LoadAnimationController fetches the document,
 * then ReadAnimations fills the step lists through ReadStep, and ReadTriggers links trigger names
 * to the animations just read. Each reader appends what it refuses to one shared problem list and
 * carries on, so a single warning at the end covers the whole file.
 */
#include "platform/engine/rendering/animation_controller.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/settings.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

constexpr std::array<std::pair<std::string_view, Tween::Ease>, 10> kEases{{
    {"Linear", Tween::Ease::Linear},
    {"InQuad", Tween::Ease::InQuad},
    {"OutQuad", Tween::Ease::OutQuad},
    {"InOutQuad", Tween::Ease::InOutQuad},
    {"InBack", Tween::Ease::InBack},
    {"OutBack", Tween::Ease::OutBack},
    {"InOutBack", Tween::Ease::InOutBack},
    {"InElastic", Tween::Ease::InElastic},
    {"OutElastic", Tween::Ease::OutElastic},
    {"InOutElastic", Tween::Ease::InOutElastic},
}};

// The order decides which property wins when an entry names several: one with both "scale" and
// "fade" is read as a scale, because ReadStep takes the first match.
constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 5> kProperties{{
    {"scale", AnimatedProperty::Scale},
    {"move", AnimatedProperty::Move},
    {"rotate", AnimatedProperty::Rotate},
    {"fade", AnimatedProperty::Fade},
    {"wait", AnimatedProperty::Wait},
}};

bool IsVectorProperty(AnimatedProperty property) {
    return property == AnimatedProperty::Scale || property == AnimatedProperty::Move;
}

// Single numbers travel in x with y 0, so "fade": 0.5 becomes {0.5, 0} and all properties share
// one value type.
std::optional<Vector2> ReadValue(const Json& value, AnimatedProperty property) {
    if (IsVectorProperty(property)) {
        if (!IsNumberList(value, 2, 2)) return std::nullopt;
        return Vector2{value[0].get<float>(), value[1].get<float>()};
    }
    float number = 0.0f;
    if (!JsonValue<float>::Read(value, number)) return std::nullopt;
    return Vector2{number, 0.0f};
}

// A missing field counts as 0 seconds, while a negative or non-numeric one gives none, so the
// caller can tell an omitted field from a wrong one.
std::optional<float> ReadSeconds(const Json& step, const char* key) {
    if (!step.contains(key)) return 0.0f;
    float seconds = 0.0f;
    if (!JsonValue<float>::Read(step[key], seconds) || seconds < 0.0f) return std::nullopt;
    return seconds;
}

// The reason the step does not fit, or none when it was read.
std::optional<std::string> ReadStep(const Json& entry, AnimationStep& step) {
    if (!entry.is_object()) return "a step is not an object";
    const auto* property =
        std::find_if(kProperties.begin(), kProperties.end(),
                     [&](const auto& known) { return entry.contains(known.first); });
    if (property == kProperties.end())
        return "a step names none of scale, move, rotate, fade, wait";
    step.property = property->second;
    const auto to = ReadValue(entry[property->first], step.property);
    if (!to) return std::string("the value of '") + std::string(property->first) + "' does not fit";
    step.to = *to;
    if (entry.contains("from")) {
        step.from = ReadValue(entry["from"], step.property);
        // A wait has no start value, so even a well-formed 'from' is refused there.
        if (!step.from || step.property == AnimatedProperty::Wait) return "'from' does not fit";
    }
    const auto duration = ReadSeconds(entry, "duration");
    const auto delay = ReadSeconds(entry, "delay");
    if (!duration || !delay) return "'duration' and 'delay' must be seconds";
    // The length of a wait is its own value: { "wait": 0.5 } lasts 0.5 seconds whatever 'duration'
    // says. A malformed 'duration' has already refused the step by then.
    step.duration = step.property == AnimatedProperty::Wait ? step.to.x : *duration;
    step.delay = *delay;
    if (entry.contains("ease")) {
        const Json& name = entry["ease"];
        const auto* ease = std::find_if(kEases.begin(), kEases.end(), [&](const auto& known) {
            // The type test comes first, so a name that is not a string matches nothing and ends
            // up in the message below, where dump() can print any JSON type.
            return name.is_string() && name == known.first;
        });
        if (ease == kEases.end()) return "unknown ease " + name.dump();
        step.ease = ease->second;
    }
    if (entry.contains("join")) {
        if (!entry["join"].is_boolean()) return "'join' must be true or false";
        step.join = entry["join"].get<bool>();
    }
    return std::nullopt;
}

// A step that does not fit is dropped alone and its neighbours stay. A following step marked
// 'join' then joins whichever step is left before it.
void ReadAnimations(const Json& animations, AnimationController& controller,
                    std::vector<std::string>& problems) {
    if (!animations.is_object()) {
        problems.emplace_back("'animations' is not an object");
        return;
    }
    for (const auto& [name, steps] : animations.items()) {
        if (!steps.is_array()) {
            problems.push_back("animation '" + name + "' is not a list of steps");
            continue;
        }
        // Creates the entry before any step is read, so an animation whose steps were all refused
        // still exists, with an empty list, and a trigger may name it. A value that is not a list
        // gets no entry.
        auto& read = controller.animations[name];
        for (const Json& entry : steps) {
            AnimationStep step;
            if (auto problem = ReadStep(entry, step))
                problems.push_back("animation '" + name + "': " + *problem);
            else
                read.push_back(step);
        }
    }
}

void ReadTriggers(const Json& triggers, AnimationController& controller,
                  std::vector<std::string>& problems) {
    if (!triggers.is_object()) {
        problems.emplace_back("'triggers' is not an object");
        return;
    }
    for (const auto& [trigger, animation] : triggers.items()) {
        // Checks against what was loaded, not against the raw document, so a trigger for an
        // animation refused above is reported as well.
        if (animation.is_string() && controller.animations.contains(animation.get<std::string>()))
            controller.triggers[trigger] = animation.get<std::string>();
        else
            problems.push_back("trigger '" + trigger + "' names no animation of the file");
    }
}

}  // namespace

std::optional<AnimationController> LoadAnimationController(Resources& resources,
                                                           std::string_view name) {
    const Json* document = resources.Json(name);
    if (document == nullptr || !document->is_object()) {
        Log().warn("Animations '{}': missing or not a JSON object", name);
        return std::nullopt;
    }
    AnimationController controller;
    std::vector<std::string> problems;
    // Both sections are optional: a document with neither gives an empty controller and no
    // warning.
    if (document->contains("animations"))
        ReadAnimations((*document)["animations"], controller, problems);
    // Must come after ReadAnimations; with the animations still empty, every trigger would be
    // refused.
    if (document->contains("triggers")) ReadTriggers((*document)["triggers"], controller, problems);
    if (!problems.empty()) Log().warn("Animations '{}': {}", name, fmt::join(problems, "; "));
    return controller;
}

}  // namespace Engine
