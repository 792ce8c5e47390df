#pragma once
// The level selection scene: grows the level list when the player nears its end, adds the
// pages of new levels, opens on the page of the selected level, keeps the pages clear of the
// advertising banner, opens the boost controller's dialogs (no lives left, a life bought),
// starts the lives countdown, unlocks the packs the player's stars have earned and hands out
// waiting daily-login coins.
#include <functional>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "velmora/scene_objects/singleton.h"

class CreateCustomLevelButtons;
class CustomHorizontalScrollSnap;

class LevelsListController final : public Velmora::SceneObjects::Singleton<LevelsListController> {
public:
    static constexpr std::string_view TypeNameFull = "LevelsListController";
    static constexpr std::string_view GameScene = "Game";
    static constexpr float DailyCoinsDelay = 0.5f;
    static constexpr float RatingPromptDelay = 2.0f;
    // Interstitials before levels: once this many levels were played, every third choice.
    static constexpr int InterstitialAfterLevelsPlayed = 10;
    static constexpr int InterstitialEveryChoices = 3;

    static void DeclareSettings(Engine::Settings<LevelsListController>& /*s*/) {}

    // Where the coin animation attaches. Unset: the daily coins fly into the counter with the
    // scene's AddCoinsAnimated, or without one go straight to the player.
    std::function<void(int coins)> HandOutDailyCoins;

    // Before a level starts from its button: the program's interstitial, when it has one and
    // its time has come.
    static void ShowInterstitialOnScene();
    // Leaves for the level play scene.
    static void StartGame();

    // Keeps the pages above a banner this many screen pixels high.
    void SetBannerHeight(float pixels);

protected:
    void Start() override;

private:
    Engine::Routine ShowSelectedPage(Engine::Ref<CustomHorizontalScrollSnap> view);
    [[nodiscard]] float PixelsToReference(float pixels) const;
    Engine::Routine HandOutWaitingCoins();
    // The rating prompt, when the menu set it up and its conditions hold.
    Engine::Routine ShowRatingPrompt();

    Engine::Ref<Engine::GameObject> container_;
    Engine::Ref<Engine::GameObject> settingsContainer_;
};
