#pragma once
// The device's language. Localisation tables and per-language assets name languages by these
// enumerator names ("English", "ChineseSimplified"). The names need no linking; reading the
// device's language does (tangram_services).
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Services {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

namespace Detail {
// In enumerator order.
inline constexpr std::array<std::string_view, 43> SystemLanguageNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};
static_assert(SystemLanguageNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);
}  // namespace Detail

[[nodiscard]] constexpr std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < Detail::SystemLanguageNames.size() ? Detail::SystemLanguageNames[index]
                                                      : std::string_view("Unknown");
}

// Exact enumerator name; none for any other text.
[[nodiscard]] constexpr std::optional<SystemLanguage> SystemLanguageFromName(
    std::string_view name) {
    for (std::size_t index = 0; index < Detail::SystemLanguageNames.size(); ++index)
        if (Detail::SystemLanguageNames[index] == name) return static_cast<SystemLanguage>(index);
    return std::nullopt;
}

// A POSIX locale name: language[_territory][.codeset][@modifier], e.g. "de_AT.UTF-8", "zh_TW";
// "C", "POSIX" and unknown languages give Unknown.
[[nodiscard]] SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// From the locale environment: the first set and non-empty of LC_ALL, LC_MESSAGES and LANG,
// as the C library chooses the language of messages.
[[nodiscard]] SystemLanguage DeviceSystemLanguage();

}  // namespace Services
