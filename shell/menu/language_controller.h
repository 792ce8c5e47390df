#pragma once
// The language panel: one button per allowed language, in the order of the allowed languages,
// each with a "Selected" mark on the language in use. A choice here is the player's own and
// stops the game following the device's language.
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/messaging/base_message.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/run_on_state.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

class LanguageController final : public Engine::Component {
public:
    // Holds the language buttons.
    Engine::Ref<Engine::GameObject> _container;

    static void DeclareSettings(Engine::Settings<LanguageController>& s) {
        s.Field("Container", &LanguageController::_container);
    }

    void ChangeLangSelected();
    // The allowed language at that place; ignored past the last button.
    void ChangeLanguage(int index);
    // The start's choice by the device: only an allowed language is taken, and it stays the
    // device's choice, not the player's.
    static void ChangeLanguage(std::string_view language);

    [[nodiscard]] const std::vector<Engine::Ref<Engine::GameObject>>& LanguageObjects() const {
        return _languageObjects;
    }

protected:
    void Start() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _languageObjects;
};

// A language button of the panel: chooses the allowed language at `Index`.
class OnButtonClickChangeLanguage final
    : public Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    int Index = 0;

    static void DeclareSettings(Engine::Settings<OnButtonClickChangeLanguage>& s) {
        s.Field("Index", &OnButtonClickChangeLanguage::Index);
    }

    void OnClick() override;
};

// Shows the flag of the language in use on its object's image, one picture per allowed
// language in their order, and again whenever the language changes.
class LanguageIcon final : public Velmora::SceneObjects::RunOnState {
public:
    std::vector<std::string> _languageImages;

    static void DeclareSettings(Engine::Settings<LanguageIcon>& s) {
        RunOnState::DeclareSettings(s);
        s.Field("LanguageImages", &LanguageIcon::_languageImages);
    }

    void RunMethod() override { Process(); }
    void Process();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool OnLocalisationChanged(const Velmora::Messaging::BaseMessage& message);

    Velmora::Messaging::Subscription changed_;
};
