/*
 * Finds the star objects of a level button on Awake and switches them to match the level when the
 * display is set up.
 */
#include "velmora/game_structure/levels/components/level_button.h"

#include <string>

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Levels::Components {

LevelButton::Manager* LevelButton::GetGameItemManager() const {
    GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Levels.get() : nullptr;
}

void LevelButton::Awake() {
    starsWon_ = Owner().FindChild("StarsWon");
    // The lookups precede GameItemButton::Awake so that the references are ready for any display
    // setup it starts.
    for (int star = 0; star < StarCount; ++star) {
        // Names count from 1: index 0 looks for "Star1Won" and "Star1NotWon".
        const std::string name = "Star" + std::to_string(star + 1);
        starWon_[static_cast<std::size_t>(star)] = Owner().FindInChildren(name + "Won");
        starNotWon_[static_cast<std::size_t>(star)] = Owner().FindInChildren(name + "NotWon");
    }
    GameItemButton::Awake();
}

void LevelButton::SetupDisplay() {
    GameItemButton::SetupDisplay();
    const ObjectModel::Level* level = CurrentItem();
    if (level == nullptr) return;
    Show(starsWon_, level->IsUnlocked);
    for (int star = 0; star < StarCount; ++star) {
        // Bit n stands for star n + 1, so a value of 5 (binary 101) shows stars 1 and 3 as won.
        const bool won = (level->StarsWon() & (1 << star)) != 0;
        Show(starWon_[static_cast<std::size_t>(star)], won);
        Show(starNotWon_[static_cast<std::size_t>(star)], !won);
    }
}

}  // namespace Velmora::GameStructure::Levels::Components
