/*
 * Reports a change of the stars won in one level. Both values are bit fields, not counts, and
 * Level::SetStarsWon queues the message only when they differ.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Levels::Messages {

class StarsWonMessage final : public Messaging::NamedMessage<StarsWonMessage> {
public:
    static constexpr std::string_view MessageName = "StarsWonMessage";

    StarsWonMessage(Engine::Ref<ObjectModel::Level> level, int newStarsWon, int oldStarsWon)
        : Level(level), NewStarsWon(newStarsWon), OldStarsWon(oldStarsWon) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("Level {}, New Stars Won {}, Old Stars Won {}",
                           GameItems::ObjectModel::NumberText(Level.Get()), NewStarsWon,
                           OldStarsWon);
    }

    Engine::Ref<ObjectModel::Level> Level;
    // Bit n - 1 stands for star n. Going from 1 to 5 means star 3 was added, as 5 & ~1 is 4; the
    // text form prints these raw numbers.
    int NewStarsWon;
    int OldStarsWon;
};

}  // namespace Velmora::GameStructure::Levels::Messages
