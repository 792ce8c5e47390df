/*
 * Decides how many life icons are made and gives each copy the life count it stands for.
 */
#include "velmora/game_structure/players/components/create_lives_icons.h"

#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/components/enable_based_upon_number_of_lives.h"

namespace Velmora::GameStructure::Players::Components {

int CreateLivesIcons::Count() const {
    if (!UseGlobalLifeCount) return Lives;
    const GameManager* game = GameManager::Instance();
    // Without a game manager there is no global count, so no icons are asked for.
    return game != nullptr ? game->DefaultLives : 0;
}

void CreateLivesIcons::Number(Engine::GameObject& copy, int number) {
    // The number becomes the copy's threshold: with 2 lives left, icons 1 and 2 show and icon 3
    // does not.
    NumberWith(copy, &EnableBasedUponNumberOfLives::Lives, number);
}

}  // namespace Velmora::GameStructure::Players::Components
