#pragma once
#include <string_view>

#include "velmora/messaging/base_message.h"

namespace Velmora::Messaging {

// A message of a neutral type, for code that needs some message to build.
class DummyMessage final : public NamedMessage<DummyMessage> {
public:
    static constexpr std::string_view MessageName = "DummyMessage";
};

}  // namespace Velmora::Messaging
