#pragma once
// What the localisation store needs from the game around it. The game manager provides it; until
// one is set, no table can be read and no change of language is announced.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "velmora/messaging/base_message.h"

namespace Velmora::Localisation {

class ILocalisationHost {
public:
    virtual ~ILocalisationHost() = default;

    // The text resource of exactly that name ("Default/Localisation"); none when missing.
    [[nodiscard]] virtual std::optional<std::string> ResourceText(std::string_view name) const = 0;
    // The game manager's look-up: under the game's identifier folder, then the plain name, then
    // under "Default/"; none when missing.
    [[nodiscard]] virtual std::optional<std::string> GameResourceText(
        std::string_view name) const = 0;
    // The device language as the tables name it ("German").
    [[nodiscard]] virtual std::string SystemLanguageName() const = 0;
    // Queued for the next delivery on the game's bus, when there is one.
    virtual void SafeQueueMessage(std::unique_ptr<Messaging::BaseMessage> message) = 0;

protected:
    ILocalisationHost() = default;
    ILocalisationHost(const ILocalisationHost&) = default;
    ILocalisationHost& operator=(const ILocalisationHost&) = default;
};

}  // namespace Velmora::Localisation
