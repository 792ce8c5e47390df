/*
 * Picks the score to display: a message's new score comes first, and without a message the game
 * manager's player is asked.
 */
#include "velmora/game_structure/players/components/show_score.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Players::Components {

int ShowScore::GetValueFromMessage(const Messages::PlayerScoreChangedMessage* message) const {
    if (message != nullptr) return message->NewScore;
    const GameManager* game = GameManager::Instance();
    const PlayerItem* player = game != nullptr ? game->Player() : nullptr;
    // No game manager or no player gives 0.
    return player != nullptr ? player->Score() : 0;
}

}  // namespace Velmora::GameStructure::Players::Components
