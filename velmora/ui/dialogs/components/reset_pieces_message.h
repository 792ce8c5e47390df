#pragma once
// The pause window's reset: the level's pieces go back to the tray once the level plays again.
#include <string_view>

#include "velmora/messaging/base_message.h"

namespace Velmora::UI::Dialogs::Components {

class ResetPiecesMessage final : public Messaging::NamedMessage<ResetPiecesMessage> {
public:
    static constexpr std::string_view MessageName = "ResetPiecesMessage";
};

}  // namespace Velmora::UI::Dialogs::Components
