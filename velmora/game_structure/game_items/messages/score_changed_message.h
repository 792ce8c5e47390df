/*
 * Carries a change in an item's score to listeners, as the item together with its new and old
 * values.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::GameItems::Messages {

class ScoreChangedMessage final : public Messaging::NamedMessage<ScoreChangedMessage> {
public:
    static constexpr std::string_view MessageName = "ScoreChangedMessage";

    // Takes the new score before the old: a rise from 100 to 150 is passed as 150, 100.
    ScoreChangedMessage(Engine::Ref<ObjectModel::GameItem> gameItem, int newScore, int oldScore)
        : GameItem(gameItem), NewScore(newScore), OldScore(oldScore) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("GameItem Type {}, GameItem Number {}, New Score {}, Old Score {}",
                           GameItem ? GameItem->IdentifierBase() : std::string("none"),
                           ObjectModel::NumberText(GameItem.Get()), NewScore, OldScore);
    }

    // Held as a reference that can be empty, so a receiver has to test it before use, as ToString
    // does.
    Engine::Ref<ObjectModel::GameItem> GameItem;
    int NewScore;
    int OldScore;
};

}  // namespace Velmora::GameStructure::GameItems::Messages
