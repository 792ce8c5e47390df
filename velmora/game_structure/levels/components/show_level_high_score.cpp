/*
 * Picks the high score to display: the message's new one when there is one, else the selected
 * level's present one, or 0 without a level.
 */
#include "velmora/game_structure/levels/components/show_level_high_score.h"

#include "velmora/game_structure/levels/selected_level.h"

namespace Velmora::GameStructure::Levels::Components {

int ShowLevelHighScore::GetValueFromMessage(
    const Messages::LevelHighScoreChangedMessage* message) const {
    if (message != nullptr) return message->NewHighScore;
    const ObjectModel::Level* level = SelectedLevel();
    return level != nullptr ? level->HighScore() : 0;
}

}  // namespace Velmora::GameStructure::Levels::Components
