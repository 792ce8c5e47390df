#pragma once
// Asking friends for help during a level pays, up to four times a calendar day, one random
// boost (and coins, when the constants give any). The level shows its ask-friends balloon only
// while the next ask would pay.
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "platform/services/corrected_clock.h"
#include "shell/social/daily_quota.h"
#include "velmora/game_structure/constants.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

class AskFriendsHelper {
public:
    static constexpr DailyQuota Quota{Constants::KeyAskFriendsLastDate,
                                      Constants::KeyAskFriendsTotal, Constants::AskFriendsPerDay};

    // "+1 boost" (or "+ 50 coins" when only coins are paid); empty when asking pays nothing.
    [[nodiscard]] static std::string RewardText();
    // Into the child "Text" of parent; nothing when it has none.
    static void SetRewardText(Engine::GameObject& parent);
    [[nodiscard]] static bool WillReward(Services::LocalTime now);
    [[nodiscard]] static bool WillReward(Engine::World& world);
    // Uses the day's quota; when it grants, the coins fly into the counter and a random boost
    // flies to its button (straight into the stock outside a level). True when it granted.
    static bool BonusCoins(Engine::World& world);
};

// Hands the level play its ask-friends reward: the balloon's text while asking pays, and the
// grant when the player asks.
class ConnectAskFriends final : public Engine::Component {
public:
    static constexpr std::string_view TypeNameFull = "ConnectAskFriends";

    static void DeclareSettings(Engine::Settings<ConnectAskFriends>& /*s*/) {}

protected:
    void Start() override;
};
