#pragma once
// Binds a button of the "Game" scene to one of the level play controller's controls:
// "MainMenu", "UseBoost" (with `Boost`), "AskFriends", "AskFriendsReward" or "RestartGame".
#include <string>

#include "platform/engine/settings.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

class GameControlButton final
    : public Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    static void DeclareSettings(Engine::Settings<GameControlButton>& s) {
        s.Field("Control", &GameControlButton::Control).Field("Boost", &GameControlButton::Boost);
    }

    std::string Control;
    std::string Boost;

    void OnClick() override;
};
