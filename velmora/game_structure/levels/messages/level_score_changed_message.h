/*
 * Reports that the score of one level changed, with the value after and before. Level builds it in
 * SendScoreChangedMessage, and it is queued through the game manager.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Levels::Messages {

class LevelScoreChangedMessage final : public Messaging::NamedMessage<LevelScoreChangedMessage> {
public:
    static constexpr std::string_view MessageName = "LevelScoreChangedMessage";

    LevelScoreChangedMessage(Engine::Ref<ObjectModel::Level> level, int newScore, int oldScore)
        : Level(level), NewScore(newScore), OldScore(oldScore) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("Level {}, New Score {}, Old Score {}",
                           GameItems::ObjectModel::NumberText(Level.Get()), NewScore, OldScore);
    }

    Engine::Ref<ObjectModel::Level> Level;
    // Holds the score as passed at the change, not a live view of the level: 120 new and 100 old
    // stays a step of 20 whatever the level does next.
    int NewScore;
    int OldScore;
};

}  // namespace Velmora::GameStructure::Levels::Messages
