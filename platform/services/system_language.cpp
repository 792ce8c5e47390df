/*
 * Works out the device's language from POSIX locale names. DeviceSystemLanguage picks one
 * environment variable and hands its value to SystemLanguageFromLocale, which cuts the name down
 * to a lower-case language code and looks it up in a fixed table. Chinese leaves that path before
 * the lookup, because its script or territory chooses among three results. A name that is not
 * recognised ends as Unknown, so a caller must expect that value.
 */
#include "platform/services/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace Services {

namespace {

struct CodeLanguage {
    std::string_view Code;  // ISO 639-1, with the older codes some systems still use
    SystemLanguage Language;
};

// Codes must be in lower case, since the text compared with them is lowered first. Several may
// share a language, but a repeated code would have no effect, as the search stops at the first
// match. "zh" is absent because it is handled before the search.
constexpr CodeLanguage Codes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// The script decides when the locale names one ("zh_Hant_HK"); otherwise the territory does.
SystemLanguage ChineseFor(std::string_view parts) {
    const std::string lowered = Lowered(parts);
    const auto names = [&lowered](std::string_view part) {
        // Compares whole parts only. For "hant_hk" the parts are 0 to 4 and 5 to 7; start then
        // becomes 8, past the size of 7, and the loop ends.
        for (std::size_t start = 0; start <= lowered.size();) {
            const std::size_t end = std::min(lowered.find_first_of("_-", start), lowered.size());
            if (std::string_view(lowered).substr(start, end - start) == part) return true;
            start = end + 1;
        }
        return false;
    };
    // The order matters: "hant_cn" gives ChineseTraditional, although "cn" alone would give
    // ChineseSimplified.
    if (names("hant")) return SystemLanguage::ChineseTraditional;
    if (names("hans")) return SystemLanguage::ChineseSimplified;
    if (names("tw") || names("hk") || names("mo")) return SystemLanguage::ChineseTraditional;
    if (names("cn") || names("sg")) return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // The codeset goes first because it may hold a '-' itself: in "de.UTF-8" the separator would
    // otherwise be found there and the code would be "de.utf".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find_first_of("_-");
    const std::string code = Lowered(locale.substr(0, separator));
    // Without the npos test, separator + 1 would wrap to 0 and rest would be the whole name.
    const std::string_view rest =
        separator == std::string_view::npos ? std::string_view{} : locale.substr(separator + 1);
    if (code == "zh") return ChineseFor(rest);
    for (const CodeLanguage& entry : Codes)
        if (entry.Code == code) return entry.Language;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides even if its language is Unknown: LC_ALL=C hides
        // LANG=de_DE.
        if (value != nullptr && *value != '\0') return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace Services
