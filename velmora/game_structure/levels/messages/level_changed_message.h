/*
 * Carries a change of the selected level as a pair, the new level and the one before it, together
 * with a text form of both. LevelGameItemManager builds it from its selection callback and queues
 * it through the game manager.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Levels::Messages {

class LevelChangedMessage final : public Messaging::NamedMessage<LevelChangedMessage> {
public:
    static constexpr std::string_view MessageName = "LevelChangedMessage";

    // The new level comes first, in the same order as OnSelectedChanged passes them; both
    // arguments have the same type, so a swap would still compile.
    LevelChangedMessage(Engine::Ref<ObjectModel::Level> newLevel,
                        Engine::Ref<ObjectModel::Level> oldLevel)
        : NewLevel(newLevel), OldLevel(oldLevel) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("New Level {}, Old Level {}",
                           GameItems::ObjectModel::ItemText(NewLevel.Get()),
                           GameItems::ObjectModel::ItemText(OldLevel.Get()));
    }

    Engine::Ref<ObjectModel::Level> NewLevel;
    Engine::Ref<ObjectModel::Level> OldLevel;
};

}  // namespace Velmora::GameStructure::Levels::Messages
