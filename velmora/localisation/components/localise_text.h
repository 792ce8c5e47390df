#pragma once
// Keeps the text on its object in the current language. Without a key, the text the object
// shows when this component is created is the key.
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/text.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/messaging/components/abstract_classes/run_on_message.h"

namespace Velmora::Localisation::Components {

// The base of the text components: takes the text and its key when created, localises then and
// on every change of language.
class LocalisedTextComponent : public Messaging::Components::AbstractClasses::RunOnMessage<
                                   Messages::LocalisationChangedMessage> {
public:
    std::string Key;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        RunOnMessage::DeclareSettings(s);
        s.Field("Key", &LocalisedTextComponent::Key);
    }

    bool RunMethod(const Messages::LocalisationChangedMessage& message) override;

protected:
    LocalisedTextComponent() = default;

    void Awake() override;
    // The text for the key in the current language; none or empty leaves the shown text.
    [[nodiscard]] virtual std::optional<std::string> Localised() const = 0;
    void Localise();

private:
    Engine::Ref<Engine::Text> text_;
};

class LocaliseText final : public LocalisedTextComponent {
protected:
    void OnEnable() override;
    [[nodiscard]] std::optional<std::string> Localised() const override;
};

}  // namespace Velmora::Localisation::Components
