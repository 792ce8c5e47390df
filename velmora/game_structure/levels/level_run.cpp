/*
 * Runs the state machine of one level run on three flags: it counts as running once started, while
 * neither finished nor paused. Clock, stars and dialogs are reached through the host. GameOver
 * only records a pending result, which later Update calls count down and show. A finished run
 * needs Reset before StartLevel, since nothing else clears the finished flag.
 */
#include "velmora/game_structure/levels/level_run.h"

namespace Velmora::GameStructure::Levels {

LevelRun::LevelRun(ILevelRunHost& host) : host_(host) {}

void LevelRun::Reset() {
    isLevelStarted_ = false;
    isLevelFinished_ = false;
    TakeStartStars();
}

void LevelRun::StartLevel() {
    startTime_ = host_.Now();
    TakeStartStars();
    secondsRunning_ = 0.0f;
    isLevelStarted_ = true;
}

void LevelRun::EndLevel() {
    isLevelFinished_ = true;
    host_.CountLevelPlayed();
}

void LevelRun::PauseLevel(bool showPauseDialog, float timeScale) {
    if (isLevelPaused_) return;
    isLevelPaused_ = true;
    // Must be read before the next line overwrites it, or ResumeLevel would restore the paused
    // speed.
    timeScaleBeforePause_ = host_.TimeScale();
    host_.SetTimeScale(timeScale);
    if (showPauseDialog) host_.ShowPauseWindow();
}

void LevelRun::ResumeLevel() {
    if (!isLevelPaused_) return;
    isLevelPaused_ = false;
    host_.SetTimeScale(timeScaleBeforePause_);
}

void LevelRun::GameOver(bool isWon, float showDialogDelay) {
    if (!IsLevelRunning()) return;
    EndLevel();
    pendingGameOver_ = PendingGameOver{isWon, showDialogDelay};
}

void LevelRun::Update(float gameDeltaSeconds) {
    if (IsLevelRunning()) secondsRunning_ += gameDeltaSeconds;
    StepPendingGameOver(gameDeltaSeconds);
}

void LevelRun::TakeStartStars() {
    // With no level selected, the earlier value stays.
    if (std::optional<int> starsWon = host_.SelectedLevelStarsWon()) startStarsWon_ = *starsWon;
}

void LevelRun::StepPendingGameOver(float gameDeltaSeconds) {
    if (!pendingGameOver_) return;
    pendingGameOver_->SecondsLeft -= gameDeltaSeconds;
    // A delay of 1.0 with steps of 0.4 leaves 0.6, 0.2, then -0.2, so the dialog opens on the
    // third step.
    if (pendingGameOver_->SecondsLeft > 0.0f) return;
    bool isWon = pendingGameOver_->IsWon;
    // Cleared before the host call, so that the dialog is shown once per game over.
    pendingGameOver_.reset();
    host_.ShowGameOverDialog(isWon);
}

}  // namespace Velmora::GameStructure::Levels
