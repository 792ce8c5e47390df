/*
 * Picks the coins to display: the message's new amount when there is one, else what the selected
 * level holds now, or 0 without a level.
 */
#include "velmora/game_structure/levels/components/show_level_coins.h"

#include "velmora/game_structure/levels/selected_level.h"

namespace Velmora::GameStructure::Levels::Components {

int ShowLevelCoins::GetValueFromMessage(const Messages::LevelCoinsChangedMessage* message) const {
    if (message != nullptr) return message->NewCoins;
    const ObjectModel::Level* level = SelectedLevel();
    return level != nullptr ? level->Coins() : 0;
}

}  // namespace Velmora::GameStructure::Levels::Components
