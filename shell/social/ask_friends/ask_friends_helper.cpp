/*
 * Pays the reward for asking friends and tells the level what to offer. ConnectAskFriends gives
 * the level two callbacks, one for the balloon's text and one for the grant, and both lead to
 * AskFriendsHelper's static functions. The daily quota is the shared state: WillReward only looks
 * at it, while BonusCoins uses it up.
 */
#include "shell/social/ask_friends/ask_friends_helper.h"

#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "progression/boosts/boost_controller.h"
#include "progression/market/add_coins_animated.h"
#include "puzzle/level_play/game_controller.h"
#include "velmora/localisation/localise_text.h"

namespace {

using Velmora::Localisation::LocaliseText;

void GrantRandomBoost() {
    BoostController* boosts = BoostController::Instance();
    if (boosts == nullptr) {
        Engine::Log().warn("AskFriendsHelper: no boost controller to draw the reward's boost from");
        return;
    }
    const BoostItem& boost = boosts->RandomBoost();
    // In a level the boost is handed over with its animation; elsewhere one is added directly.
    if (GameController* level = GameController::Instance())
        level->AnimateBoostAdding(boost);
    else
        BoostController::AddBoostAnywhere(boost.Key, 1);
}

}  // namespace

// The booster's text replaces the coins' text, so with both configured only the boost is named,
// though BonusCoins pays both.
std::string AskFriendsHelper::RewardText() {
    std::string text;
    if (Constants::AskFriendsCoins > 0)
        text = "+ " + LocaliseText::FormatValues("Text.NumberCoins", Constants::AskFriendsCoins);
    if (Constants::AskFriendsBoosters)
        text = "+1 " + LocaliseText::Get("Game.PlusBooster").value_or("Game.PlusBooster");
    return text;
}

void AskFriendsHelper::SetRewardText(Engine::GameObject& parent) {
    Engine::GameObject* child = parent.FindChild("Text");
    if (auto* text = child != nullptr ? child->GetComponent<Engine::Text>() : nullptr)
        text->SetText(RewardText());
}

bool AskFriendsHelper::WillReward(Services::LocalTime now) {
    return Quota.WillReward(now);
}

bool AskFriendsHelper::WillReward(Engine::World& world) {
    return WillReward(world.Service<ProgramServices>().Clock().Now());
}

bool AskFriendsHelper::BonusCoins(Engine::World& world) {
    // The quota is used before anything is paid, so a refused ask gives nothing.
    if (!Quota.Use(world.Service<ProgramServices>().Clock().Now())) return false;
    if (Constants::AskFriendsCoins > 0)
        AddCoinsAnimated::GrantCoins(world, Constants::AskFriendsCoins);
    if (Constants::AskFriendsBoosters) GrantRandomBoost();
    return true;
}

void ConnectAskFriends::Start() {
    GameController* level = GameController::Instance();
    if (level == nullptr) return;
    // The callbacks capture the world rather than this component, so they don't depend on it
    // staying alive.
    Engine::World* world = &GetWorld();
    level->seams.AskFriendsRewardText = [world]() -> std::optional<std::string> {
        const std::string text = AskFriendsHelper::RewardText();
        // No value means no offer: either nothing is configured or today's quota is spent.
        if (text.empty() || !AskFriendsHelper::WillReward(*world)) return std::nullopt;
        return text;
    };
    level->seams.GrantAskFriendsReward = [world] { AskFriendsHelper::BonusCoins(*world); };
    // The level may have laid itself out before this start.
    level->ShowAskFriendsDialog();
}
