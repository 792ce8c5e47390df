/*
 * Presses are double-buffered: they collect in pending_ between frames, become current_ before
 * Update, and are dropped after LateUpdate along with the claim. The stick is a held value outside
 * that cycle. The two mapping functions are stateless and turn key and button names into actions
 * that a caller can pass to Press.
 */
#include "platform/engine/view/navigation_input.h"

#include <algorithm>
#include <cmath>

namespace Engine {

NavigationInput::NavigationInput(World& world) {
    world.AddFrameStep(FramePhase::BeforeUpdate, [this] {
        current_ = std::move(pending_);
        // A moved-from vector has no guaranteed content, so it is cleared explicitly; otherwise
        // old presses might be repeated.
        pending_.clear();
    });
    world.AddFrameStep(FramePhase::AfterLateUpdate, [this] {
        current_.clear();
        claimed_ = false;
    });
}

void NavigationInput::Press(NavigationAction action, bool large) {
    pending_.push_back({action, large});
}

// Each axis is filtered separately and not rescaled: 0.24 gives 0, 0.25 stays 0.25 and 1.2 gives
// 1. NaN and infinity count as no deflection.
Vector2 NavigationInput::Stick() const {
    const auto axis = [](float value) {
        if (!std::isfinite(value) || std::abs(value) < kStickDeadZone) return 0.0f;
        return std::clamp(value, -1.0f, 1.0f);
    };
    return {axis(stick_.x), axis(stick_.y)};
}

bool NavigationInput::WasPressed(NavigationAction action) const {
    return std::any_of(current_.begin(), current_.end(),
                       [action](const NavigationPress& press) { return press.action == action; });
}

}  // namespace Engine

namespace Engine {

std::optional<NavigationPress> NavigationForKey(std::string_view key, bool shift, bool ctrl) {
    using enum NavigationAction;
    // Ctrl is settled first and always returns, so Ctrl with an arrow key does nothing instead of
    // moving.
    if (ctrl) {
        if (key == "z") return NavigationPress{shift ? Redo : Undo};
        if (key == "y") return NavigationPress{Redo};
        if (key == "r") return NavigationPress{Reset};
        return std::nullopt;
    }
    // Here Shift picks the opposite direction and large stays false; only the arrow keys turn
    // Shift into a large step.
    if (key == "tab") return NavigationPress{shift ? Previous : Next};
    if (key == "left") return NavigationPress{Left, shift};
    if (key == "right") return NavigationPress{Right, shift};
    if (key == "up") return NavigationPress{Up, shift};
    if (key == "down") return NavigationPress{Down, shift};
    if (key == "q" || key == "pageup") return NavigationPress{TurnCounterClockwise};
    if (key == "e" || key == "pagedown") return NavigationPress{TurnClockwise};
    if (key == "space" || key == "return" || key == "enter" || key == "keypad enter")
        return NavigationPress{Press};
    return std::nullopt;
}

// Names must match exactly, in lower case; any other name gives no action.
std::optional<NavigationAction> NavigationForPadButton(std::string_view button) {
    using enum NavigationAction;
    if (button == "a") return Press;
    if (button == "x") return TurnCounterClockwise;
    if (button == "y") return TurnClockwise;
    if (button == "leftshoulder") return Previous;
    if (button == "rightshoulder") return Next;
    if (button == "dpleft") return Left;
    if (button == "dpright") return Right;
    if (button == "dpup") return Up;
    if (button == "dpdown") return Down;
    if (button == "back") return Undo;
    if (button == "start") return Pause;
    return std::nullopt;
}

}  // namespace Engine
