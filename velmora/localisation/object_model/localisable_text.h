#pragma once
// A text shown to the player: either fixed, or a key looked up in the current language. Game
// items keep their names and descriptions this way.
#include <fmt/format.h>

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
struct JsonValue;
}

namespace Velmora::Localisation::ObjectModel {

struct LocalisableText {
    bool IsLocalised = false;
    std::string Data;  // the key when localised, the text itself otherwise

    [[nodiscard]] static LocalisableText CreateNonLocalised(std::string text) {
        return {false, std::move(text)};
    }
    [[nodiscard]] static LocalisableText CreateLocalised(std::string key = {}) {
        return {true, std::move(key)};
    }
    // In data files: a string is fixed text; an object {"Key": "..."} is localised, without
    // "Key" localised with no key. Anything else reads as an empty fixed text.
    [[nodiscard]] static LocalisableText FromJson(const nlohmann::json& value);

    // Localised: the look-up in that language (none for the current one), which may be none.
    [[nodiscard]] std::optional<std::string> GetValue(
        std::optional<std::string_view> language = std::nullopt) const;
    [[nodiscard]] std::string FormatValue(fmt::format_args arguments) const;
    [[nodiscard]] std::string FormatValue(std::span<const std::string> arguments) const;
    template <class... Args>
    [[nodiscard]] std::string FormatValues(const Args&... arguments) const {
        return FormatValue(fmt::make_format_args(arguments...));
    }
    // Callers then build the key by convention.
    [[nodiscard]] bool IsLocalisedWithNoKey() const { return IsLocalised && Data.empty(); }

    friend bool operator==(const LocalisableText&, const LocalisableText&) = default;
};

}  // namespace Velmora::Localisation::ObjectModel

// As a field of a resource file (Engine::ReadField): a string or an object whose "Key", when
// given, is a string.
template <>
struct Engine::JsonValue<Velmora::Localisation::ObjectModel::LocalisableText> {
    static constexpr const char* kName = "a text or {\"Key\": key}";
    static bool Read(const nlohmann::json& v,
                     Velmora::Localisation::ObjectModel::LocalisableText& out);
};
