/*
 * Turns a health change that leaves nothing into one lost life for the current player.
 */
#include "velmora/game_structure/players/components/decrease_lives_when_health_is_zero.h"

#include <algorithm>

#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/numbers/approximately.h"

namespace Velmora::GameStructure::Players::Components {

bool DecreaseLivesWhenHealthIsZero::RunMethod(const Messages::HealthChangedMessage& message) {
    // A remainder close enough to 0 counts as run out.
    if (message.NewHealth > 0.0f && !Numbers::Approximately(message.NewHealth, 0.0f)) return true;
    ObjectModel::Player* player = GameItems::Components::CurrentPlayer();
    if (player == nullptr) return true;
    // A player without lives has none to lose.
    player->SetLives(std::max(player->Lives() - 1, 0));
    // From 2 lives the player goes to 1 with full health; from 1 to 0, and health is not refilled.
    if (player->Lives() > 0) player->SetHealth(ObjectModel::Player::FullHealth);
    return true;
}

}  // namespace Velmora::GameStructure::Players::Components
