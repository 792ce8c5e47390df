#pragma once
// A paged view: the children of its content object are pages of the view's own size, side
// by side (horizontal: left to right) or stacked (vertical: top to bottom), and the view
// shows one at a time (add a RectMask to hide the neighbours). A drag moves the content;
// the release snaps to the nearest page, or to the neighbour in the drag's direction when
// the drag was a quick swipe (shorter than FastSwipeSeconds and longer than
// FastSwipeDistance reference units). A wheel notch turns one page.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/event.h"
#include "platform/engine/ui/layout_controller.h"
#include "platform/engine/view/gesture_receiver.h"
#include "platform/tween/tweener.h"

namespace Engine {

enum class ScrollDirection { Horizontal, Vertical };

class ScrollSnap : public Component, public GestureReceiver, public LayoutController {
public:
    ScrollSnap() = default;

    // A template, so that the fixed-direction views below declare the same settings.
    template <class T>
    static void DeclareSettings(Settings<T>& s) {
        s.Field("Direction", &T::direction_)
            .Field("Content", &T::content_)
            .Field("StartingPage", &T::startingPage_)
            .Field("SnapSeconds", &T::snapSeconds_)
            .Field("FastSwipeSeconds", &T::fastSwipeSeconds_)
            .Field("FastSwipeDistance", &T::fastSwipeDistance_);
    }

    void SetDirection(ScrollDirection direction) { direction_ = direction; }
    // The object whose children are the pages; by default the view's first child.
    void SetContent(GameObject* content) { content_ = content; }
    [[nodiscard]] GameObject* Content() const;

    // Makes the object the last page (keeping its local settings).
    void AddPage(GameObject& page);
    [[nodiscard]] int PageCount() const;
    // The page shown, or being snapped to.
    [[nodiscard]] int CurrentPage() const { return page_; }
    // Clamped to the pages.
    void GoToPage(int index, bool animated);
    // How far the content is scrolled, in pages (1.5: half-way between the second and third).
    [[nodiscard]] float ScrollPosition() const;

    // With the new page, once per change.
    [[nodiscard]] Event<int>& OnPageChanged() { return onPageChanged_; }

    void OnPress(const Gesture& gesture) override;
    void OnTransform(const Gesture& gesture) override;
    void OnTransformCompleted(const Gesture& gesture) override;
    void OnTap(const Gesture& /*gesture*/) override { dragging_ = false; }
    void ArrangeChildren(Vector2 ownSize) override;

protected:
    void Start() override;
    void OnDestroy() override { StopSnap(); }

private:
    [[nodiscard]] float Along(Vector2 screenPoint) const;
    [[nodiscard]] float PageLength() const;
    void SetScroll(float scroll);
    void SnapTo(int page, bool animated);
    void StopSnap();
    void Turn(float rotationDelta);

    ScrollDirection direction_ = ScrollDirection::Horizontal;
    Ref<GameObject> content_;
    int startingPage_ = 0;
    float snapSeconds_ = 0.25f;
    float fastSwipeSeconds_ = 0.3f;
    float fastSwipeDistance_ = 50.0f;

    Event<int> onPageChanged_;
    Vector2 viewSize_;     // as last laid out
    float scroll_ = 0.0f;  // reference units along the pages
    int page_ = 0;
    bool dragging_ = false;
    float pressAlong_ = 0.0f;
    float pressScroll_ = 0.0f;
    double pressTime_ = 0.0;
    Tween::TweenId snap_ = Tween::TweenId::None;
};

class HorizontalScrollSnap : public ScrollSnap {
public:
    HorizontalScrollSnap() { SetDirection(ScrollDirection::Horizontal); }
};

class VerticalScrollSnap : public ScrollSnap {
public:
    VerticalScrollSnap() { SetDirection(ScrollDirection::Vertical); }
};

}  // namespace Engine
