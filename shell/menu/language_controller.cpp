/*
 * Ties the language buttons and the flag icon to the list of allowed languages purely by position:
 * the button, the language and the picture at one index belong together. A click finds the panel
 * above its button, which sets the language, reports it, records that the player chose and moves
 * the mark. The icon instead listens for the localisation message, so it also follows changes made
 * elsewhere.
 */
#include "shell/menu/language_controller.h"

#include <algorithm>
#include <string>

#include "platform/engine/engine_preferences.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/localisation/messages/localisation_changed_message.h"

namespace {

using Velmora::Localisation::LocaliseText;

// The place of the language in use among the allowed ones; none when it is not allowed.
std::optional<std::size_t> CurrentIndex() {
    const auto& current = LocaliseText::Language();
    if (!current) return std::nullopt;
    const auto& allowed = LocaliseText::AllowedLanguages();
    const auto found = std::find(allowed.begin(), allowed.end(), *current);
    if (found == allowed.end()) return std::nullopt;
    // With three allowed languages and the second in use this is 1.
    return static_cast<std::size_t>(found - allowed.begin());
}

}  // namespace

void LanguageController::Start() {
    // Children without a Button are left out and take up no index, so a heading in the container
    // does not shift the languages. The list is built once here; buttons added later are not in
    // it.
    _languageObjects.clear();
    if (const Engine::GameObject* container = _container.Get())
        for (std::size_t i = 0; i < container->ChildCount(); ++i)
            if (Engine::GameObject* child = container->Child(i);
                child->GetComponent<Engine::Button>() != nullptr)
                _languageObjects.emplace_back(*child);
    ChangeLangSelected();
}

void LanguageController::ChangeLangSelected() {
    const std::optional<std::size_t> current = CurrentIndex();
    for (std::size_t i = 0; i < _languageObjects.size(); ++i)
        if (Engine::GameObject* button = _languageObjects[i].Get())
            if (Engine::GameObject* selected = button->FindChild("Selected"))
                selected->SetActive(current == i);
}

void LanguageController::ChangeLanguage(int index) {
    const auto& allowed = LocaliseText::AllowedLanguages();
    // Both lists are checked because they can differ in length: with five buttons and three
    // languages, index 3 is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= _languageObjects.size() ||
        static_cast<std::size_t>(index) >= allowed.size())
        return;
    const std::string language = allowed[static_cast<std::size_t>(index)];
    LocaliseText::SetLanguage(language);
    GetWorld().Service<ProgramServices>().Analytics().TextEvent(
        "ChangeLanguage", {{"Language", language}, {"Scene", GetWorld().SceneName()}});
    if (Engine::EnginePreferences* engine =
            GetWorld().Service<ProgramServices>().EnginePreferences()) {
        // Set only on this path, which is what tells the player's choice from the device's; saved
        // at once so that it outlasts the run.
        engine->SetInt(Constants::KeyManualChangedLanguage, 1);
        engine->Save();
    }
    ChangeLangSelected();
}

void LanguageController::ChangeLanguage(std::string_view language) {
    // Neither sets the manual flag nor sends the analytics event, unlike the choice by index.
    LocaliseText::TrySetAllowedLanguage(language);
}

void OnButtonClickChangeLanguage::OnClick() {
    if (auto* controller = Owner().GetComponentInParent<LanguageController>())
        controller->ChangeLanguage(Index);
}

void LanguageIcon::Awake() {
    changed_ = Velmora::GameStructure::GameManager::SafeSubscribe<
        Velmora::Localisation::Messages::LocalisationChangedMessage>(
        this, &LanguageIcon::OnLocalisationChanged);
    // This override replaces the base Awake, so it has to be called on here for RunOnState to do
    // its own setup.
    RunOnState::Awake();
}

void LanguageIcon::OnDestroy() {
    // Ends the subscription so that no message reaches an icon being destroyed.
    changed_.Reset();
}

void LanguageIcon::Process() {
    const std::optional<std::size_t> current = CurrentIndex();
    // The picture stays as it was when the language is not allowed or has no entry in the image
    // list.
    if (!current || *current >= _languageImages.size()) return;
    if (auto* image = Owner().GetComponent<Engine::Image>())
        image->SetSprite(_languageImages[*current]);
}

bool LanguageIcon::OnLocalisationChanged(const Velmora::Messaging::BaseMessage& /*message*/) {
    Process();
    return true;
}
