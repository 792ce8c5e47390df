/*
 * Listens for language changes while the component is enabled and calls the base class's RunMethod
 * on each, with IsConditionMet supplying the comparison of languages.
 */
#include "velmora/localisation/components/enable_if_language.h"

#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"

namespace Velmora::Localisation::Components {

namespace {
using GameStructure::GameManager;
using Messages::LocalisationChangedMessage;
using Messaging::MessageListenerDelegate;
}  // namespace

void EnableIfLanguage::OnEnable() {
    EnableDisableObject::OnEnable();
    // Keeps the result of the registration, so a failed one is tried again at the next enable and
    // OnDisable removes only what was added.
    if (!isListenerAdded_)
        isListenerAdded_ = GameManager::SafeAddListener<LocalisationChangedMessage>(
            MessageListenerDelegate::Bind<&EnableIfLanguage::OnLanguageChanged>(this));
}

void EnableIfLanguage::OnDisable() {
    if (isListenerAdded_)
        GameManager::SafeRemoveListener<LocalisationChangedMessage>(
            MessageListenerDelegate::Bind<&EnableIfLanguage::OnLanguageChanged>(this));
    isListenerAdded_ = false;
}

bool EnableIfLanguage::IsConditionMet() const {
    // An unset language differs from every string, so the condition fails until one is chosen.
    return Velmora::Localisation::LocaliseText::Language() == Language;
}

bool EnableIfLanguage::OnLanguageChanged(const LocalisationChangedMessage& /*message*/) {
    RunMethod();
    return false;  // others may follow the language too
}

}  // namespace Velmora::Localisation::Components
