#pragma once
// Pauses the level run on a click of its button: the game clock runs at `TimeScale` and the
// pause window opens.
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"
#include "velmora/ui/dialogs/components/level_run_windows.h"

namespace Velmora::UI::Dialogs::Components {

class OnButtonClickPauseLevel final : public Buttons::Components::AbstractClasses::OnButtonClick {
public:
    float TimeScale = 0.0f;

    static void DeclareSettings(Engine::Settings<OnButtonClickPauseLevel>& s) {
        s.Field("TimeScale", &OnButtonClickPauseLevel::TimeScale);
    }

    void OnClick() override {
        auto* run = GameStructure::Levels::LevelManager::Instance();
        if (run == nullptr) return;
        // A level manager made after the dialog manager started has no windows yet.
        if (!run->ShowPauseWindowHandler) ConnectLevelRunWindows(*run);
        run->PauseLevel(true, TimeScale);
    }
};

}  // namespace Velmora::UI::Dialogs::Components
