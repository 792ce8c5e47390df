/*
 * Moves a focus among the buttons by navigation input and draws a ring around the focused one.
 * After each update, Step hands the presses to Handle, which picks a new button from the Reachable
 * list or clicks the current one, and then ShowRing brings the ring into line with the focus. The
 * list is rebuilt for each press that needs it, so buttons that were covered, moved or disabled in
 * the meantime drop out.
 */
#include "platform/engine/ui/button_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/view/gesture_system.h"

namespace Engine {

namespace {

constexpr Color kDark{0.05f, 0.05f, 0.1f, 0.9f};
constexpr Color kLight{1.0f, 0.95f, 0.4f, 1.0f};

Vector2 Centre(const Rect& rect) {
    return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
}

// A frame of four bands inside its parent's rectangle, `outset` pixels beyond it.
void AddFrame(World& world, GameObject& parent, float outset, float width, Color color) {
    struct Band {
        Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    // The anchors stretch each band along one side and the offsets give its thickness. With outset
    // 4 and width 2, the left band runs from 4 to 2 pixels outside the left edge and reaches 4
    // pixels past both ends, so the corners are filled.
    const Band bands[] = {
        {{0, 0}, {0, 1}, {-outset, -outset}, {-outset + width, outset}},  // left
        {{1, 0}, {1, 1}, {outset - width, -outset}, {outset, outset}},    // right
        {{0, 0}, {1, 0}, {-outset, -outset}, {outset, -outset + width}},  // bottom
        {{0, 1}, {1, 1}, {-outset, outset - width}, {outset, outset}},    // top
    };
    for (const Band& band : bands) {
        GameObject& edge = world.CreateObject("Band", &parent);
        RectTransform& rect = edge.AddRect();
        rect.anchorMin = band.anchorMin;
        rect.anchorMax = band.anchorMax;
        rect.offsetMin = band.offsetMin;
        rect.offsetMax = band.offsetMax;
        auto& image = edge.AddComponent<Image>();
        image.SetColor(color);
        // The ring is decoration and must not take the presses meant for what it surrounds.
        image.SetRaycastTarget(false);
    }
}

}  // namespace

// The step captures this object, so it must stay alive for as long as the world runs its frame
// steps.
ButtonFocus::ButtonFocus(World& world) : world_(world) {
    world_.AddFrameStep(FramePhase::AfterUpdate, [this] { Step(); });
}

// Lists the buttons that can be focused, in reading order: top to bottom, then left to right
// within a row. Next and Previous follow this order.
std::vector<Button*> ButtonFocus::Reachable() const {
    auto& layout = world_.Service<InterfaceLayout>();
    auto& gestures = world_.Service<GestureSystem>();
    const float width = static_cast<float>(world_.GetScreen().Width());
    const float height = static_cast<float>(world_.GetScreen().Height());
    struct Found {
        Button* button;
        Rect rect;
    };
    std::vector<Found> found;
    for (Button* button : world_.FindComponents<Button>()) {
        if (!button->IsInteractable()) continue;
        const auto rect = layout.ScreenRectOf(button->Owner());
        if (!rect || rect->width <= 0.0f || rect->height <= 0.0f) continue;
        const Vector2 centre = Centre(*rect);
        // The middle is what counts: a button partly off the screen stays in while its centre is
        // on it.
        if (centre.x < 0.0f || centre.y < 0.0f || centre.x > width || centre.y > height) continue;
        // What a finger on its middle would press: a button under a dialog is out of reach.
        if (gestures.TargetAt(centre) != &button->Owner()) continue;
        found.push_back({button, *rect});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        const Vector2 p = Centre(a.rect);
        const Vector2 q = Centre(b.rect);
        // Two buttons share a row when their centres differ by less than half the smaller height.
        // With heights 40 and 60 the limit is 20, so centres 15 apart are ordered by x and centres
        // 25 apart by y.
        const float row = std::min(a.rect.height, b.rect.height) / 2.0f;
        if (std::abs(p.y - q.y) >= row) return p.y < q.y;
        return p.x < q.x;
    });
    std::vector<Button*> buttons;
    for (const Found& each : found) buttons.push_back(each.button);
    return buttons;
}

void ButtonFocus::Step() {
    auto& input = world_.Service<NavigationInput>();
    // Claimed input moves nothing here, but the ring is still updated.
    if (!input.Claimed())
        for (const NavigationPress& press : input.Pressed()) Handle(press.action);
    ShowRing();
}

void ButtonFocus::Handle(NavigationAction action) {
    const bool directional = action == NavigationAction::Left ||
                             action == NavigationAction::Right || action == NavigationAction::Up ||
                             action == NavigationAction::Down;
    if (action == NavigationAction::Press) {
        Button* button = focused_.Get();
        if (button == nullptr) return;
        // The button may have become covered or disabled since it got the focus, so it is checked
        // again before the click. The click goes straight to the listeners, without the pressed
        // tint or the enclosing view's OnTap.
        const std::vector<Button*> buttons = Reachable();
        if (std::find(buttons.begin(), buttons.end(), button) != buttons.end())
            button->OnClick().Invoke();
        return;
    }
    if (action != NavigationAction::Next && action != NavigationAction::Previous && !directional)
        return;
    const std::vector<Button*> buttons = Reachable();
    if (buttons.empty()) {
        Focus(nullptr);
        return;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), focused_.Get());
    const auto count = static_cast<long>(buttons.size());
    // Without a focus, or with one that is no longer reachable, the first key only enters the
    // list: Previous at its end, the other keys at its start.
    if (at == buttons.end()) {
        Focus(action == NavigationAction::Previous ? buttons.back() : buttons.front());
        return;
    }
    if (!directional) {
        const long step = action == NavigationAction::Next ? 1 : -1;
        // Adding count keeps the remainder from going negative: with 3 buttons, Previous from
        // index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
        Focus(buttons[static_cast<std::size_t>(((at - buttons.begin()) + step + count) % count)]);
        return;
    }
    const Vector2 direction = action == NavigationAction::Left    ? Vector2{-1.0f, 0.0f}
                              : action == NavigationAction::Right ? Vector2{1.0f, 0.0f}
                              : action == NavigationAction::Up    ? Vector2{0.0f, -1.0f}
                                                                  : Vector2{0.0f, 1.0f};
    // With nothing in that direction the focus stays where it is.
    if (Button* next = Nearest(buttons, direction)) Focus(next);
}

// The nearest button whose middle lies that way (window pixels, y down), within a wide cone;
// sideways distance counts double.
Button* ButtonFocus::Nearest(const std::vector<Button*>& buttons, Vector2 direction) const {
    // The focus must be set here; Handle ensures this by finding it in the list first.
    auto& layout = world_.Service<InterfaceLayout>();
    const auto from = layout.ScreenRectOf(focused_->Owner());
    if (!from) return nullptr;
    const Vector2 origin = Centre(*from);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* button : buttons) {
        if (button == focused_.Get()) continue;
        const auto rect = layout.ScreenRectOf(button->Owner());
        if (!rect) continue;
        const Vector2 offset = Centre(*rect) - origin;
        const float along = offset.x * direction.x + offset.y * direction.y;
        const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
        // Going right, an offset of (100, 50) has along 100 and across 50 and scores 200. An
        // offset of (40, 90) is left out, since 90 exceeds twice 40.
        if (along <= 0.0f || across > 2.0f * along) continue;
        const float score = along + 2.0f * across;
        // On equal scores the earlier button in reading order wins.
        if (score < bestScore) {
            bestScore = score;
            best = button;
        }
    }
    return best;
}

void ButtonFocus::Focus(Button* button) {
    focused_ = button;
}

// One ring is built on first need and then moved from button to button. A focused button that is
// inactive hides the ring but keeps the focus, so the ring returns with it.
void ButtonFocus::ShowRing() {
    Button* button = focused_.Get();
    if (button == nullptr || !button->IsActiveAndEnabled()) {
        if (ring_) ring_->SetActive(false);
        return;
    }
    if (!ring_) {
        GameObject& ring = world_.CreateObject("ButtonFocusRing", &button->Owner());
        RectTransform& rect = ring.AddRect();
        // Full anchors and zero offsets make the ring's rectangle equal to the button's, so the
        // bands follow its size.
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.offsetMin = {0.0f, 0.0f};
        rect.offsetMax = {0.0f, 0.0f};
        AddFrame(world_, ring, kRingOutset, kRingDark, kDark);
        // Half the difference in width centres the light band in the dark one: with widths 6 and 2
        // it starts 2 pixels further in, leaving 2 dark pixels on either side.
        AddFrame(world_, ring, kRingOutset - (kRingDark - kRingLight) / 2.0f, kRingLight, kLight);
        ring_ = &ring;
    }
    if (ring_->Parent() != &button->Owner()) ring_->SetParent(&button->Owner(), false);
    // Repeated on every step, so children added to the button later do not end up after the ring.
    ring_->SetAsLastSibling();
    ring_->SetActive(true);
}

}  // namespace Engine
