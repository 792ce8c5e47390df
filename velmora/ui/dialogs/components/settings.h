#pragma once
// The settings dialog: music and effect volumes and the language. The music follows its slider
// at once so the player hears the choice; closing with OK keeps it and takes the effect
// volume, any other close puts the music back as it was.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/slider.h"
#include "velmora/scene_objects/singleton.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace Velmora::UI::Dialogs::Components {

class Settings final : public SceneObjects::Singleton<Settings> {
public:
    static constexpr std::string_view TypeNameFull = "Velmora::UI::Dialogs::Components::Settings";
    static constexpr std::string_view kTemplateName = "Settings";

    void Show();
    [[nodiscard]] DialogInstance* Dialog() const { return Owner().GetComponent<DialogInstance>(); }

    void GameSetup() override;

private:
    void FillLanguages();
    void OnMusicSlider(float value) const;
    void OnLanguageChosen(int index) const;
    void OnClosed(const DialogInstance& dialog) const;

    Engine::Ref<Engine::Slider> _musicSlider;
    Engine::Ref<Engine::Slider> _sfxSlider;
    Engine::Ref<Engine::Dropdown> _languageDropdown;
    float _musicVolume = 1.0f;
    std::vector<std::string> _languages;  // the drop-down's entries, in order
};

}  // namespace Velmora::UI::Dialogs::Components
