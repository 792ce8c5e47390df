/*
 * Checks how the system language is found. A locale text is mapped to a language, languages are
 * turned into names and back, and the device's language is taken from three environment variables
 * in a fixed order of rank. The mapping is tested with a table of locales. The environment tests
 * clear the variables first and restore them afterwards, as these belong to the whole process.
 */
#include "platform/services/system_language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace Services {
namespace {

struct LocaleCase {
    const char* Locale;
    SystemLanguage Expected;
};

class SystemLanguageFromLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageFromLocaleTest, MapsTheLanguagePartOfTheLocale) {
    // Names are compared so that a failure prints words and not bare enum values. No two languages
    // can hide behind one name, as the round trip below would fail for one of them.
    EXPECT_EQ(SystemLanguageName(SystemLanguageFromLocale(GetParam().Locale)),
              SystemLanguageName(GetParam().Expected))
        << GetParam().Locale;
}

// The rows also fix the finer rules: letter case does not matter, and a hyphen separates like an
// underscore. For Chinese a script outranks the region, so zh_Hant_CN is traditional although
// zh_CN is simplified, and without either the plain Chinese value is given.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageFromLocaleTest,
    ::testing::Values(
        LocaleCase{"de_DE.UTF-8", SystemLanguage::German},
        LocaleCase{"de_AT", SystemLanguage::German},
        LocaleCase{"en_GB.UTF-8@euro", SystemLanguage::English},
        LocaleCase{"fr", SystemLanguage::French}, LocaleCase{"es_MX.utf8", SystemLanguage::Spanish},
        LocaleCase{"ES-es", SystemLanguage::Spanish},
        LocaleCase{"nb_NO.UTF-8", SystemLanguage::Norwegian},
        LocaleCase{"pt_BR", SystemLanguage::Portuguese},
        LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian},
        LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_SG", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh_HK", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh_Hant_CN", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh_Hans_MO", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh", SystemLanguage::Chinese}, LocaleCase{"C", SystemLanguage::Unknown},
        LocaleCase{"POSIX", SystemLanguage::Unknown},
        LocaleCase{"C.UTF-8", SystemLanguage::Unknown}, LocaleCase{"", SystemLanguage::Unknown},
        LocaleCase{"xx_YY", SystemLanguage::Unknown}));

TEST(SystemLanguageNameTest, NamesAndEnumeratorsRoundTrip) {
    // Relies on the enumerators running from 0 without gaps and on Unknown being the last; one
    // placed after it would go untested.
    for (int index = 0; index <= static_cast<int>(SystemLanguage::Unknown); ++index) {
        const auto language = static_cast<SystemLanguage>(index);
        EXPECT_EQ(SystemLanguageFromName(SystemLanguageName(language)), language);
    }
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(SystemLanguageFromName("german"), std::nullopt) << "names are exact";
    // A name that is not found gives no value at all, which differs from Unknown, a language value
    // with a name of its own.
    EXPECT_EQ(SystemLanguageFromName(""), std::nullopt);
}

// Sets the three locale variables for one test and puts the old values back.
class LocaleEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt and an empty one as an empty text, since the
            // code under test may treat the two differently. The text is copied because the
            // variable is removed right after.
            saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        // Entry i of saved_ belongs to entry i of kVariables, so both loops have to walk the array
        // in the same order.
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved_[i])
                ::setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kVariables[i]);
        }
    }
    static void Set(const char* name, const char* value) { ::setenv(name, value, 1); }

    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironmentTest, LcAllOverridesLcMessagesWhichOverridesLang) {
    // The variables are set from the lowest rank to the highest and none is removed, so each
    // answer shows the new one winning over those before it. It also shows that the environment is
    // read again on each call.
    Set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::French);
    Set("LC_MESSAGES", "es_ES.UTF-8");
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Spanish);
    Set("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::German);
}

TEST_F(LocaleEnvironmentTest, EmptyVariablesAreSkippedButTheCLocaleIsAnAnswer) {
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Unknown) << "nothing set";
    Set("LC_ALL", "");
    // LC_ALL is empty and LC_MESSAGES unset, so the search goes on to LANG and finds German.
    Set("LANG", "de_CH");
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::German);
    // "C" ends the search with Unknown; it does not fall through to the German still set in LANG.
    Set("LC_MESSAGES", "C");
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Unknown);
}

}  // namespace
}  // namespace Services
