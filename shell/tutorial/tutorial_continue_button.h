#pragma once
// The button on the mummy's speech bubble that closes the step on screen.
#include "platform/engine/settings.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

class TutorialContinueButton final
    : public Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    static void DeclareSettings(Engine::Settings<TutorialContinueButton>& /*s*/) {}

    void OnClick() override;
};
