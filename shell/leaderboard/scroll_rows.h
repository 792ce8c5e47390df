#pragma once
// A tall list seen through its object's rectangle (add a RectMask to hide what lies outside):
// the children of its first child are rows stacked from the top, each as tall as its own
// rectangle and as wide as the view less the padding. A drag moves the rows up and down, a
// wheel notch by NotchDistance units; they never leave a gap at the top or, once they are
// taller than the view, at the bottom.
#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/layout_controller.h"
#include "platform/engine/view/gesture_receiver.h"

class ScrollRows final : public Engine::Component,
                         public Engine::GestureReceiver,
                         public Engine::LayoutController {
public:
    static void DeclareSettings(Engine::Settings<ScrollRows>& s) {
        s.Field("Spacing", &ScrollRows::spacing_)
            .Field("Padding", &ScrollRows::padding_)
            .Field("NotchDistance", &ScrollRows::notchDistance_);
    }

    // Reference units the rows are moved up by.
    [[nodiscard]] float Scroll() const { return scroll_; }
    void SetScroll(float scroll);

    void OnPress(const Engine::Gesture& gesture) override;
    void OnTransform(const Engine::Gesture& gesture) override;
    void OnTransformCompleted(const Engine::Gesture& /*gesture*/) override { dragging_ = false; }
    void OnTap(const Engine::Gesture& /*gesture*/) override { dragging_ = false; }
    void ArrangeChildren(Engine::Vector2 ownSize) override;

private:
    [[nodiscard]] float Along(Engine::Vector2 screenPoint) const;
    [[nodiscard]] float Furthest() const {
        return rowsHeight_ > viewHeight_ ? rowsHeight_ - viewHeight_ : 0.0f;
    }

    float spacing_ = 10.0f;
    float padding_ = 14.0f;
    float notchDistance_ = 120.0f;

    float scroll_ = 0.0f;
    float rowsHeight_ = 0.0f;  // as last laid out
    float viewHeight_ = 0.0f;
    bool dragging_ = false;
    float pressAlong_ = 0.0f;
    float pressScroll_ = 0.0f;
};
