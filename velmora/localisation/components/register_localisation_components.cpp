/*
 * Gives the component registry a name for each concrete localisation component. The names are
 * plain strings, so renaming a class does not change what it is registered as.
 * LocalisedTextComponent is left out because it is abstract.
 */
#include "velmora/localisation/components/register_localisation_components.h"

#include "platform/engine/component_registry.h"
#include "velmora/localisation/components/enable_if_language.h"
#include "velmora/localisation/components/enable_if_multiple_languages.h"
#include "velmora/localisation/components/localise_sprite.h"
#include "velmora/localisation/components/localise_text.h"
#include "velmora/localisation/components/localise_text_format.h"
#include "velmora/localisation/components/on_button_click_set_language.h"

namespace Velmora::Localisation::Components {

void RegisterLocalisationComponents(Engine::ComponentRegistry& registry) {
    registry.Register<LocaliseText>("LocaliseText");
    registry.Register<LocaliseTextFormat>("LocaliseTextFormat");
    // This and the next entry are instantiations of one template, LocaliseSprite, and each needs
    // its own name.
    registry.Register<LocaliseImage>("LocaliseImage");
    registry.Register<LocaliseSpriteRenderer>("LocaliseSpriteRenderer");
    registry.Register<EnableIfLanguage>("EnableIfLanguage");
    registry.Register<EnableIfMultipleLanguages>("EnableIfMultipleLanguages");
    registry.Register<OnButtonClickSetLanguage>("OnButtonClickSetLanguage");
}

}  // namespace Velmora::Localisation::Components
