#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "velmora/messaging/base_message.h"

// The settings panel starts to open (true) or has finished closing (false); delivered at once,
// so a level stops its clock in the same frame the panel starts to move.
class SettingsStateChanged final : public Velmora::Messaging::NamedMessage<SettingsStateChanged> {
public:
    static constexpr std::string_view MessageName = "SettingsStateChanged";

    explicit SettingsStateChanged(bool opened) : Opened(opened) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("SettingsStateChanged Opened: {}", Opened);
    }

    bool Opened;
};
