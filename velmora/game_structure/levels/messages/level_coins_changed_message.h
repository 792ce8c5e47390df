/*
 * Reports that the coins of one level changed, with the count after and before. Level builds it in
 * SendCoinsChangedMessage and passes itself as the level concerned.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Levels::Messages {

class LevelCoinsChangedMessage final : public Messaging::NamedMessage<LevelCoinsChangedMessage> {
public:
    static constexpr std::string_view MessageName = "LevelCoinsChangedMessage";

    LevelCoinsChangedMessage(Engine::Ref<ObjectModel::Level> level, int newCoins, int oldCoins)
        : Level(level), NewCoins(newCoins), OldCoins(oldCoins) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("Level {}, New Coins {}, Old Coins {}",
                           GameItems::ObjectModel::NumberText(Level.Get()), NewCoins, OldCoins);
    }

    Engine::Ref<ObjectModel::Level> Level;
    // Old and new are both carried, so a receiver can work out the step by itself: 8 new and 5 old
    // is a gain of 3.
    int NewCoins;
    int OldCoins;
};

}  // namespace Velmora::GameStructure::Levels::Messages
