#include "velmora/game_structure/game_items/object_model/game_item_manager.h"

#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"

namespace Velmora::GameStructure::GameItems::ObjectModel {

using Preferences::PreferencesFactory;

int GameItemManagerBase::ReadSelection(bool holdsPlayers, const std::string& key) {
    if (holdsPlayers) return PreferencesFactory::GetInt(key, -1);
    const PlayerItem* player =
        GameManager::IsActive() ? GameManager::Instance()->GetPlayer() : nullptr;
    return player != nullptr ? player->GetSettingInt(key, -1) : -1;
}

void GameItemManagerBase::WriteSelection(bool holdsPlayers, const std::string& key, int number) {
    if (holdsPlayers) {
        PreferencesFactory::SetInt(key, number);
        return;
    }
    if (!GameManager::IsActive()) return;
    PlayerItem* player = GameManager::Instance()->GetPlayer();
    if (player == nullptr) return;
    // The player keeps the same key in its own fields and writes them whenever it is saved:
    // they must follow, or the next save of the player takes the selection back.
    if (key == "SelectedLevel") player->SelectedLevel = number;
    if (key == "SelectedWorld") player->SelectedWorld = number;
    player->SetSetting(key, number, 0);
}

std::size_t GameItemManagerBase::RandomIndex(std::size_t count) {
    if (!GameManager::IsActive() || count < 2) return 0;
    return static_cast<std::size_t>(
        GameManager::Instance()->GetWorld().Rand().Range(0, static_cast<int>(count)));
}

}  // namespace Velmora::GameStructure::GameItems::ObjectModel
