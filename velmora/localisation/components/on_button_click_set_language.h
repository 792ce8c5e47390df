/*
 * OnClick passes the configured name straight to the store without consulting the allowed
 * languages. A name that is already current or that no loaded table contains changes nothing;
 * otherwise the choice is saved and announced.
 */
#pragma once
// Switches the game to `Language` when its button is clicked.
#include <string>

#include "velmora/localisation/localise_text.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

namespace Velmora::Localisation::Components {

class OnButtonClickSetLanguage final
    : public UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    std::string Language;

    static void DeclareSettings(Engine::Settings<OnButtonClickSetLanguage>& s) {
        s.Field("Language", &OnButtonClickSetLanguage::Language);
    }

    void OnClick() override { Velmora::Localisation::LocaliseText::SetLanguage(Language); }
};

}  // namespace Velmora::Localisation::Components
