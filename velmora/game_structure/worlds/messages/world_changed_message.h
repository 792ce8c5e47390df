/*
 * Carries a change of the selected world to listeners as a pair of engine references instead of
 * copies of the worlds. ToString resolves both at the moment it is called, so the text describes
 * the worlds as they are then.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/worlds/object_model/world.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Worlds::Messages {

class WorldChangedMessage final : public Messaging::NamedMessage<WorldChangedMessage> {
public:
    static constexpr std::string_view MessageName = "WorldChangedMessage";

    // The new world comes first; both parameters have the same type, so swapped arguments would
    // still compile.
    WorldChangedMessage(Engine::Ref<ObjectModel::World> newWorld,
                        Engine::Ref<ObjectModel::World> oldWorld)
        : NewWorld(newWorld), OldWorld(oldWorld) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("New World {}, Old World {}",
                           GameItems::ObjectModel::ItemText(NewWorld.Get()),
                           GameItems::ObjectModel::ItemText(OldWorld.Get()));
    }

    Engine::Ref<ObjectModel::World> NewWorld;
    Engine::Ref<ObjectModel::World> OldWorld;
};

}  // namespace Velmora::GameStructure::Worlds::Messages
