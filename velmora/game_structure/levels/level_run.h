#pragma once
// The state of one run of a level: started, paused, finished, and for how long it has run.
#include <chrono>
#include <optional>

#include "velmora/game_structure/levels/level_run_host.h"

namespace Velmora::GameStructure::Levels {

class LevelRun {
public:
    explicit LevelRun(ILevelRunHost& host);

    void Reset();
    void StartLevel();
    void EndLevel();
    // Stops the game clock down to `timeScale`; a second pause keeps the speed saved by the first.
    void PauseLevel(bool showPauseDialog, float timeScale);
    void PauseLevel() { PauseLevel(true, 0.0f); }
    void ResumeLevel();
    // Ends a running run and shows the game-over dialog after `showDialogDelay` seconds of game
    // time (on a later frame step); does nothing unless the run is running.
    void GameOver(bool isWon, float showDialogDelay);

    // The frame step, with the frame's game-time step (zero while the clock is stopped).
    void Update(float gameDeltaSeconds);

    [[nodiscard]] std::chrono::system_clock::time_point StartTime() const { return startTime_; }
    [[nodiscard]] int StartStarsWon() const { return startStarsWon_; }
    [[nodiscard]] float SecondsRunning() const { return secondsRunning_; }
    [[nodiscard]] bool IsLevelStarted() const { return isLevelStarted_; }
    [[nodiscard]] bool IsLevelFinished() const { return isLevelFinished_; }
    [[nodiscard]] bool IsLevelPaused() const { return isLevelPaused_; }
    [[nodiscard]] bool IsLevelRunning() const {
        return isLevelStarted_ && !isLevelFinished_ && !isLevelPaused_;
    }

private:
    struct PendingGameOver {
        bool IsWon;
        float SecondsLeft;
    };

    void TakeStartStars();
    void StepPendingGameOver(float gameDeltaSeconds);

    ILevelRunHost& host_;
    std::chrono::system_clock::time_point startTime_{};
    int startStarsWon_ = 0;
    float secondsRunning_ = 0.0f;
    bool isLevelStarted_ = false;
    bool isLevelFinished_ = false;
    bool isLevelPaused_ = false;
    float timeScaleBeforePause_ = 1.0f;
    std::optional<PendingGameOver> pendingGameOver_;
};

}  // namespace Velmora::GameStructure::Levels
