/*
 * Keeps a level's won stars as bits, loads and stores them with the best time and progress, and
 * announces changes. Star edits all pass through SetStarsWon, which compares old and new before
 * queuing a message. The Send methods wrap score, high score and coin changes in messages naming
 * this level.
 */
#include "velmora/game_structure/levels/object_model/level.h"

#include <bit>

#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/messages/level_coins_changed_message.h"
#include "velmora/game_structure/levels/messages/level_high_score_changed_message.h"
#include "velmora/game_structure/levels/messages/level_score_changed_message.h"
#include "velmora/game_structure/levels/messages/stars_won_message.h"

namespace Velmora::GameStructure::Levels::ObjectModel {

void Level::SetStarsWon(int value) {
    const int old = std::exchange(starsWon_, value);
    // Before initialisation is done the value is stored without a message; setting the same value
    // again is silent too.
    if (IsInitialised() && old != value)
        GameManager::SafeQueueMessage(Messages::StarsWonMessage(this, value, old));
}

bool Level::IsStarWon(int starNumber) const {
    // Stars 1 to 31 use bits 0 to 30 of the int, which leaves the sign bit alone.
    if (starNumber < 1 || starNumber > 31) return false;
    return (starsWon_ & (1 << (starNumber - 1))) != 0;
}

void Level::StarWon(int starNumber, bool isWon) {
    if (starNumber < 1 || starNumber > 31) return;
    const int bit = 1 << (starNumber - 1);
    // Star 3 has bit 4: winning it turns 1 into 5, taking it back turns 5 into 1.
    SetStarsWon(isWon ? (starsWon_ | bit) : (starsWon_ & ~bit));
}

int Level::StarsWonCount() const {
    if (StarTotalCount < 1) return 0;
    // Keeps only the stars this level has. A total of 3 gives mask 7, so bits 13 count as 5, two
    // stars. From 32 on the full mask is used, because shifting a 32-bit value by 32 is undefined.
    const unsigned mask = StarTotalCount >= 32 ? ~0U : (1U << StarTotalCount) - 1U;
    return std::popcount(static_cast<unsigned>(starsWon_) & mask);
}

void Level::UpdatePlayerPrefs() {
    GameItem::UpdatePlayerPrefs();
    // Keys and defaults here must match those read in CustomInitialisation, or stored values would
    // not come back.
    SetSetting("SW", starsWon_, 0);
    SetSettingFloat("TimeBest", TimeBest, 0.0f);
    SetSettingFloat("ProgressBest", ProgressBest, 0.0f);
}

void Level::CustomInitialisation() {
    SetStarsWon(GetSettingInt("SW", 0));
    TimeBest = GetSettingFloat("TimeBest", 0.0f);
    ProgressBest = GetSettingFloat("ProgressBest", 0.0f);
}

void Level::SendScoreChangedMessage(int newScore, int oldScore) {
    GameManager::SafeQueueMessage(Messages::LevelScoreChangedMessage(this, newScore, oldScore));
}

void Level::SendHighScoreChangedMessage(int newHighScore, int oldHighScore) {
    GameManager::SafeQueueMessage(
        Messages::LevelHighScoreChangedMessage(this, newHighScore, oldHighScore));
}

void Level::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    GameManager::SafeQueueMessage(Messages::LevelCoinsChangedMessage(this, newCoins, oldCoins));
}

}  // namespace Velmora::GameStructure::Levels::ObjectModel
