/*
 * Picks the number a high score display shows: the message's new value if there is a message,
 * otherwise the player's current high score.
 */
#include "velmora/game_structure/players/components/show_high_score.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Players::Components {

int ShowHighScore::GetValueFromMessage(
    const Messages::PlayerHighScoreChangedMessage* message) const {
    if (message != nullptr) return message->NewHighScore;
    // Without a game manager or a player there is nothing to ask, and 0 is shown.
    const GameManager* game = GameManager::Instance();
    const PlayerItem* player = game != nullptr ? game->Player() : nullptr;
    return player != nullptr ? player->HighScore() : 0;
}

}  // namespace Velmora::GameStructure::Players::Components
