#pragma once
// Opens the settings dialog on a click of its button.
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"
#include "velmora/ui/dialogs/components/framework_dialog.h"
#include "velmora/ui/dialogs/components/settings.h"

namespace Velmora::UI::Dialogs::Components {

class OnButtonClickShowSettings final : public Buttons::Components::AbstractClasses::OnButtonClick {
public:
    void OnClick() override {
        if (Settings* settings = InstanceOrCreate<Settings>(Settings::kTemplateName))
            settings->Show();
    }
};

}  // namespace Velmora::UI::Dialogs::Components
