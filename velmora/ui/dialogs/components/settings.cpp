/*
 * Finds the dialog's sliders and drop-down once in GameSetup, then fills them from the current
 * state on each Show. GameSetup has to run first, because Show skips a control that has not been
 * found. The music slider and the drop-down act through change handlers, whereas the effect slider
 * is read only when the dialog closes with OK. _musicVolume carries the volume from Show to
 * OnClosed, which needs it to undo the slider.
 */
#include "velmora/ui/dialogs/components/settings.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"

namespace Velmora::UI::Dialogs::Components {

namespace {

using GameStructure::GameManager;
using Store = Localisation::LocaliseText;

// The result is empty both when no object has the name and when the object lacks a T, so callers
// need only one test.
template <class T>
Engine::Ref<T> Find(const Engine::GameObject& below, std::string_view name) {
    Engine::GameObject* found = below.FindInChildren(name);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void Settings::GameSetup() {
    const DialogInstance* dialog = Dialog();
    const Engine::GameObject& below =
        dialog != nullptr && dialog->Target ? *dialog->Target : Owner();
    _musicSlider = Find<Engine::Slider>(below, "MusicSlider");
    _sfxSlider = Find<Engine::Slider>(below, "SfxSlider");
    _languageDropdown = Find<Engine::Dropdown>(below, "LanguageDropdown");
    // The handlers copy this Ref and test it before use, so they do nothing once it no longer
    // refers to the dialog.
    const Engine::Ref<Settings> self = this;
    if (_musicSlider)
        _musicSlider->OnValueChanged().Add([self](float value) {
            if (self) self->OnMusicSlider(value);
        });
    if (_languageDropdown)
        _languageDropdown->OnValueChanged().Add([self](int index) {
            if (self) self->OnLanguageChosen(index);
        });
}

void Settings::Show() {
    const GameManager* game = GameManager::Instance();
    _musicVolume = game != nullptr ? game->BackGroundAudioVolume() : 1.0f;
    // Set without notifying, so that filling in the slider does not run OnMusicSlider.
    if (_musicSlider) _musicSlider->SetValueWithoutNotify(_musicVolume);
    if (_sfxSlider && game != nullptr) _sfxSlider->SetValueWithoutNotify(game->EffectAudioVolume());
    FillLanguages();
    const Engine::Ref<Settings> self = this;
    if (DialogInstance* dialog = Dialog())
        dialog->Show(
            {},
            [self](DialogInstance& closed) {
                if (self) self->OnClosed(closed);
            },
            false, DialogInstance::DialogButtonsType::Custom);
}

void Settings::FillLanguages() {
    Engine::Dropdown* dropdown = _languageDropdown.Get();
    if (dropdown == nullptr) return;
    _languages = Store::AllowedLanguages();
    std::vector<std::string> names;
    // A language without a localised name is listed by its entry in _languages, so each language
    // still gets exactly one option.
    for (const std::string& language : _languages)
        names.push_back(Store::Get("Language.LocalisedName", language).value_or(language));
    dropdown->SetOptions(std::move(names));
    const auto current =
        std::find(_languages.begin(), _languages.end(), Store::Language().value_or(std::string()));
    // The drop-down works with positions, so its options and _languages must keep the same order.
    // With {"en", "fr"} listed and "fr" current, the index is 1; a current language outside the
    // list sets no selection here.
    if (current != _languages.end())
        dropdown->SetValueWithoutNotify(static_cast<int>(current - _languages.begin()));
}

void Settings::OnMusicSlider(float value) const {
    if (GameManager* game = GameManager::Instance()) game->SetBackGroundAudioVolume(value);
}

void Settings::OnLanguageChosen(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number. With
    // two languages, only 0 and 1 pass.
    if (index >= 0 && static_cast<std::size_t>(index) < _languages.size())
        Store::SetLanguage(_languages[static_cast<std::size_t>(index)]);
}

void Settings::OnClosed(const DialogInstance& dialog) const {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    if (dialog.DialogResult == DialogInstance::DialogResultType::Ok) {
        if (_sfxSlider) game->SetEffectAudioVolume(_sfxSlider->Value());
        // The volumes are written with the game manager's state, then the store is saved.
        game->SaveState();
    } else {
        game->SetBackGroundAudioVolume(_musicVolume);
    }
}

}  // namespace Velmora::UI::Dialogs::Components
