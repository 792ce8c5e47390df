/*
 * Carries a change in an item's coins to listeners: the item it concerns and the amounts after and
 * before.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::GameItems::Messages {

class CoinsChangedMessage final : public Messaging::NamedMessage<CoinsChangedMessage> {
public:
    static constexpr std::string_view MessageName = "CoinsChangedMessage";

    // The new amount comes before the old one; both are int, so swapped arguments would still
    // compile.
    CoinsChangedMessage(Engine::Ref<ObjectModel::GameItem> gameItem, int newCoins, int oldCoins)
        : GameItem(gameItem), NewCoins(newCoins), OldCoins(oldCoins) {}

    [[nodiscard]] std::string ToString() const override {
        // An empty item reference prints "none" as its type. A change from 10 to 15 ends in "New
        // Coins 15, Old Coins 10".
        return fmt::format("GameItem Type {}, GameItem Number {}, New Coins {}, Old Coins {}",
                           GameItem ? GameItem->IdentifierBase() : std::string("none"),
                           ObjectModel::NumberText(GameItem.Get()), NewCoins, OldCoins);
    }

    Engine::Ref<ObjectModel::GameItem> GameItem;
    int NewCoins;
    int OldCoins;
};

}  // namespace Velmora::GameStructure::GameItems::Messages
