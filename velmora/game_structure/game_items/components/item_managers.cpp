/*
 * Answers each lookup from the current GameManager instance and caches nothing, so results follow
 * a change of manager. The pointers returned are borrowed: the game manager's members keep the
 * ownership.
 */
#include "velmora/game_structure/game_items/components/item_managers.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::GameItems::Components {

namespace {

GameManager* Game() {
    return GameManager::Instance();
}

}  // namespace

Players::ObjectModel::Player* CurrentPlayer() {
    return Game() != nullptr ? Game()->Player() : nullptr;
}

// The primary template has no body in the header, so a kind needs its own specialisation like this
// one before ManagerOf can be linked for it.
template <>
ObjectModel::GameItemManager<Levels::ObjectModel::Level>* ManagerOf() {
    return Game() != nullptr ? Game()->Levels.get() : nullptr;
}

template <>
ObjectModel::GameItemManager<Players::ObjectModel::Player>* ManagerOf() {
    return Game() != nullptr ? Game()->Players.get() : nullptr;
}

template <>
ObjectModel::GameItemManager<Worlds::ObjectModel::World>* ManagerOf() {
    return Game() != nullptr ? Game()->Worlds.get() : nullptr;
}

template <>
ObjectModel::GameItemManager<Characters::ObjectModel::Character>* ManagerOf() {
    return Game() != nullptr ? Game()->Characters.get() : nullptr;
}

}  // namespace Velmora::GameStructure::GameItems::Components
