#include "velmora/game_structure/levels/level_manager.h"

namespace Velmora::GameStructure::Levels {

LevelManager::LevelManager(ILevelRunHost& host) : host_(host) {}

void LevelManager::Reset() {
    isLevelStarted_ = false;
    isLevelFinished_ = false;
    TakeStartStars();
}

void LevelManager::StartLevel() {
    startTime_ = host_.Now();
    TakeStartStars();
    secondsRunning_ = 0.0f;
    isLevelStarted_ = true;
}

void LevelManager::EndLevel() {
    isLevelFinished_ = true;
    host_.CountLevelPlayed();
}

void LevelManager::PauseLevel(bool showPauseDialog, float timeScale) {
    if (isLevelPaused_) return;
    isLevelPaused_ = true;
    timeScaleBeforePause_ = host_.TimeScale();
    host_.SetTimeScale(timeScale);
    if (showPauseDialog) host_.ShowPauseWindow();
}

void LevelManager::ResumeLevel() {
    if (!isLevelPaused_) return;
    isLevelPaused_ = false;
    host_.SetTimeScale(timeScaleBeforePause_);
}

void LevelManager::GameOver(bool isWon, float showDialogDelay) {
    if (!IsLevelRunning()) return;
    EndLevel();
    pendingGameOver_ = PendingGameOver{isWon, showDialogDelay};
}

void LevelManager::Update(float gameDeltaSeconds) {
    if (IsLevelRunning()) secondsRunning_ += gameDeltaSeconds;
    StepPendingGameOver(gameDeltaSeconds);
}

void LevelManager::TakeStartStars() {
    if (std::optional<int> starsWon = host_.SelectedLevelStarsWon()) startStarsWon_ = *starsWon;
}

void LevelManager::StepPendingGameOver(float gameDeltaSeconds) {
    if (!pendingGameOver_) return;
    pendingGameOver_->SecondsLeft -= gameDeltaSeconds;
    if (pendingGameOver_->SecondsLeft > 0.0f) return;
    bool isWon = pendingGameOver_->IsWon;
    pendingGameOver_.reset();
    host_.ShowGameOverDialog(isWon);
}

}  // namespace Velmora::GameStructure::Levels
