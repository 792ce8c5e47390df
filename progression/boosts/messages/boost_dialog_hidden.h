/*
 * Tells listeners that the shop's closing fade has ended; it carries no data.
 */
#pragma once
#include <string_view>

#include "velmora/messaging/base_message.h"

// The boost shop was closed.
class BoostDialogHidden final : public Velmora::Messaging::NamedMessage<BoostDialogHidden> {
public:
    static constexpr std::string_view MessageName = "BoostDialogHidden";
};
