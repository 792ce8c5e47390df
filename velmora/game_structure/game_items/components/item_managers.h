#pragma once
// The game's manager of each kind of item, for the components that show or unlock items of a
// kind; none when the game keeps no items of that kind (or no game manager is active).
#include "velmora/game_structure/characters/object_model/character.h"
#include "velmora/game_structure/game_items/object_model/game_item_manager.h"
#include "velmora/game_structure/generic_game_items/object_model/generic_game_item.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/game_structure/worlds/object_model/world.h"

namespace Velmora::GameStructure::GameItems::Components {

template <class T>
[[nodiscard]] ObjectModel::GameItemManager<T>* ManagerOf();

// The game manager's level list (with worlds, the selected world's).
template <>
[[nodiscard]] ObjectModel::GameItemManager<Levels::ObjectModel::Level>* ManagerOf();
template <>
[[nodiscard]] ObjectModel::GameItemManager<Players::ObjectModel::Player>* ManagerOf();
template <>
[[nodiscard]] ObjectModel::GameItemManager<Worlds::ObjectModel::World>* ManagerOf();
template <>
[[nodiscard]] ObjectModel::GameItemManager<Characters::ObjectModel::Character>* ManagerOf();
// The persistent generic item manager's items (defined beside that manager).
template <>
[[nodiscard]] ObjectModel::GameItemManager<GenericGameItems::ObjectModel::GenericGameItem>*
ManagerOf();

}  // namespace Velmora::GameStructure::GameItems::Components

namespace Velmora::GameStructure::GameItems::Components {

// The game manager's selected player; none without a game manager.
[[nodiscard]] Players::ObjectModel::Player* CurrentPlayer();

}  // namespace Velmora::GameStructure::GameItems::Components
