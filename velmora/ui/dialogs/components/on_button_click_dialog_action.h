#pragma once
// Binds a button of a dialog template to an operation of its dialog by name: "Done", "DoneOk",
// "DoneCancel", "DoneYes", "DoneNo", "DoneCustom" (with `CustomReturnCode`), or one of the
// operations of the framework dialogs ("Resume", "Options", "Retry", ...). The nearest object
// at or above the button with a component that knows the name runs it.
#include <string>

#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

namespace Velmora::UI::Dialogs::Components {

class OnButtonClickDialogAction final : public Buttons::Components::AbstractClasses::OnButtonClick {
public:
    std::string Action;
    int CustomReturnCode = 0;

    static void DeclareSettings(Engine::Settings<OnButtonClickDialogAction>& s) {
        s.Field("Action", &OnButtonClickDialogAction::Action)
            .Field("CustomReturnCode", &OnButtonClickDialogAction::CustomReturnCode);
    }

    void OnClick() override;

protected:
    void Start() override;
};

}  // namespace Velmora::UI::Dialogs::Components
