/*
 * Carries a change in an item's high score to listeners, with both values, so that a receiver can
 * work out the difference without asking the item.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::GameItems::Messages {

class HighScoreChangedMessage final : public Messaging::NamedMessage<HighScoreChangedMessage> {
public:
    static constexpr std::string_view MessageName = "HighScoreChangedMessage";

    // New value first, then old, the same order in which ToString prints them; the compiler cannot
    // tell the two int arguments apart.
    HighScoreChangedMessage(Engine::Ref<ObjectModel::GameItem> gameItem, int newHighScore,
                            int oldHighScore)
        : GameItem(gameItem), NewHighScore(newHighScore), OldHighScore(oldHighScore) {}

    [[nodiscard]] std::string ToString() const override {
        // The reference is tested before its type is read, so a message without an item can still
        // be printed.
        return fmt::format(
            "GameItem Type {}, GameItem Number {}, New High Score {}, Old High Score {}",
            GameItem ? GameItem->IdentifierBase() : std::string("none"),
            ObjectModel::NumberText(GameItem.Get()), NewHighScore, OldHighScore);
    }

    Engine::Ref<ObjectModel::GameItem> GameItem;
    int NewHighScore;
    int OldHighScore;
};

}  // namespace Velmora::GameStructure::GameItems::Messages
