#pragma once
// Wins the current level's stars as a value of the level climbs: star n is won once the value
// reaches the n-th target, the level's own (Star1Target...) with TargetsFromLevelConfig, else
// this component's. Stars are only ever won here, never taken back. StarsWonHandlerCoins follows
// the level's coins, StarsWonHandlerScore its score.
#include <array>

#include "platform/engine/settings.h"
#include "velmora/game_structure/levels/messages/level_coins_changed_message.h"
#include "velmora/game_structure/levels/messages/level_score_changed_message.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/game_structure/levels/selected_level.h"
#include "velmora/messaging/components/abstract_classes/run_on_message.h"

namespace Velmora::GameStructure::Levels::Components {

// Sets the bits of the stars whose targets the value reaches, up to the level's star count;
// ownTargets serve unless targetsFromLevel.
void WinStarsReached(ObjectModel::Level& level, float value, bool targetsFromLevel,
                     const std::array<float, 4>& ownTargets);

template <class TMessage>
class StarsWonHandler : public Messaging::Components::AbstractClasses::RunOnMessage<TMessage> {
    using Base = Messaging::Components::AbstractClasses::RunOnMessage<TMessage>;

public:
    bool TargetsFromLevelConfig = false;
    float Target1Star = 10.0f;
    float Target2Stars = 20.0f;
    float Target3Stars = 30.0f;
    float Target4Stars = 40.0f;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        Base::DeclareSettings(s);
        s.Field("TargetsFromLevelConfig", &StarsWonHandler::TargetsFromLevelConfig)
            .Field("Target1Star", &StarsWonHandler::Target1Star)
            .Field("Target2Stars", &StarsWonHandler::Target2Stars)
            .Field("Target3Stars", &StarsWonHandler::Target3Stars)
            .Field("Target4Stars", &StarsWonHandler::Target4Stars);
    }

    bool RunMethod(const TMessage& message) override {
        if (ObjectModel::Level* level = SelectedLevel())
            WinStarsReached(*level, static_cast<float>(Value(message)), TargetsFromLevelConfig,
                            {Target1Star, Target2Stars, Target3Stars, Target4Stars});
        return true;
    }

protected:
    [[nodiscard]] virtual int Value(const TMessage& message) const = 0;
};

class StarsWonHandlerCoins final : public StarsWonHandler<Messages::LevelCoinsChangedMessage> {
protected:
    [[nodiscard]] int Value(const Messages::LevelCoinsChangedMessage& message) const override {
        return message.NewCoins;
    }
};

class StarsWonHandlerScore final : public StarsWonHandler<Messages::LevelScoreChangedMessage> {
protected:
    [[nodiscard]] int Value(const Messages::LevelScoreChangedMessage& message) const override {
        return message.NewScore;
    }
};

}  // namespace Velmora::GameStructure::Levels::Components
