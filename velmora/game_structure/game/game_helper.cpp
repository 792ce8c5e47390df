/*
 * Answers where the selected level stands in the game and applies the result of completing it. The
 * queries read the level and world managers of the GameManager instance, and
 * ProcessCurrentLevelComplete() combines them to choose between winning, unlocking a world and
 * unlocking a level.
 */
#include "velmora/game_structure/game/game_helper.h"

#include "velmora/game_structure/game_manager.h"
#include "velmora/preferences/preferences_factory.h"

namespace Velmora::GameStructure::Game {

namespace {

// Levels unlocked by completion, worlds likewise.
void UnlockByCompletion(GameItems::ObjectModel::GameItem* next) {
    // An item without UnlockWithCompletion stays as it is, even when it is next in line.
    if (next == nullptr || !next->UnlockWithCompletion) return;
    next->IsUnlocked = true;
    next->UpdatePlayerPrefs();
}

bool HasNextLevel(const GameManager& game) {
    return game.Levels && game.Levels->GetNextItem() != nullptr;
}

}  // namespace

bool GameHelper::IsUsingWorlds() {
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->Worlds != nullptr;
}

bool GameHelper::IsCurrentLevelLastInGame() {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || !game->Levels) return false;
    // A further world means the game goes on, even when the level list has no next item.
    if (IsUsingWorlds() && game->Worlds->GetNextItem() != nullptr) return false;
    return !HasNextLevel(*game);
}

bool GameHelper::IsCurrentLevelLastInWorld() {
    // IsUsingWorlds() has to come first, as it establishes that the instance is not null before it
    // is dereferenced.
    return IsUsingWorlds() && GameManager::Instance()->Levels &&
           !HasNextLevel(*GameManager::Instance());
}

bool GameHelper::IsNextWorldUnlocked() {
    if (!IsUsingWorlds()) return false;
    const Worlds::ObjectModel::World* next = GameManager::Instance()->Worlds->GetNextItem();
    return next != nullptr && next->IsUnlocked;
}

void GameHelper::ProcessCurrentLevelComplete() {
    GameManager* game = GameManager::Instance();
    if (game != nullptr && game->Levels) {
        // The last level of the last world passes both checks, so this one must run first, or the
        // win would not be recorded there.
        if (IsCurrentLevelLastInGame()) {
            if (PlayerItem* player = game->GetPlayer()) {
                player->SetIsGameWon(true);
                player->UpdatePlayerPrefs();
            }
        } else if (IsCurrentLevelLastInWorld()) {
            // There is a next world here: the game is not over, yet the level list has ended.
            UnlockByCompletion(game->Worlds->GetNextItem());
        } else {
            UnlockByCompletion(game->Levels->GetNextItem());
        }
    }
    Preferences::PreferencesFactory::Save();
}

}  // namespace Velmora::GameStructure::Game
