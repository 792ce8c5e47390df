/*
 * Pays a coin reward to the player, with a short icon flight where the scene has the component for
 * it. GrantCoins chooses between that flight and an immediate, saved payment. AnimateCoinsAdding
 * puts the amount into waiting_ and starts one GrantLater for it, while Destination works out
 * where the icon goes. An amount leaves waiting_ either through its routine or through OnDestroy,
 * so it is paid once.
 */
#include "progression/market/add_coins_animated.h"

#include <fmt/format.h>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "velmora/display/components/device_rotation_listener.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

using Velmora::GameStructure::GameManager;

// Straight to the player; the coins reach the file with the player's next save.
void PayCoins(int coins) {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || game->Player() == nullptr) return;
    game->Player()->AddCoins(coins);
}

}  // namespace

void AddCoinsAnimated::GrantCoins(Engine::World& world, int coins) {
    Engine::GameObject* flying = world.Find(TypeNameFull, Engine::Inactive::Include);
    if (auto* animation = flying != nullptr ? flying->GetComponent<AddCoinsAnimated>() : nullptr) {
        animation->AnimateCoinsAdding(coins, {0.0f, 0.0f, 0.0f});
        return;
    }
    const Velmora::GameStructure::GameManager* game =
        Velmora::GameStructure::GameManager::Instance();
    if (auto* player = game != nullptr ? game->Player() : nullptr) {
        player->AddCoins(coins);
        player->UpdatePlayerPrefs();
        Velmora::Preferences::PreferencesFactory::Save();
    }
}

void AddCoinsAnimated::AnimateCoinsAdding(int coins, Engine::Vector3 position) {
    // The icon is optional: without it, or without its animator, the amount is still queued below
    // and paid after the same delay.
    if (bonusCoins) {
        Engine::GameObject& icon = *bonusCoins;
        icon.SetLocalPosition({position.x, position.y, 1000.0f});
        if (Engine::GameObject* label = icon.FindChild("Coin"))
            if (auto* text = label->GetComponent<Engine::Text>())
                text->SetText(fmt::format("+ {0}", coins));
        if (auto* animator = icon.GetComponent<Engine::Animator>()) {
            const Engine::Vector3 target = Destination();
            icon.SetActive(true);
            // The move starts after 0.5 s and takes 0.5 s, so the icon arrives at 1.0 s and rests
            // on the counter until GrantLater pays at 1.5 s.
            GetWorld().Service<Engine::Tweens>().Play(
                Tween::Sequence(Engine::TweenTarget(icon))
                    .Append(
                        Engine::Tracks::LocalMoveTo(icon, {target.x, target.y, 0.0f}, MoveSeconds))
                    .SetDelay(MoveDelaySeconds));
            animator->SetTrigger("Add");
        }
    }
    waiting_.push_back(coins);
    StartRoutine(GrantLater());
}

// The counter of the orientation (the world origin without one), in the icon's parent space.
Engine::Vector3 AddCoinsAnimated::Destination() const {
    const bool portrait =
        Velmora::Display::Components::DeviceRotationListener::Orientation(GetWorld()) ==
        Velmora::Display::Components::DeviceRotationListener::PortraitText;
    const Engine::GameObject* target = portrait ? portraitImage.Get() : landscapeImage.Get();
    const Engine::Vector3 world = target != nullptr ? target->Position() : Engine::Vector3{};
    const Engine::GameObject* parent = bonusCoins ? bonusCoins->Parent() : nullptr;
    // LocalMoveTo works in the parent's space, so the counter's world position has to be converted
    // first.
    return parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

Engine::Routine AddCoinsAnimated::GrantLater() {
    co_await Engine::WaitSeconds{GrantSeconds};
    if (waiting_.empty()) co_return;
    const int coins = waiting_.front();
    // Taken out before it is paid, so OnDestroy cannot hand over the same amount again.
    waiting_.erase(waiting_.begin());
    PayCoins(coins);
    if (GameManager* game = GameManager::Instance()) game->PlayEffect(CoinsSound);
    // With two rewards in flight, the first to finish leaves the icon visible for the second.
    if (bonusCoins && waiting_.empty()) bonusCoins->SetActive(false);
}

void AddCoinsAnimated::OnDestroy() {
    for (const int coins : waiting_) PayCoins(coins);
    waiting_.clear();
}
