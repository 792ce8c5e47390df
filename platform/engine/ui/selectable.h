#pragma once
// Base of the controls the player works: they take gestures on their object (its graphic is
// the pointer area) and do so only while interactable, which canvas groups above can forbid.
#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/view/gesture_receiver.h"

namespace Engine {

class InterfaceLayout;

class Selectable : public Component, public GestureReceiver {
public:
    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable itself, under groups that allow it, and active.
    [[nodiscard]] bool IsInteractable() const {
        return interactable_ && IsActiveAndEnabled() && GroupsAllowInteraction(Owner());
    }

protected:
    Selectable() = default;

    template <class T>
    static void DeclareSelectableSettings(Settings<T>& s) {
        s.Field("Interactable", &T::interactable_);
    }
    [[nodiscard]] InterfaceLayout& Layout() const;

    bool interactable_ = true;
};

}  // namespace Engine
