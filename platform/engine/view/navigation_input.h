#pragma once
// Keyboard and gamepad play: the window's keys and pad buttons, each turned into one of a few
// actions that the scene reads during the next frame (as the back key is read), and the pad's
// stick, held until it moves again. What an action does is the scene's business.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/world.h"

namespace Engine {

enum class NavigationAction {
    Next,      // Tab, a shoulder button
    Previous,  // Shift+Tab, the other shoulder button
    Left,
    Right,
    Up,
    Down,
    TurnCounterClockwise,  // Q, Page Up, X
    TurnClockwise,         // E, Page Down, Y
    Press,                 // Enter, Space, A
    Undo,                  // Ctrl+Z, the view button
    Redo,                  // Ctrl+Shift+Z, Ctrl+Y
    Reset,                 // Ctrl+R
    Pause,                 // Start
};

struct NavigationPress {
    NavigationAction action;
    bool large = false;  // Shift held: a large step
};

class NavigationInput final : public WorldService {
public:
    explicit NavigationInput(World& world);

    // Arrives between frames; read during the next one.
    void Press(NavigationAction action, bool large = false);
    // The stick's deflection, -1..1 per axis, y up; a small deflection counts as none.
    void SetStick(Vector2 deflection) { stick_ = deflection; }
    void SetStickX(float x) { stick_.x = x; }
    void SetStickY(float y) { stick_.y = y; }

    [[nodiscard]] const std::vector<NavigationPress>& Pressed() const { return current_; }
    [[nodiscard]] bool WasPressed(NavigationAction action) const;
    [[nodiscard]] Vector2 Stick() const;
    // A scene that acted on this frame's presses says so, and the buttons leave them alone.
    void Claim() { claimed_ = true; }
    [[nodiscard]] bool Claimed() const { return claimed_; }

    static constexpr float kStickDeadZone = 0.25f;

private:
    std::vector<NavigationPress> pending_;
    std::vector<NavigationPress> current_;
    Vector2 stick_;
    bool claimed_ = false;
};

}  // namespace Engine

namespace Engine {

// The action of a key by its lower-case name ("tab", "left", "pageup", "space", "return", "z",
// …) with the modifiers held; none for a key that plays no part.
[[nodiscard]] std::optional<NavigationPress> NavigationForKey(std::string_view key, bool shift,
                                                              bool ctrl);
// The action of a gamepad button by its name ("a", "b", "x", "y", "leftshoulder", "dpup", …);
// none for B (the back key) and the buttons that play no part.
[[nodiscard]] std::optional<NavigationAction> NavigationForPadButton(std::string_view button);

}  // namespace Engine
