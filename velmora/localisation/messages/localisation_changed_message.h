#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "velmora/messaging/base_message.h"

namespace Velmora::Localisation::Messages {

// Built from (new, old) like other change messages, but its text form names the old one first.
class LocalisationChangedMessage final
    : public Messaging::NamedMessage<LocalisationChangedMessage> {
public:
    static constexpr std::string_view MessageName = "LocalisationChangedMessage";

    LocalisationChangedMessage(std::string newLocalisation, std::string oldLocalisation)
        : OldLocalisation(std::move(oldLocalisation)),
          NewLocalisation(std::move(newLocalisation)) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("Old Localisation {}, New Localisation {}", OldLocalisation,
                           NewLocalisation);
    }

    std::string OldLocalisation;
    std::string NewLocalisation;
};

}  // namespace Velmora::Localisation::Messages
