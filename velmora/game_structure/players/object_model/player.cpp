/*
 * Holds a player's state, announces changes to it and keeps it in the settings. The setters here
 * store the new value first and announce it afterwards, and only once the item is initialised.
 * CustomInitialisation resets the player and then loads over the reset values, while
 * UpdatePlayerPrefs writes the same keys back, so a key renamed in one must be renamed in the
 * other.
 */
#include "velmora/game_structure/players/object_model/player.h"

#include <algorithm>

#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/messages/custom_name_changed_message.h"
#include "velmora/game_structure/players/messages/game_won_message.h"
#include "velmora/game_structure/players/messages/health_changed_message.h"
#include "velmora/game_structure/players/messages/lives_changed_message.h"
#include "velmora/game_structure/players/messages/player_coins_changed_message.h"
#include "velmora/game_structure/players/messages/player_high_score_changed_message.h"
#include "velmora/game_structure/players/messages/player_score_changed_message.h"
#include "velmora/numbers/approximately.h"

namespace Velmora::GameStructure::Players::ObjectModel {

void Player::SetCustomName(std::string value) {
    if (value == customName_) return;
    // The member takes a copy because the parameter itself is moved into the message below.
    std::string old = std::exchange(customName_, value);
    if (IsInitialised())
        GameManager::SafeQueueMessage(
            Messages::CustomNameChangedMessage(std::move(value), std::move(old)));
}

void Player::SetLives(int value) {
    const int old = std::exchange(lives_, value);
    if (IsInitialised() && old != value)
        GameManager::SafeQueueMessage(Messages::LivesChangedMessage(value, old));
}

void Player::SetHealth(float value) {
    const float old = std::exchange(health_, value);
    // A change too small to count as different is still stored, but no message goes out for it.
    if (IsInitialised() && !Numbers::Approximately(old, value))
        GameManager::SafeQueueMessage(Messages::HealthChangedMessage(value, old));
}

void Player::SetIsGameWon(bool value) {
    const bool old = std::exchange(isGameWon_, value);
    // Going back to not won is silent, and it lets a later win be announced again.
    if (IsInitialised() && value && !old)
        GameManager::SafeTriggerMessage(Messages::GameWonMessage());
}

void Player::UpdatePlayerPrefs() {
    GameItem::UpdatePlayerPrefs();
    SetSetting("CustomName", customName_, "");
    SetSetting("TotalScore", Score(), 0);
    SetSetting("TotalCoins", Coins(), 0);
    // No key means no lives left: the game manager restores lives with that reading.
    SetSetting("Lives", lives_, 0);
    // Stored unless full, so that a player at zero health does not come back healed.
    SetSettingFloat("Health", health_, FullHealth);
    SetSetting("IsGameWon", isGameWon_, false);
    SetSetting("MaximumWorld", MaximumWorld, 0);
    SetSetting("MaximumLevel", MaximumLevel, 0);
    SetSetting("SelectedWorld", SelectedWorld, 0);
    SetSetting("SelectedLevel", SelectedLevel, 0);
}

void Player::Reset() {
    SelectedWorld = SelectedLevel = MaximumWorld = MaximumLevel = 0;
    SetIsGameWon(false);
    SetScore(0);
    SetCoins(0);
    // Zero is what remains when no game manager is active. On an initialised player with 2 lives
    // and a default of 3, this queues 2 to 0 and the last line queues 0 to 3.
    SetLives(0);
    SetHealth(FullHealth);
    if (GameManager::IsActive()) SetLives(GameManager::Instance()->DefaultLives);
}

void Player::CustomInitialisation() {
    // Must come first: the reads below pass the current members as fallbacks, so a missing key
    // leaves the reset value.
    Reset();
    SetScore(GetSettingInt("TotalScore", Score()));
    // A damaged or edited save can hold any int; the counts are held to what they can mean.
    SetCoins(std::max(GetSettingInt("TotalCoins", Coins()), 0));
    // A stored -4 becomes 0 and a stored 20000 becomes 9999.
    SetLives(std::clamp(GetSettingInt("Lives", lives_), 0, MostLives));
    SetHealth(GetSettingFloat("Health", health_));
    SetIsGameWon(GetSettingBool("IsGameWon", isGameWon_));
    // These four are plain fields, so loading them sends no message.
    MaximumWorld = GetSettingInt("MaximumWorld", MaximumWorld);
    MaximumLevel = GetSettingInt("MaximumLevel", MaximumLevel);
    SelectedWorld = GetSettingInt("SelectedWorld", SelectedWorld);
    SelectedLevel = GetSettingInt("SelectedLevel", SelectedLevel);
    SetCustomName(GetSettingString("CustomName", customName_));
}

void Player::SendScoreChangedMessage(int newScore, int oldScore) {
    // The message carries this player along with both scores, so a receiver can tell whose score
    // changed.
    GameManager::SafeQueueMessage(Messages::PlayerScoreChangedMessage(this, newScore, oldScore));
}

void Player::SendHighScoreChangedMessage(int newHighScore, int oldHighScore) {
    GameManager::SafeQueueMessage(
        Messages::PlayerHighScoreChangedMessage(this, newHighScore, oldHighScore));
}

void Player::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    GameManager::SafeQueueMessage(Messages::PlayerCoinsChangedMessage(this, newCoins, oldCoins));
}

}  // namespace Velmora::GameStructure::Players::ObjectModel
