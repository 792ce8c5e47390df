/*
 * Decides how many star icons are made and gives each copy its star number.
 */
#include "velmora/game_structure/levels/components/create_star_icons.h"

#include "velmora/game_structure/levels/components/enable_based_upon_number_of_stars_won.h"
#include "velmora/game_structure/levels/selected_level.h"

namespace Velmora::GameStructure::Levels::Components {

int CreateStarIcons::Count() const {
    if (!UseLevelStarCount) return Stars;
    const ObjectModel::Level* level = SelectedLevel();
    // With no current level the count is 0; Stars is not a fallback here.
    return level != nullptr ? level->StarTotalCount : 0;
}

void CreateStarIcons::Number(Engine::GameObject& copy, int number) {
    NumberWith(copy, &EnableBasedUponNumberOfStarsWon::Star, number);
}

}  // namespace Velmora::GameStructure::Levels::Components
