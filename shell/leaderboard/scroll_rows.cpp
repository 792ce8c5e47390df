/*
 * Turns drags and wheel notches into one clamped scroll distance and lays the rows out from it.
 * Gestures change only scroll_; the content object moves when ArrangeChildren next places it. That
 * same pass measures the rows and the view, and these two heights limit later scrolling.
 */
#include "shell/leaderboard/scroll_rows.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/world.h"

namespace {

float HeightOf(const Engine::RectTransform& rect) {
    return rect.offsetMax.y - rect.offsetMin.y;
}

}  // namespace

// Before the first layout both heights are 0, so a scroll asked for then ends up as 0.
void ScrollRows::SetScroll(float scroll) {
    scroll_ = std::clamp(scroll, 0.0f, Furthest());
}

float ScrollRows::Along(Engine::Vector2 screenPoint) const {
    return GetWorld().Service<Engine::InterfaceLayout>().ScreenToCanvas(Owner(), screenPoint).y;
}

void ScrollRows::OnPress(const Engine::Gesture& gesture) {
    dragging_ = true;
    pressAlong_ = Along(gesture.screenPosition);
    pressScroll_ = scroll_;
}

void ScrollRows::OnTransform(const Engine::Gesture& gesture) {
    if (gesture.rotationDelta != 0.0f) {
        // A notch away from the player goes back up, as a wheel scrolls a page.
        SetScroll(scroll_ + (gesture.rotationDelta > 0.0f ? -notchDistance_ : notchDistance_));
        return;
    }
    // Measured from the press, not added up step by step, so distance dragged past either end is
    // not lost: back at the press point the scroll is pressScroll_ again.
    if (dragging_) SetScroll(pressScroll_ + Along(gesture.screenPosition) - pressAlong_);
}

void ScrollRows::ArrangeChildren(Engine::Vector2 ownSize) {
    Engine::GameObject* content = Owner().FirstChild();
    if (content == nullptr) return;
    float along = padding_;
    bool first = true;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        Engine::GameObject& row = *content->Child(i);
        if (!row.ActiveSelf() || row.IsDestroyRequested()) continue;
        Engine::RectTransform& rect = row.AddRect();
        const float height = HeightOf(rect);
        if (!first) along += spacing_;
        first = false;
        Engine::PlaceFromTopLeft(rect, {padding_, along},
                                 {std::max(0.0f, ownSize.x - 2.0f * padding_), height});
        along += height;
    }
    // With spacing 10, padding 14 and two rows of 100, the rows start at 14 and 124 and this is
    // 224 + 14 = 238; a view of 200 then scrolls by at most 38. Both heights must be set before
    // the clamp, which reads them through Furthest.
    rowsHeight_ = along + padding_;
    viewHeight_ = ownSize.y;
    // Rows taken away leave no gap below the last one.
    scroll_ = std::clamp(scroll_, 0.0f, Furthest());
    Engine::PlaceFromTopLeft(content->AddRect(), {0.0f, -scroll_},
                             {ownSize.x, std::max(rowsHeight_, ownSize.y)});
}
