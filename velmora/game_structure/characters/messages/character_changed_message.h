/*
 * Carries a change of the selected character, with the characters on both sides of the change, and
 * can describe itself as text.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/characters/object_model/character.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Characters::Messages {

class CharacterChangedMessage final : public Messaging::NamedMessage<CharacterChangedMessage> {
public:
    static constexpr std::string_view MessageName = "CharacterChangedMessage";

    // The new character comes first, the reverse of the orientation and resolution messages. Both
    // parameters have the same type, so swapped arguments would still compile.
    CharacterChangedMessage(Engine::Ref<ObjectModel::Character> newCharacter,
                            Engine::Ref<ObjectModel::Character> oldCharacter)
        : NewCharacter(newCharacter), OldCharacter(oldCharacter) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("New Character {}, Old Character {}",
                           GameItems::ObjectModel::ItemText(NewCharacter.Get()),
                           GameItems::ObjectModel::ItemText(OldCharacter.Get()));
    }

    // Resolve with Get() when the message is handled and check the result, as the item buttons do
    // with their own references.
    Engine::Ref<ObjectModel::Character> NewCharacter;
    Engine::Ref<ObjectModel::Character> OldCharacter;
};

}  // namespace Velmora::GameStructure::Characters::Messages
