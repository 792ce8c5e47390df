#pragma once
// The settings panel's messages; the panel closing on a touch of the board is the level play's
// SettingsCloseMessage, its open state SettingsStateChanged.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "velmora/messaging/base_message.h"

// Opens the panel, or closes it when it is open.
class SettingsOpenMessage final : public Velmora::Messaging::NamedMessage<SettingsOpenMessage> {
public:
    static constexpr std::string_view MessageName = "SettingsOpenMessage";
};

// The notifications switch changed: reminders are cancelled and, when enabled, scheduled again.
class UserNotificationsChangedMessage final
    : public Velmora::Messaging::NamedMessage<UserNotificationsChangedMessage> {
public:
    static constexpr std::string_view MessageName = "UserNotificationsChangedMessage";

    explicit UserNotificationsChangedMessage(bool enabled) : Enabled(enabled) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("UserNotificationsChangedMessage Enabled: {}", Enabled);
    }

    bool Enabled;
};
