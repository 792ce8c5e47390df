/*
 * Keeps the content's offset along the pages in scroll_ and turns it into rectangles when
 * ArrangeChildren runs. Drags, snaps and jumps change that number, while page_ holds the page
 * shown or headed for, so the two can disagree during a drag or a snap. A drag passes through
 * OnPress, OnTransform and OnTransformCompleted, then SnapTo, which GoToPage and wheel turns
 * share. Offsets depend on viewSize_, so it must be filled before a page is turned into a scroll.
 */
#include "platform/engine/ui/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/world.h"

namespace Engine {

GameObject* ScrollSnap::Content() const {
    if (GameObject* content = content_.Get()) return content;
    return Owner().FirstChild();
}

// Counts by the same test that ArrangeChildren uses to place pages, so index times page length
// matches a page's position. Change both together.
int ScrollSnap::PageCount() const {
    const GameObject* content = Content();
    if (content == nullptr) return 0;
    int count = 0;
    for (std::size_t i = 0; i < content->ChildCount(); ++i)
        count +=
            content->Child(i)->ActiveSelf() && !content->Child(i)->IsDestroyRequested() ? 1 : 0;
    return count;
}

// Does nothing when there is no content object and no first child to stand in for it.
void ScrollSnap::AddPage(GameObject& page) {
    if (GameObject* content = Content()) page.SetParent(content, false);
}

float ScrollSnap::PageLength() const {
    return direction_ == ScrollDirection::Horizontal ? viewSize_.x : viewSize_.y;
}

float ScrollSnap::ScrollPosition() const {
    return PageLength() > 0.0f ? scroll_ / PageLength() : 0.0f;
}

void ScrollSnap::Start() {
    if (const auto rect = GetWorld().Service<InterfaceLayout>().CanvasRectOf(Owner()))
        viewSize_ = {rect->width, rect->height};
    // The inner max keeps the upper bound at 0 for an empty view, since std::clamp needs its
    // bounds in order. Setting page_ directly means the starting page raises no page-changed
    // event.
    page_ = std::clamp(startingPage_, 0, std::max(0, PageCount() - 1));
    SetScroll(static_cast<float>(page_) * PageLength());
}

void ScrollSnap::ArrangeChildren(Vector2 ownSize) {
    if (ownSize.x != viewSize_.x || ownSize.y != viewSize_.y) {
        viewSize_ = ownSize;
        // A resize moves the offset with the page: on page 2, a width going from 800 to 1000 takes
        // the scroll from 1600 to 2000. A drag or running snap keeps its own offset.
        if (!dragging_ && snap_ == Tween::TweenId::None)
            scroll_ = static_cast<float>(page_) * PageLength();
    }
    GameObject* content = Content();
    if (content == nullptr) return;
    const bool horizontal = direction_ == ScrollDirection::Horizontal;
    // The content covers the view, moved by the scroll; the pages follow one another in it.
    PlaceFromTopLeft(content->AddRect(),
                     horizontal ? Vector2{-scroll_, 0.0f} : Vector2{0.0f, -scroll_}, ownSize);
    float along = 0.0f;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        GameObject& page = *content->Child(i);
        // Skipped children take no room, so the next page closes the gap.
        if (!page.ActiveSelf() || page.IsDestroyRequested()) continue;
        PlaceFromTopLeft(page.AddRect(), horizontal ? Vector2{along, 0.0f} : Vector2{0.0f, along},
                         ownSize);
        along += horizontal ? ownSize.x : ownSize.y;
    }
}

float ScrollSnap::Along(Vector2 screenPoint) const {
    const Vector2 point =
        GetWorld().Service<InterfaceLayout>().ScreenToCanvas(Owner(), screenPoint);
    // Dragging left shows the next page of a row, dragging up the next page of a stack.
    return direction_ == ScrollDirection::Horizontal ? -point.x : point.y;
}

void ScrollSnap::SetScroll(float scroll) {
    const float last = static_cast<float>(std::max(0, PageCount() - 1)) * PageLength();
    scroll_ = std::clamp(scroll, 0.0f, last);
}

void ScrollSnap::OnPress(const Gesture& gesture) {
    StopSnap();
    dragging_ = true;
    pressAlong_ = Along(gesture.screenPosition);
    // A press may interrupt a snap, so the drag starts from the current offset, not from the
    // page's resting place.
    pressScroll_ = scroll_;
    pressTime_ = GetWorld().Clock().UnscaledTime();
}

void ScrollSnap::OnTransform(const Gesture& gesture) {
    if (!dragging_) {
        Turn(gesture.rotationDelta);
        return;
    }
    // Only the change since the press counts: in a row, a pointer going from canvas x 100 to 40
    // raises Along by 60, so a scroll of 800 becomes 860.
    if (gesture.rotationDelta == 0.0f)
        SetScroll(pressScroll_ + Along(gesture.screenPosition) - pressAlong_);
}

void ScrollSnap::OnTransformCompleted(const Gesture& /*gesture*/) {
    if (!dragging_) return;
    dragging_ = false;
    const float length = PageLength();
    if (length <= 0.0f) return;
    const int from = static_cast<int>(std::lround(pressScroll_ / length));
    const float moved = scroll_ - pressScroll_;
    int target = static_cast<int>(std::lround(scroll_ / length));
    const bool quick = GetWorld().Clock().UnscaledTime() - pressTime_ <= fastSwipeSeconds_;
    // A short flick would otherwise round back to its own page. With 800-unit pages, 800 to 880
    // rounds to page 1 again, but 80 exceeds the default distance of 50, so a quick release goes
    // to page 2.
    if (target == from && quick && std::abs(moved) > fastSwipeDistance_)
        target = from + (moved > 0.0f ? 1 : -1);
    SnapTo(target, true);
}

void ScrollSnap::Turn(float rotationDelta) {
    // A notch away from the player (positive) goes back a page, as a wheel scrolls up.
    if (rotationDelta != 0.0f) SnapTo(page_ + (rotationDelta > 0.0f ? -1 : 1), true);
}

void ScrollSnap::GoToPage(int index, bool animated) {
    // Ends the drag too, so its later release returns early and cannot snap elsewhere.
    dragging_ = false;
    SnapTo(index, animated);
}

void ScrollSnap::SnapTo(int page, bool animated) {
    // Stops the old tween first, so two never write scroll_ at once.
    StopSnap();
    const int before = page_;
    page_ = std::clamp(page, 0, std::max(0, PageCount() - 1));
    const float end = static_cast<float>(page_) * PageLength();
    if (!animated || snapSeconds_ <= 0.0f) {
        scroll_ = end;
    } else {
        Ref<ScrollSnap> self = *this;
        Tween::Track track = Tween::To<float>([self] { return self ? self->scroll_ : 0.0f; },
                                              [self](float value) {
                                                  if (self) self->scroll_ = value;
                                              },
                                              end, snapSeconds_, Tween::Ease::OutQuad);
        snap_ = GetWorld().Service<Tweens>().Play(
            Tween::Sequence(TweenTarget(Owner())).Append(std::move(track)).OnComplete([self] {
                if (self) self->snap_ = Tween::TweenId::None;
            }),
            TweenTime::Unscaled);
    }
    // Fires as the snap begins, not when it arrives; snapping back to the same page fires nothing.
    if (page_ != before) onPageChanged_.Invoke(page_);
}

void ScrollSnap::StopSnap() {
    if (snap_ == Tween::TweenId::None) return;
    GetWorld().Service<Tweens>().Kill(snap_);
    snap_ = Tween::TweenId::None;
}

}  // namespace Engine
