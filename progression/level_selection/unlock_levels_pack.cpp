/*
 * Spends the player's coins to unlock the pack given by PackNumber. The level controller records
 * the pack, queues the message and opens the pack's first level; the price is then taken from the
 * player and stored.
 */
#include "progression/level_selection/unlock_levels_pack.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "progression/boosts/boost_controller.h"
#include "progression/levels/level_controller.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"

using Velmora::GameStructure::GameManager;

void UnlockLevelsPack::UnlockPack() {
    LevelController* levels = LevelController::Instance();
    const GameManager* game = GameManager::Instance();
    auto* player = game != nullptr ? game->Player() : nullptr;
    if (levels == nullptr || player == nullptr) {
        Engine::Log().warn("UnlockLevelsPack: no level controller or player to unlock pack {}",
                           PackNumber);
        return;
    }
    if (levels->PackUnlocked(PackNumber)) return;  // a second tap before the overlay went
    const int price = LevelController::PackCoins(PackNumber);
    // The exact price is enough: pack 2 costs 2600, so a player with 2600 coins gets it and keeps
    // 0.
    if (player->Coins() < price) {
        if (const BoostController* boosts = BoostController::Instance())
            boosts->NotEnoughCoins(price);
        else
            Engine::Log().warn("UnlockLevelsPack: no boost controller to say that coins are short");
        return;
    }
    levels->UnlockPack(PackNumber);
    player->SetCoins(std::max(player->Coins() - price, 0));
    player->UpdatePlayerPrefs();
    // UnlockPack on the controller has already saved the pack; this save follows the change to the
    // coins.
    Velmora::Preferences::PreferencesFactory::Save();
}
