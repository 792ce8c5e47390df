/*
 * Writes the localised text into the object's text element when the component awakes and on each
 * language change; LocaliseText does so on enable as well. All three paths end in Localise, which
 * does nothing without a text element or a key.
 */
#include "velmora/localisation/components/localise_text.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "velmora/localisation/localise_text.h"

namespace Velmora::Localisation::Components {

using Store = Velmora::Localisation::LocaliseText;

void LocalisedTextComponent::Awake() {
    text_ = Owner().GetComponent<Engine::Text>();
    if (!text_) {
        Engine::Log().warn("{} on '{}': the object has no text to localise", TypeName(),
                           Owner().PathFromRoot());
    } else if (Key.empty()) {
        // Must precede Localise, which replaces the shown text that serves as the key here.
        Key = text_->GetText();
    }
    Localise();
    RunOnMessage::Awake();
}

bool LocalisedTextComponent::RunMethod(const Messages::LocalisationChangedMessage& /*message*/) {
    Localise();
    return true;
}

void LocalisedTextComponent::Localise() {
    Engine::Text* text = text_.Get();
    if (text == nullptr || Key.empty()) return;
    std::optional<std::string> localised = Localised();
    if (localised && !localised->empty()) text->SetText(std::move(*localised));
}

void LocaliseText::OnEnable() {
    LocalisedTextComponent::OnEnable();
    Localise();
}

std::optional<std::string> LocaliseText::Localised() const {
    // A key found in no table comes back as itself, so it is shown literally.
    return Store::Get(Key);
}

}  // namespace Velmora::Localisation::Components
