#pragma once
// The buttons of the main menu and the settings panel, and the loading overlay.
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/scene_objects/singleton.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

using MenuClick = Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick;

// A button of the main menu: "Play", or "Settings" (opens the settings panel, or closes it).
class MenuButton final : public MenuClick {
public:
    std::string Action;

    static void DeclareSettings(Engine::Settings<MenuButton>& s) {
        s.Field("Action", &MenuButton::Action);
    }

    void OnClick() override;
};

// A button of the settings panel: runs the panel's operation of that name ("MainMenu",
// "ToggleBackgroundAudio", "Language", ...).
class SettingsButton final : public MenuClick {
public:
    std::string Action;

    static void DeclareSettings(Engine::Settings<SettingsButton>& s) {
        s.Field("Action", &SettingsButton::Action);
    }

    void OnClick() override;
};

// Shows or hides a panel object of its own.
class OnSettingsButtonClicked final : public MenuClick {
public:
    Engine::Ref<Engine::GameObject> panel;

    static void DeclareSettings(Engine::Settings<OnSettingsButtonClicked>& s) {
        s.Field("Panel", &OnSettingsButtonClicked::panel);
    }

    void Enable();
    void OnClick() override {}
};

// Leaving for the main menu from a level: the level's run ends first.
class OnSettingsMainMenuClicked final : public MenuClick {
public:
    static void DeclareSettings(Engine::Settings<OnSettingsMainMenuClicked>& /*s*/) {}

    void OnClick() override;
};

// The full-screen overlay shown while something loads.
class Loading final : public Velmora::SceneObjects::Singleton<Loading> {
public:
    static constexpr std::string_view TypeNameFull = "Loading";

    Engine::Ref<Engine::GameObject> LoadingObject;

    static void DeclareSettings(Engine::Settings<Loading>& s) {
        s.Field("LoadingObject", &Loading::LoadingObject);
    }

    void Show() {
        if (LoadingObject) LoadingObject->SetActive(true);
    }
    void Hide() {
        if (LoadingObject) LoadingObject->SetActive(false);
    }
};
