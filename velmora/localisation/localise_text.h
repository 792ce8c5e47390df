#pragma once
// The one localisation store of the process: the texts of every key by language, read from the
// master table "Default/Localisation" and then the game's own table "Localisation", which
// overrides it cell by cell. It loads on the first look-up and chooses the language then; a
// master table that fails is read once and its failure remembered until the tables are
// reloaded or cleared.
#include <fmt/format.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/localisation/composite_format.h"
#include "velmora/localisation/localisation_host.h"

namespace Velmora::Localisation {

class LocaliseText {
public:
    // Per language position; none where no table gave a text. It can be shorter than the
    // language list: as long as that was when the key was last written.
    using Texts = std::vector<std::optional<std::string>>;
    using LocalisationMap = std::map<std::string, Texts, std::less<>>;

    LocaliseText() = delete;

    // Not owned; none detaches. Tables are read through it and changes announced on it.
    static void SetHost(ILocalisationHost* host);

    static void LoadDictionary();
    static void ReloadDictionary();
    // Forgets the tables and the language; the allowed languages stay.
    static void ClearDictionaries();

    // Without a language: the text in the current language, the key itself when the key is
    // missing (or none with missingReturnsNull). With one: its text or none. None whenever the
    // master table is not loaded.
    [[nodiscard]] static std::optional<std::string> Get(
        std::string_view key, std::optional<std::string_view> language = std::nullopt,
        bool missingReturnsNull = false);
    [[nodiscard]] static bool Exists(std::string_view key);

    // The text of the key in the current language with its placeholders filled; the key itself
    // is formatted when there is no text.
    [[nodiscard]] static std::string Format(std::string_view key, fmt::format_args arguments);
    [[nodiscard]] static std::string Format(std::string_view key,
                                            std::span<const std::string> arguments);
    template <class... Args>
    [[nodiscard]] static std::string FormatValues(std::string_view key, const Args&... arguments) {
        return Format(key, fmt::make_format_args(arguments...));
    }

    [[nodiscard]] static const std::optional<std::string>& Language();
    // Ignored when it is the current language or no table names it; otherwise stored in the
    // preference "Language" and announced with a LocalisationChangedMessage.
    static void SetLanguage(std::string_view language);
    [[nodiscard]] static const std::vector<std::string>& Languages();
    [[nodiscard]] static const std::vector<std::string>& AllowedLanguages();
    static void SetAllowedLanguages(std::vector<std::string> languages);
    [[nodiscard]] static bool IsLocalisationLoaded();
    // For diagnostics.
    [[nodiscard]] static const LocalisationMap& Localisations();

    static bool TrySetAllowedLanguage(std::string_view language);
    // The stored choice, else the device language (both only when allowed), else the first
    // language of the game's table that the master names, else the master's first language.
    static void SetDefaultLanguage();
};

}  // namespace Velmora::Localisation
