#pragma once
// The results test's game with the real components and the game's own resources/, and a dialog
// manager on a canvas scaled as the start scene scales it, so dialogs open from their templates.
#include <memory>
#include <string_view>

#include "platform/engine/game_resources_folder.h"
#include "platform/engine/register_components.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "progression/register_progression.h"
#include "shell/leaderboard/friends_populate.h"
#include "tests/progression/results/results_fixture.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"
#include "velmora/ui/dialogs/components/on_button_click_dialog_action.h"

namespace ResultsTest {

using Velmora::UI::Dialogs::Components::DialogManager;

class GameTemplates : public ResultsTest {
protected:
    GameTemplates() {
        Engine::RegisterEngineComponents(registry);
        RegisterProgressionComponents(registry);
        // The results' list of friends on the level comes from the shell.
        registry.Register<FriendsPopulate>("FriendsPopulate");
        world = std::make_unique<Engine::World>(gameResources, registry, 7);
    }
    void SetUp() override {
        ResultsTest::SetUp();
        Engine::GameObject& owner = world->CreateObject("Dialogs");
        owner.AddComponent<Engine::Canvas>().SetScaler(true, {1080.0f, 1920.0f}, 0.5f);
        dialogs = &owner.AddComponent<DialogManager>();
        Play(kFourPieceLevel);
    }
    // The button whose dialog action is the one named.
    [[nodiscard]] static Engine::Button* ButtonFor(const Engine::GameObject& dialog,
                                                   std::string_view action) {
        using Velmora::UI::Dialogs::Components::OnButtonClickDialogAction;
        for (OnButtonClickDialogAction* binding :
             dialog.GetComponentsInChildren<OnButtonClickDialogAction>(Engine::Inactive::Include))
            if (binding->Action == action) return binding->Owner().GetComponent<Engine::Button>();
        return nullptr;
    }

    Engine::Resources gameResources{Engine::GameResourcesFolder()};
    DialogManager* dialogs = nullptr;
};

}  // namespace ResultsTest
