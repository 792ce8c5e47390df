/*
 * Builds a starting message from the selected level, so the star display need not wait for a
 * change.
 */
#include "velmora/game_structure/levels/components/enable_based_upon_number_of_stars_won.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Levels::Components {

std::optional<Messages::StarsWonMessage> EnableBasedUponNumberOfStarsWon::InitialMessage() const {
    const GameManager* game = GameManager::Instance();
    ObjectModel::Level* level =
        game != nullptr && game->Levels ? game->Levels->Selected() : nullptr;
    if (level == nullptr) return std::nullopt;
    // The same star bits are passed twice because no change is being reported.
    return Messages::StarsWonMessage(level, level->StarsWon(), level->StarsWon());
}

}  // namespace Velmora::GameStructure::Levels::Components
