#pragma once
// The scene singleton that keeps the run of the selected level: start, pause, resume and end,
// the seconds it has run, and the lose or win conditions that can end it by themselves.
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/engine/settings.h"
#include "velmora/game_structure/levels/level_run.h"
#include "velmora/game_structure/levels/level_run_host.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/scene_objects/singleton.h"

namespace Velmora::GameStructure::Levels {

class LevelManager final : public SceneObjects::Singleton<LevelManager>, private ILevelRunHost {
public:
    static constexpr std::string_view TypeNameFull = "Velmora::GameStructure::Levels::LevelManager";

    bool AutoStart = false;
    float ShowGameOverDialogDelay = 0.0f;
    bool GameOverWhenLivesIsZero = false;
    bool GameOverWhenHealthIsZero = false;
    bool GameOverWhenTargetTimeReached = false;
    bool GameWonWhenAllStarsGot = false;
    bool GameWonWhenTargetScoreReached = false;
    bool GameWonWhenTargetCoinsReached = false;

    static void DeclareSettings(Engine::Settings<LevelManager>& s);

    // Where the dialog framework opens its windows; until one is attached nothing opens.
    std::function<void()> ShowPauseWindowHandler;
    std::function<void(bool isWon)> ShowGameOverDialogHandler;

    LevelManager() : run_(*this) {}

    // The game manager's selected level; none without a level list.
    [[nodiscard]] ObjectModel::Level* Level() const;

    // The level's score and coins of this run start again from 0.
    void Reset();
    void StartLevel() { run_.StartLevel(); }
    void EndLevel() { run_.EndLevel(); }
    void PauseLevel(bool showPauseDialog, float timeScale) {
        run_.PauseLevel(showPauseDialog, timeScale);
    }
    void PauseLevel() { run_.PauseLevel(); }
    void ResumeLevel() { run_.ResumeLevel(); }
    void GameOver(bool isWon, float showDialogDelay) { run_.GameOver(isWon, showDialogDelay); }

    [[nodiscard]] std::chrono::system_clock::time_point StartTime() const {
        return run_.StartTime();
    }
    [[nodiscard]] int StartStarsWon() const { return run_.StartStarsWon(); }
    [[nodiscard]] float SecondsRunning() const { return run_.SecondsRunning(); }
    [[nodiscard]] bool IsLevelStarted() const { return run_.IsLevelStarted(); }
    [[nodiscard]] bool IsLevelFinished() const { return run_.IsLevelFinished(); }
    [[nodiscard]] bool IsLevelPaused() const { return run_.IsLevelPaused(); }
    [[nodiscard]] bool IsLevelRunning() const { return run_.IsLevelRunning(); }

    void GameSetup() override { Reset(); }

protected:
    void Start() override;
    void Update() override;

private:
    void CheckLoseConditions();
    void CheckWinConditions();

    // What the run needs from the game around it.
    [[nodiscard]] std::chrono::system_clock::time_point Now() const override;
    [[nodiscard]] float TimeScale() const override;
    void SetTimeScale(float timeScale) override;
    [[nodiscard]] std::optional<int> SelectedLevelStarsWon() const override;
    void CountLevelPlayed() override;
    void ShowPauseWindow() override;
    void ShowGameOverDialog(bool isWon) override;

    LevelRun run_;
};

}  // namespace Velmora::GameStructure::Levels
