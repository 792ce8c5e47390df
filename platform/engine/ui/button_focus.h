#pragma once
// Keyboard and gamepad focus on the buttons a finger could press now: those of the dialog on
// top, or of the screen when no dialog covers it. Tab / Shift+Tab go through them in reading
// order, the arrows to the nearest one that way, Enter (A on a pad) presses the focused one. A
// ring of a dark and a light band round the focused button shows it on every background. Keys
// that a scene took for itself during the frame (a level moving its pieces) are left alone.
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/view/navigation_input.h"
#include "platform/engine/world.h"

namespace Engine {

class Button;

class ButtonFocus final : public WorldService {
public:
    explicit ButtonFocus(World& world);

    [[nodiscard]] Button* Focused() const { return focused_.Get(); }
    // The buttons that can take the focus, in reading order: top to bottom, and left to right
    // along a row.
    [[nodiscard]] std::vector<Button*> Reachable() const;

    static constexpr float kRingOutset = 16.0f;  // pixels round the button
    static constexpr float kRingDark = 14.0f;    // the bands' widths
    static constexpr float kRingLight = 7.0f;

private:
    void Step();
    void Handle(NavigationAction action);
    void Focus(Button* button);
    void ShowRing();
    [[nodiscard]] Button* Nearest(const std::vector<Button*>& buttons, Vector2 direction) const;

    World& world_;
    Ref<Button> focused_;
    Ref<GameObject> ring_;
};

}  // namespace Engine
