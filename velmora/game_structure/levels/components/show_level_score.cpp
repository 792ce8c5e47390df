/*
 * Picks the score to display: a message's new score wins over the level's own, which serves when
 * the message is null; no level gives 0.
 */
#include "velmora/game_structure/levels/components/show_level_score.h"

#include "velmora/game_structure/levels/selected_level.h"

namespace Velmora::GameStructure::Levels::Components {

int ShowLevelScore::GetValueFromMessage(const Messages::LevelScoreChangedMessage* message) const {
    if (message != nullptr) return message->NewScore;
    const ObjectModel::Level* level = SelectedLevel();
    return level != nullptr ? level->Score() : 0;
}

}  // namespace Velmora::GameStructure::Levels::Components
