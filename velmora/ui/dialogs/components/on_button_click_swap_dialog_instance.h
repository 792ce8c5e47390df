/*
 * Two components hold the same pair of dialog references and pass them to SwapIfOpen; they differ
 * in what sets them off. One relies on the click of a button, the other receives taps itself as a
 * gesture receiver and needs no button class. Neither keeps state beyond its two settings.
 */
#pragma once
// Swaps one open dialog for another on a click of its button, or on a tap on its object.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/view/gesture_receiver.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace Velmora::UI::Dialogs::Components {

// If Source is open, Source.SwapTo(Target).
void SwapIfOpen(const Engine::Ref<DialogInstance>& source,
                const Engine::Ref<DialogInstance>& target);

class OnButtonClickSwapDialogInstance final
    : public Buttons::Components::AbstractClasses::OnButtonClick {
public:
    Engine::Ref<DialogInstance> Source;
    Engine::Ref<DialogInstance> Target;

    // These strings are the names the settings are declared under. The tap version below declares
    // the same two, so a change to one belongs in both.
    static void DeclareSettings(Engine::Settings<OnButtonClickSwapDialogInstance>& s) {
        s.Field("Source", &OnButtonClickSwapDialogInstance::Source)
            .Field("Target", &OnButtonClickSwapDialogInstance::Target);
    }

    void OnClick() override { SwapIfOpen(Source, Target); }
};

class OnMouseClickOrTapSwapDialogInstance final : public Engine::Component,
                                                  public Engine::GestureReceiver {
public:
    Engine::Ref<DialogInstance> Source;
    Engine::Ref<DialogInstance> Target;

    static void DeclareSettings(Engine::Settings<OnMouseClickOrTapSwapDialogInstance>& s) {
        s.Field("Source", &OnMouseClickOrTapSwapDialogInstance::Source)
            .Field("Target", &OnMouseClickOrTapSwapDialogInstance::Target);
    }

    // The gesture is ignored: where the tap landed makes no difference to the swap.
    void OnTap(const Engine::Gesture& /*gesture*/) override { SwapIfOpen(Source, Target); }
};

}  // namespace Velmora::UI::Dialogs::Components
