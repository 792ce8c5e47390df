/*
 * Keeps an object's state in step with the current language by running the base class's check
 * again on each language message. The subscription lasts from enabling to disabling.
 */
#include "velmora/localisation/components/enable_if_language.h"

#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"

namespace Velmora::Localisation::Components {

namespace {
using GameStructure::GameManager;
using Messages::LocalisationChangedMessage;
}  // namespace

void EnableIfLanguage::OnEnable() {
    EnableDisableObject::OnEnable();
    // Enabling again while subscribed must not replace a live subscription; an inactive one is
    // made anew.
    if (!languageChanged_.Active())
        languageChanged_ = GameManager::SafeSubscribe<LocalisationChangedMessage>(
            this, &EnableIfLanguage::OnLanguageChanged);
}

void EnableIfLanguage::OnDisable() {
    languageChanged_.Reset();
}

bool EnableIfLanguage::IsConditionMet() const {
    return Velmora::Localisation::LocaliseText::Language() == Language;
}

bool EnableIfLanguage::OnLanguageChanged(const LocalisationChangedMessage& /*message*/) {
    RunMethod();
    return false;  // others may follow the language too
}

}  // namespace Velmora::Localisation::Components
