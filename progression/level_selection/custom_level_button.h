#pragma once
// A button of the level pages: the level number (none while locked) and, once solved, the name
// of its figure over its stars. Playing needs a life; a locked level in an open pack says it
// cannot be bought, one in a locked pack leaves the offer to the pack's overlay.
#include "platform/engine/settings.h"
#include "velmora/game_structure/levels/components/level_button.h"

class CustomLevelButton final : public Velmora::GameStructure::Levels::Components::LevelButton {
public:
    static void DeclareSettings(Engine::Settings<CustomLevelButton>& s) {
        GameItemButtonBase::DeclareSettings(s);
    }

    void SetupDisplay() override;
    void ClickUnlocked() override;
    void ClickLocked() override;

private:
    static void CountClick();
};
