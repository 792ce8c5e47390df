/*
 * Drives a LevelRun from the scene's frame steps and answers what that run asks of the game
 * through ILevelRunHost. Each Update advances the run first and then tests the lose and win
 * conditions against the selected level and the player; either kind ends the level through
 * GameOver. The level is looked up on each use, so the code copes with having none.
 */
#include "velmora/game_structure/levels/level_manager.h"

#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/selected_level.h"
#include "velmora/numbers/approximately.h"

namespace Velmora::GameStructure::Levels {

void LevelManager::DeclareSettings(Engine::Settings<LevelManager>& s) {
    s.Field("AutoStart", &LevelManager::AutoStart)
        .Field("ShowGameOverDialogDelay", &LevelManager::ShowGameOverDialogDelay)
        .Field("GameOverWhenLivesIsZero", &LevelManager::GameOverWhenLivesIsZero)
        .Field("GameOverWhenHealthIsZero", &LevelManager::GameOverWhenHealthIsZero)
        .Field("GameOverWhenTargetTimeReached", &LevelManager::GameOverWhenTargetTimeReached)
        .Field("GameWonWhenAllStarsGot", &LevelManager::GameWonWhenAllStarsGot)
        .Field("GameWonWhenTargetScoreReached", &LevelManager::GameWonWhenTargetScoreReached)
        .Field("GameWonWhenTargetCoinsReached", &LevelManager::GameWonWhenTargetCoinsReached);
}

ObjectModel::Level* LevelManager::Level() const {
    return SelectedLevel();
}

void LevelManager::Reset() {
    if (ObjectModel::Level* level = Level()) {
        level->SetCoins(0);
        level->SetScore(0);
    }
    // Outside the level test, so the run is cleared even when no level is selected.
    run_.Reset();
}

void LevelManager::Start() {
    // Without AutoStart the run waits for a call to StartLevel.
    if (AutoStart) StartLevel();
}

void LevelManager::Update() {
    run_.Update(GetWorld().Clock().DeltaTime());
    // Losing is tested first: if both kinds are met in one frame, the loss ends the run and the
    // win check then finds it no longer running.
    CheckLoseConditions();
    CheckWinConditions();
}

void LevelManager::CheckLoseConditions() {
    if (!IsLevelRunning()) return;
    const GameManager* game = GameManager::Instance();
    const PlayerItem* player = game != nullptr ? game->GetPlayer() : nullptr;
    const ObjectModel::Level* level = Level();
    const bool outOfLives = GameOverWhenLivesIsZero && player != nullptr && player->Lives() == 0;
    // Health is a float, so a tiny remainder near 0 counts as empty, as does a value below 0.
    const bool outOfHealth =
        GameOverWhenHealthIsZero && player != nullptr &&
        (Numbers::Approximately(player->Health(), 0.0f) || player->Health() < 0);
    // With a TimeTarget of 60, the first frame at 60 seconds or more loses the level.
    const bool outOfTime =
        GameOverWhenTargetTimeReached && level != nullptr && SecondsRunning() >= level->TimeTarget;
    if (outOfLives || outOfHealth || outOfTime) GameOver(false, ShowGameOverDialogDelay);
}

void LevelManager::CheckWinConditions() {
    const ObjectModel::Level* level = Level();
    if (!IsLevelRunning() || level == nullptr) return;
    // The stars must also differ from those at the start, or replaying a level with 4 of 4 stars
    // would be won at once; going from 3 to 4 during the run wins.
    const bool allStars = GameWonWhenAllStarsGot &&
                          level->StarsWonCount() == level->StarTotalCount &&
                          level->StarsWon() != StartStarsWon();
    const bool score = GameWonWhenTargetScoreReached && level->Score() >= level->ScoreTarget;
    const bool coins = GameWonWhenTargetCoinsReached && level->Coins() >= level->CoinTarget;
    if (allStars || score || coins) GameOver(true, ShowGameOverDialogDelay);
}

// The start time is not stored, so the device clock serves; stored dates use the corrected one.
std::chrono::system_clock::time_point LevelManager::Now() const {
    return std::chrono::system_clock::now();
}

float LevelManager::TimeScale() const {
    return GetWorld().Clock().Speed();
}

void LevelManager::SetTimeScale(float timeScale) {
    // Update takes its step from this same clock, so speed 0 also halts the seconds the run
    // counts.
    GetWorld().Clock().SetSpeed(timeScale);
}

std::optional<int> LevelManager::SelectedLevelStarsWon() const {
    const ObjectModel::Level* level = Level();
    // Empty means no level, which differs from 0, a level with no stars won.
    return level != nullptr ? std::optional<int>(level->StarsWon()) : std::nullopt;
}

void LevelManager::CountLevelPlayed() {
    if (GameManager* game = GameManager::Instance()) {
        ++game->TimesLevelsPlayed;
        ++game->TimesPlayedForRatingPrompt;
    }
}

void LevelManager::ShowPauseWindow() {
    // Calling an empty std::function throws, hence the test.
    if (ShowPauseWindowHandler) ShowPauseWindowHandler();
}

void LevelManager::ShowGameOverDialog(bool isWon) {
    if (ShowGameOverDialogHandler) ShowGameOverDialogHandler(isWon);
}

}  // namespace Velmora::GameStructure::Levels
