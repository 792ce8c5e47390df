#pragma once
// A friend's profile picture arrived from the social network.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "velmora/messaging/base_message.h"

namespace Velmora::Facebook::Messages {

class FacebookProfilePictureMessage final
    : public Messaging::NamedMessage<FacebookProfilePictureMessage> {
public:
    static constexpr std::string_view MessageName = "FacebookProfilePictureMessage";

    FacebookProfilePictureMessage(std::string userId, std::string texture)
        : UserId(std::move(userId)), Texture(std::move(texture)) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("Facebook Profile Picture Message: {}", UserId);
    }

    std::string UserId;
    // The image resource that holds the picture.
    std::string Texture;
};

}  // namespace Velmora::Facebook::Messages
