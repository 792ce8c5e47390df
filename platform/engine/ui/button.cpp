/*
 * Keeps a pressed flag from the gestures it receives and turns it, with the interactable state,
 * into a tint that LateUpdate refreshes. Presses, drags and taps are also passed to the nearest
 * scrolling view above, so that view can follow a gesture that began on the button.
 */
#include "platform/engine/ui/button.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ui/button_focus.h"
#include "platform/engine/ui/layout_controller.h"

namespace Engine {

void Button::SetColors(Color normal, Color pressed, Color disabled) {
    normalColor_ = normal;
    pressedColor_ = pressed;
    disabledColor_ = disabled;
    ShowState();
}

void Button::SetNormalColor(Color normal) {
    normalColor_ = normal;
    ShowState();
}

void Button::Start() {
    (void)GetWorld().Service<ButtonFocus>();  // the keys reach the buttons
    // A graphic set earlier, by the scene file or by code, is kept.
    if (!targetGraphic_) targetGraphic_ = Owner().GetComponent<Graphic>();
    ShowState();
}

// Clears the press so that a button disabled while held does not come back pressed.
void Button::OnDisable() {
    pressed_ = false;
    ShowState();
}

// A scrolling view is what both takes gestures and lays out its children: a paged view, a
// list of rows.
GestureReceiver* Button::EnclosingView() const {
    for (const GameObject* up = Owner().Parent(); up != nullptr; up = up->Parent())
        for (GestureReceiver* view : up->GetComponents<GestureReceiver>())
            if (dynamic_cast<LayoutController*>(view) != nullptr) return view;
    return nullptr;
}

// The view hears of the press even when the button is not interactable, so a drag can start there
// too.
void Button::OnPress(const Gesture& gesture) {
    pressed_ = IsInteractable();
    if (GestureReceiver* view = EnclosingView()) view->OnPress(gesture);
}

void Button::OnRelease(const Gesture& /*gesture*/) {
    pressed_ = false;
}

// Once the pointer drags, the gesture belongs to the view and the button stops looking pressed.
void Button::OnTransform(const Gesture& gesture) {
    pressed_ = false;
    if (GestureReceiver* view = EnclosingView()) view->OnTransform(gesture);
}

void Button::OnTransformCompleted(const Gesture& gesture) {
    if (GestureReceiver* view = EnclosingView()) view->OnTransformCompleted(gesture);
}

// The view is told first, before click listeners can change the tree.
void Button::OnTap(const Gesture& gesture) {
    if (GestureReceiver* view = EnclosingView()) view->OnTap(gesture);
    if (IsInteractable()) onClick_.Invoke();
}

void Button::ShowState() {
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr) return;
    if (!IsInteractable())
        graphic->SetTint(disabledColor_);
    else
        graphic->SetTint(pressed_ ? pressedColor_ : normalColor_);
}

}  // namespace Engine
