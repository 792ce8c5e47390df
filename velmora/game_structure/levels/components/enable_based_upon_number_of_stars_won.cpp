/*
 * Builds a stars-won message from the selected level's present stars, with the same value in both
 * places, so it reports a state and not a gain.
 */
#include "velmora/game_structure/levels/components/enable_based_upon_number_of_stars_won.h"

#include "velmora/game_structure/levels/selected_level.h"

namespace Velmora::GameStructure::Levels::Components {

std::optional<Messages::StarsWonMessage> EnableBasedUponNumberOfStarsWon::InitialMessage() const {
    ObjectModel::Level* level = SelectedLevel();
    if (level == nullptr) return std::nullopt;
    return Messages::StarsWonMessage(level, level->StarsWon(), level->StarsWon());
}

}  // namespace Velmora::GameStructure::Levels::Components
