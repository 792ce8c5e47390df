#pragma once
// The main menu: counts cold starts and returns, keeps its content and the settings panel above
// an advert banner when the player comes back from a level or the panel, and leads on to the
// level selection, the first time through the tutorial's opening step.
#include <functional>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "velmora/scene_objects/singleton.h"

// The bottom offset that keeps content above a banner: the banner's height in pixels times the
// display scale (dots per inch / 160, 160 when the screen reports none).
[[nodiscard]] float BannerRoom(int screenHeight, float dotsPerInch);

class MenuController final : public Velmora::SceneObjects::Singleton<MenuController> {
public:
    static constexpr std::string_view TypeNameFull = "MenuController";
    static constexpr std::string_view LevelsScene = "Levels";
    static constexpr float HideMummyDelay = 0.3f;

    bool ColdStart = false;
    Engine::Vector2 settingsOffsetMin;

    static void DeclareSettings(Engine::Settings<MenuController>& /*s*/) {}

    // The tutorial's opening step, given what to do when it ends; while the tutorial is not
    // there, Play goes straight on and leaves the first-run flag for it.
    std::function<void(std::function<void()> done)> TutorialStep1;

    void Play();
    void NextScene();
    void HideMummy();
    void AddBanner();

protected:
    void Start() override;

private:
    Engine::Routine HideMummyLater();

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::GameObject> SettingsContainer;
};
