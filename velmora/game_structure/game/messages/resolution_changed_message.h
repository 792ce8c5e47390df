/*
 * Reports a change of resolution with the sizes before and after it, and can describe both as
 * text.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Game::Messages {

// Resolutions in pixels; like the volume messages, it takes the old value first.
class ResolutionChangedMessage final : public Messaging::NamedMessage<ResolutionChangedMessage> {
public:
    static constexpr std::string_view MessageName = "ResolutionChangedMessage";

    // A change from 1280x720 to 1920x1080 is passed as (1280, 720), (1920, 1080); swapped
    // arguments would compile too.
    ResolutionChangedMessage(Engine::Vector2 oldResolution, Engine::Vector2 newResolution)
        : OldResolution(oldResolution), NewResolution(newResolution) {}

    // The components are printed one by one in fmt's default format, so any fraction they hold
    // shows.
    [[nodiscard]] std::string ToString() const override {
        return fmt::format("ResolutionChangedMessage Old: ({}, {}), New: ({}, {})", OldResolution.x,
                           OldResolution.y, NewResolution.x, NewResolution.y);
    }

    Engine::Vector2 OldResolution;
    Engine::Vector2 NewResolution;
};

}  // namespace Velmora::GameStructure::Game::Messages
