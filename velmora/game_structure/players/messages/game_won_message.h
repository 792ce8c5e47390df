/*
 * Tells listeners that the game has been won; its type is the whole content, so it carries no
 * data.
 */
#pragma once
#include <string_view>

#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Players::Messages {

class GameWonMessage final : public Messaging::NamedMessage<GameWonMessage> {
public:
    static constexpr std::string_view MessageName = "GameWonMessage";
};

}  // namespace Velmora::GameStructure::Players::Messages
