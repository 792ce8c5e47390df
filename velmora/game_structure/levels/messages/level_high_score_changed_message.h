/*
 * Reports a new high score of one level, together with the one it replaces. Level builds it in
 * SendHighScoreChangedMessage, apart from the message for the running score, so a receiver can
 * follow records alone.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Levels::Messages {

class LevelHighScoreChangedMessage final
    : public Messaging::NamedMessage<LevelHighScoreChangedMessage> {
public:
    static constexpr std::string_view MessageName = "LevelHighScoreChangedMessage";

    // New before old, as in the other level messages; both are plain ints, so the compiler would
    // not notice a swap.
    LevelHighScoreChangedMessage(Engine::Ref<ObjectModel::Level> level, int newHighScore,
                                 int oldHighScore)
        : Level(level), NewHighScore(newHighScore), OldHighScore(oldHighScore) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("Level {}, New High Score {}, Old High Score {}",
                           GameItems::ObjectModel::NumberText(Level.Get()), NewHighScore,
                           OldHighScore);
    }

    Engine::Ref<ObjectModel::Level> Level;
    int NewHighScore;
    int OldHighScore;
};

}  // namespace Velmora::GameStructure::Levels::Messages
