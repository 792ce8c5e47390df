#pragma once
// Shows its condition-met object while the current language is `Language`. Besides the moment
// its `Run` setting chooses, it looks again on every change of language, so a flag or a text
// meant for one language never stays up after the player switched.
#include <string>

#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/enable_disable_object.h"

namespace Velmora::Localisation::Components {

class EnableIfLanguage final : public SceneObjects::EnableDisableObject {
public:
    std::string Language;

    static void DeclareSettings(Engine::Settings<EnableIfLanguage>& s) {
        EnableDisableObject::DeclareSettings(s);
        s.Field("Language", &EnableIfLanguage::Language);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] bool IsConditionMet() const override;

private:
    bool OnLanguageChanged(const Messages::LocalisationChangedMessage& message);

    Messaging::Subscription languageChanged_;
};

}  // namespace Velmora::Localisation::Components
