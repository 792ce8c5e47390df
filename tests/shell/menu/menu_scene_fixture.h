#pragma once
// The game's real "Menu" scene over the game's own game manager, with a dialog manager beside
// it as the start scene has one.
#include <string>
#include <vector>

#include "platform/engine/ui/canvas.h"
#include "platform/engine/view/gesture_system.h"
#include "shell/menu/menu_controller.h"
#include "shell/menu/settings_container.h"
#include "tests/shell/game_manager/custom_game_fixture.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace ShellTest {

class MenuSceneTest : public CustomGameTest {
protected:
    static constexpr int kFramesPerSecond = 60;

    // Starts the game and opens the menu; the screen is set first, as a device starts held.
    // `beforeMenu` runs once the game is set up, before the menu loads.
    void OpenMenu(int width = 1080, int height = 1920,
                  const std::function<void()>& beforeMenu = {}) {
        world->GetScreen().Resize(width, height);
        CustomGameManager& manager = StartGame();
        if (beforeMenu) beforeMenu();
        manager.SceneTransitionSeconds = 0.0f;
        Engine::GameObject& dialogs = world->CreateObject("Dialogs", &manager.Owner());
        dialogs.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
        dialogs.AddComponent<Engine::Canvas>();
        dialogs.AddComponent<Velmora::UI::Dialogs::Components::DialogManager>();
        world->LoadScene("Menu");
        Frames(2);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    void PressBack() {
        world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
        Frames(1);
    }

    [[nodiscard]] SettingsContainer& Panel() const { return *SettingsContainer::Instance(); }
    [[nodiscard]] MenuController& Menu() const { return *MenuController::Instance(); }
    [[nodiscard]] Engine::GameObject& Object(const std::string& name) const {
        Engine::GameObject* found = world->Find(name, Engine::Inactive::Include);
        if (found == nullptr) throw std::runtime_error("no object " + name);
        return *found;
    }
    [[nodiscard]] Engine::GameObject& PanelPart(const std::string& path) const {
        Engine::GameObject* found = Panel().Owner().FindChild(path);
        if (found == nullptr) throw std::runtime_error("no panel part " + path);
        return *found;
    }
    [[nodiscard]] static float Left(const Engine::GameObject& object) {
        return object.Rect()->offsetMin.x;
    }
};

}  // namespace ShellTest
