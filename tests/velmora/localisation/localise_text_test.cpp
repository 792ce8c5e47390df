/*
 * Checks how LocaliseText merges a master table with the game's table, chooses a language, answers
 * look-ups, announces changes and behaves when a table is broken. Tests write short tables into
 * the fake host, load them by LoadDictionary or through the first look-up, and compare texts, the
 * stored preference, host.changes, host.reads or the captured log. The dictionary, current
 * language and allowed languages are shared static state. Tables, stored language, device language
 * and allowed list must be in place before the load, because the language is picked during it.
 */
#include "velmora/localisation/localise_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "tests/velmora/localisation/localisation_fixture.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/preferences/secure_player_json_prefs.h"

namespace Velmora::Localisation {
namespace {

using Preferences::PreferencesFactory;
using Strings = std::vector<std::string>;

constexpr const char* kMaster =
    "KEY,English,German\n"
    "Both,Both in English,Beide auf Deutsch\n"
    "MasterOnly,Only the master,Nur im Master\n"
    "EnglishOnly,Just English\n";

// Leaves out English and adds French, so its columns stand at other positions than the master's
// and have to be matched by language name. GameOnly has an empty German cell, which counts as a
// text.
constexpr const char* kGame =
    "KEY,German,French\n"
    "Both,Beide im Spiel,Les deux\n"
    "GameOnly,,Seulement le jeu\n";

class LocaliseTextMergeTest : public LocalisationTest {
protected:
    void SetUp() override {
        LocalisationTest::SetUp();
        SetMaster(kMaster);
        SetGameTable(kGame);
    }
};

// German is the first language in the game's header but the second in the merged list, so "Beide
// im Spiel" lands at position 1 and leaves the English text at position 0 alone. French is new and
// is added as position 2.
TEST_F(LocaliseTextMergeTest, LaterTablesOverrideCellByCell) {
    LocaliseText::LoadDictionary();
    ASSERT_TRUE(LocaliseText::IsLocalisationLoaded());
    EXPECT_EQ(LocaliseText::Languages(), (Strings{"English", "German", "French"}));

    EXPECT_EQ(LocaliseText::Get("Both", "English"), "Both in English") << "kept from the master";
    EXPECT_EQ(LocaliseText::Get("Both", "German"), "Beide im Spiel") << "the game's table wins";
    EXPECT_EQ(LocaliseText::Get("Both", "French"), "Les deux");
    EXPECT_EQ(LocaliseText::Get("GameOnly", "German"), "") << "an empty cell is an empty text";
    EXPECT_EQ(LocaliseText::Get("GameOnly", "English"), std::nullopt);
    EXPECT_EQ(LocaliseText::Get("EnglishOnly", "German"), std::nullopt) << "a short row";
    // Adding French does not lengthen the lists of keys read earlier, so code that indexes a list
    // by language position has to check its size first.
    EXPECT_EQ(LocaliseText::Localisations().at("MasterOnly").size(), 2u)
        << "written while the list had two languages";
}

// German is the first language in the game's header that the master knows too, which makes it the
// default. French would not do, as the master lacks it.
TEST_F(LocaliseTextMergeTest, TheGamesFirstKnownLanguageIsTheDefaultUserLanguage) {
    LocaliseText::LoadDictionary();
    EXPECT_EQ(LocaliseText::Language(), "German");
    EXPECT_EQ(LocaliseText::Get("MasterOnly"), "Nur im Master");
    EXPECT_EQ(PreferencesFactory::GetString("Language"), "German") << "the choice is stored";
}

// One gap, three answers: with a language named the result is nullopt, without one the key itself
// comes back, and true as the third argument turns that fallback into nullopt.
TEST_F(LocaliseTextMergeTest, AKeyTooShortForTheCurrentLanguageReturnsItself) {
    LocaliseText::LoadDictionary();
    LocaliseText::SetLanguage("French");
    EXPECT_EQ(LocaliseText::Get("MasterOnly", "French"), std::nullopt);
    EXPECT_EQ(LocaliseText::Get("MasterOnly"), "MasterOnly");
    EXPECT_EQ(LocaliseText::Get("MasterOnly", std::nullopt, true), std::nullopt);
}

// The first row writes "Again" for English. The second has an empty English cell, and an empty
// cell overrides too, so English ends as "" while German becomes "Nochmal".
TEST_F(LocaliseTextMergeTest, ALaterRowWithTheSameKeyOverridesOnlyItsCells) {
    SetGameTable("KEY,English,German\nBoth,Again\nBoth,,Nochmal\n");
    LocaliseText::LoadDictionary();
    EXPECT_EQ(LocaliseText::Get("Both", "English"), "");
    EXPECT_EQ(LocaliseText::Get("Both", "German"), "Nochmal");
}

// The second reading writes the same cells again and so leaves texts and languages alone, but it
// does make the master's first column the default user language.
TEST_F(LocaliseTextMergeTest, WithoutAGameTableTheMasterIsReadTwice) {
    host.resources.erase("Localisation");
    LocaliseText::LoadDictionary();
    EXPECT_EQ(LocaliseText::Languages(), (Strings{"English", "German"}));
    EXPECT_EQ(LocaliseText::Language(), "English") << "its first language is known already";
    EXPECT_EQ(LocaliseText::Get("Both"), "Both in English");
}

TEST_F(LocaliseTextMergeTest, ReloadingStartsFromEmpty) {
    LocaliseText::LoadDictionary();
    SetMaster("KEY,Spanish\nBoth,Ambos\n");
    host.resources.erase("Localisation");
    LocaliseText::SetAllowedLanguages({"German"});
    LocaliseText::ReloadDictionary();
    EXPECT_EQ(LocaliseText::Languages(), Strings{"Spanish"});
    EXPECT_FALSE(LocaliseText::Exists("GameOnly"));
    // The first load stored German as the preference. The new table names just Spanish, so neither
    // the stored nor the allowed German can be used.
    EXPECT_EQ(LocaliseText::Language(), "Spanish");
    EXPECT_EQ(LocaliseText::AllowedLanguages(), Strings{"German"}) << "reloading keeps them";
}

TEST_F(LocaliseTextMergeTest, ClearingForgetsEverythingButTheAllowedLanguages) {
    LocaliseText::SetAllowedLanguages({"French"});
    LocaliseText::LoadDictionary();
    host.changes.clear();
    LocaliseText::ClearDictionaries();
    EXPECT_FALSE(LocaliseText::IsLocalisationLoaded());
    EXPECT_TRUE(LocaliseText::Localisations().empty());
    EXPECT_TRUE(LocaliseText::Languages().empty());
    EXPECT_EQ(LocaliseText::Language(), std::nullopt);
    EXPECT_EQ(LocaliseText::AllowedLanguages(), Strings{"French"});
    EXPECT_TRUE(host.changes.empty());
}

TEST_F(LocaliseTextMergeTest, LoadsOnlyOnceAndOnlyWhenFirstNeeded) {
    // Set-up reads nothing; the first Exists brings the load about. The look-ups and the explicit
    // LoadDictionary after it find the tables loaded, so the count stays at 1.
    EXPECT_EQ(host.reads, 0);
    EXPECT_TRUE(LocaliseText::Exists("Both"));
    EXPECT_FALSE(LocaliseText::Exists("Nothing"));
    (void)LocaliseText::Get("Both");
    LocaliseText::LoadDictionary();
    EXPECT_EQ(host.reads, 1);
}

// A row of the table: the language preference stored, the device language, the allowed list.
struct ChoiceCase {
    const char* Name;
    const char* Stored;
    const char* Device;
    Strings Allowed;
    const char* Chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.Name;
}

class LanguageChoiceTest : public LocalisationTest,
                           public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoiceTest, ChoosesInOrderOfPreference) {
    SetMaster(kMaster);
    SetGameTable(kGame);
    // The three inputs are set before the load because the choice is made during it. The load then
    // writes its result back, so a stored "Italian" reads "English" afterwards.
    PreferencesFactory::SetString("Language", GetParam().Stored);
    host.systemLanguage = GetParam().Device;
    LocaliseText::SetAllowedLanguages(GetParam().Allowed);
    LocaliseText::LoadDictionary();
    EXPECT_EQ(LocaliseText::Language(), GetParam().Chosen);
    EXPECT_EQ(PreferencesFactory::GetString("Language"), GetParam().Chosen);
}

// The steps run in turn: the stored language, which must be allowed and named by a table, then the
// device's, which must be allowed, then the default user language, which need not be. With French
// stored, English on the device and just English allowed, the second step gives English. With
// nothing stored, French on the device and just English allowed, German follows from the game's
// header.
INSTANTIATE_TEST_SUITE_P(
    Steps, LanguageChoiceTest,
    ::testing::Values(
        ChoiceCase{"StoredAndAllowed", "French", "English", {"English", "French"}, "French"},
        ChoiceCase{"StoredNotAllowedThenDevice", "French", "English", {"English"}, "English"},
        ChoiceCase{"StoredNotInAnyTable", "Italian", "English", {"Italian", "English"}, "English"},
        ChoiceCase{"NothingStoredDeviceAllowed", "", "French", {"French"}, "French"},
        ChoiceCase{"DeviceNotAllowedGivesDefaultUser", "", "French", {"English"}, "German"},
        ChoiceCase{"DefaultUserNeedNotBeAllowed", "", "Unknown", {}, "German"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// The master does not know Spanish, the game's one language, so there is no default user language
// and the last step takes the master's first column. Spanish still joins the list.
TEST_F(LocalisationTest, WithoutADefaultUserLanguageTheMastersFirstColumnIsChosen) {
    SetMaster(kMaster);
    SetGameTable("KEY,Spanish\nBoth,Ambos\n");
    LocaliseText::LoadDictionary();
    EXPECT_EQ(LocaliseText::Language(), "English");
    EXPECT_EQ(LocaliseText::Languages(), (Strings{"English", "German", "Spanish"}));
}

TEST_F(LocalisationTest, TrySetAllowedLanguageNeedsTheListAndATable) {
    SetMaster(kMaster);
    LocaliseText::SetAllowedLanguages({"German", "French"});
    LocaliseText::LoadDictionary();
    LocaliseText::SetLanguage("English");
    EXPECT_FALSE(LocaliseText::TrySetAllowedLanguage("French")) << "no table names it";
    EXPECT_FALSE(LocaliseText::TrySetAllowedLanguage("English")) << "not allowed";
    EXPECT_EQ(LocaliseText::Language(), "English");
    EXPECT_TRUE(LocaliseText::TrySetAllowedLanguage("German"));
    EXPECT_EQ(LocaliseText::Language(), "German");
}

TEST_F(LocalisationTest, AnnouncesEveryRealChangeOnceWithThePreviousLanguage) {
    SetMaster(kMaster);
    LocaliseText::LoadDictionary();
    ASSERT_EQ(host.changes, (std::vector<FakeLocalisationHost::Change>{{"English", ""}}))
        << "the first choice has no previous language";

    LocaliseText::SetLanguage("English");
    LocaliseText::SetLanguage("Klingon");
    EXPECT_EQ(host.changes.size(), 1u) << "the same language and an unknown one change nothing";
    EXPECT_EQ(LocaliseText::Language(), "English");

    // Two calls for one switch: the second finds German already current, so the count goes from 1
    // to 2 and not to 3.
    LocaliseText::SetLanguage("German");
    LocaliseText::SetLanguage("German");
    EXPECT_EQ(host.changes.back(), (FakeLocalisationHost::Change{"German", "English"}));
    EXPECT_EQ(host.changes.size(), 2u);
    EXPECT_EQ(LocaliseText::Get("Both"), "Beide auf Deutsch") << "the stored position follows";
}

TEST_F(LocalisationTest, TheLanguageStaysAPlainEntryInSecureMode) {
    SetMaster(kMaster);
    LocaliseText::LoadDictionary();
    // Secure mode is switched on after the load, so the entry written by the next SetLanguage is
    // the one under test. In the two checks below the last argument picks the kind of entry: false
    // the plain one, true the scrambled one.
    Velmora::Preferences::SecurePlayerJSONPrefs::SetUseSecurePrefs(true);
    LocaliseText::SetLanguage("German");
    EXPECT_EQ(PreferencesFactory::GetString("Language", {}, false), "German");
    EXPECT_FALSE(PreferencesFactory::HasKey("Language", true)) << "no scrambled copy";
    LocaliseText::SetLanguage("English");
    LocaliseText::SetDefaultLanguage();
    EXPECT_EQ(LocaliseText::Language(), "English") << "read back from the plain entry";
}

// A request made too early is dropped whole: it is neither remembered for the coming load, nor
// stored, nor announced.
TEST_F(LocalisationTest, BeforeLoadingEveryChangeIsIgnored) {
    LocaliseText::SetLanguage("English");
    EXPECT_EQ(LocaliseText::Language(), std::nullopt);
    EXPECT_TRUE(host.changes.empty());
    EXPECT_FALSE(PreferencesFactory::HasKey("Language"));
}

struct GetCase {
    const char* Name;
    const char* Key;
    std::optional<const char*> Language;
    bool MissingReturnsNull;
    std::optional<std::string> Expected;
};

void PrintTo(const GetCase& c, std::ostream* out) {
    *out << c.Name;
}

class LocaliseTextGetTest : public LocalisationTest,
                            public ::testing::WithParamInterface<GetCase> {};

// English is the current language.
TEST_P(LocaliseTextGetTest, LooksUpOrFallsBack) {
    SetMaster(kMaster);
    const GetCase& c = GetParam();
    const auto language = c.Language ? std::optional<std::string_view>(*c.Language) : std::nullopt;
    EXPECT_EQ(LocaliseText::Get(c.Key, language, c.MissingReturnsNull), c.Expected);
}

// The fallback to the key belongs to keys that no table holds: "Absent" gives "Absent" even with
// German named. A key that exists but lacks a text in the named language, such as EnglishOnly in
// German, gives nullopt, and the caller must be ready for it.
INSTANTIATE_TEST_SUITE_P(
    Keys, LocaliseTextGetTest,
    ::testing::Values(GetCase{"Current", "Both", std::nullopt, false, "Both in English"},
                      GetCase{"GivenLanguage", "Both", "German", false, "Beide auf Deutsch"},
                      GetCase{"MissingKeyIsItself", "Absent", std::nullopt, false, "Absent"},
                      GetCase{"MissingKeyIsNone", "Absent", std::nullopt, true, std::nullopt},
                      GetCase{"MissingKeyWithLanguageIsItself", "Absent", "German", false,
                              "Absent"},
                      GetCase{"UnknownLanguageIsNone", "Both", "French", false, std::nullopt},
                      GetCase{"ShortRowIsNone", "EnglishOnly", "German", false, std::nullopt},
                      GetCase{"KeysAreExact", "both", std::nullopt, false, "both"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// A broken table is read and reported once, not on every look-up (822 lines in one run before).
TEST_F(LocalisationTest, AFailingMasterIsReadOnceAndItsFailureRemembered) {
    for (const std::optional<std::string>& master :
         {std::optional<std::string>(), std::optional<std::string>("KEY\n")}) {
        // The second pass finds the mended master left by the first, so it is taken out here.
        host.resources.erase("Default/Localisation");
        if (master) SetMaster(*master);
        SetGameTable(kGame);
        // Drops the dictionary loaded at the end of the pass before; otherwise the look-ups below
        // would find its texts and read nothing. The counters are reset afterwards, so that they
        // cover this pass alone.
        LocaliseText::ClearDictionaries();
        host.reads = 0;
        host.changes.clear();
        Engine::LogCapture log;
        // After a failed load Get gives nullopt even for a key that no table holds, whereas a
        // loaded dictionary hands such a key back. Format still returns the key.
        EXPECT_EQ(LocaliseText::Get("Both"), std::nullopt);
        EXPECT_EQ(LocaliseText::Get("Absent"), std::nullopt);
        EXPECT_FALSE(LocaliseText::Exists("Both")) << "though the game's table holds it";
        EXPECT_EQ(LocaliseText::Format("Coins.Count", std::vector<std::string>{"5"}),
                  "Coins.Count");
        EXPECT_EQ(log.CountContaining("Could not load localisation data"), 1);
        EXPECT_EQ(host.reads, 1) << "the master table is read once";
        EXPECT_EQ(LocaliseText::Language(), std::nullopt);
        EXPECT_EQ(LocaliseText::Localisations().count("Both"), 1u) << "the game's table is read";
        EXPECT_TRUE(host.changes.empty());

        SetMaster(kMaster);  // mended: a reload reads it
        // The failure is remembered, so mending the table is not enough; an explicit reload reads
        // it again.
        LocaliseText::ReloadDictionary();
        EXPECT_TRUE(LocaliseText::IsLocalisationLoaded());
        EXPECT_TRUE(LocaliseText::Exists("Both"));
    }
}

TEST_F(LocalisationTest, WithoutAHostNothingLoads) {
    LocaliseText::SetHost(nullptr);
    Engine::LogCapture log;
    EXPECT_EQ(LocaliseText::Get("Both"), std::nullopt);
    EXPECT_TRUE(log.Contains("Could not load localisation data"));
}

TEST_F(LocalisationTest, AHeaderOfOneCellFailsTheFile) {
    SetMaster("KEY\nBoth,Both in English\n");
    Engine::LogCapture log;
    LocaliseText::LoadDictionary();
    EXPECT_FALSE(LocaliseText::IsLocalisationLoaded());
    EXPECT_TRUE(log.Contains(
        "Default/Localisation: File should contain at least 2 columns (KEY,<Language>"));
    EXPECT_TRUE(log.Contains("Could not load localisation data"));
}

TEST_F(LocalisationTest, AnEmptyTableFailsLikeAShortHeader) {
    // The byte order mark and the blank line are both skipped, which leaves no rows and so no
    // header.
    SetMaster("\xEF\xBB\xBF\r\n");
    Engine::LogCapture log;
    LocaliseText::LoadDictionary();
    EXPECT_FALSE(LocaliseText::IsLocalisationLoaded());
    EXPECT_TRUE(log.Contains("File should contain at least 2 columns"));
}

TEST_F(LocalisationTest, ARowLongerThanTheHeaderStopsTheReadingThere) {
    // Rows are counted from the header as row 1, so Bad is row 3. None of its cells is stored and
    // reading stops there: Before stays, while Bad and After are absent.
    SetMaster("KEY,English\nBefore,Kept\nBad,One,Two\nAfter,Lost\n");
    Engine::LogCapture log;
    LocaliseText::LoadDictionary();
    EXPECT_FALSE(LocaliseText::IsLocalisationLoaded());
    EXPECT_TRUE(log.Contains("Default/Localisation: row 3 has 3 cells but the header only 2"));
    EXPECT_EQ(LocaliseText::Localisations().count("Before"), 1u);
    EXPECT_EQ(LocaliseText::Localisations().count("Bad"), 0u);
    EXPECT_EQ(LocaliseText::Localisations().count("After"), 0u);
}

TEST_F(LocalisationTest, AFailingGameTableKeepsTheMastersRowsAndItsOwnEarlierOnes) {
    SetMaster(kMaster);
    // Neu stands before the bad row and overrides the master; Nie stands after it and is not read,
    // so MasterOnly keeps the master's text.
    SetGameTable("KEY,German\nBoth,Neu\nBad,a,b\nMasterOnly,Nie\n");
    Engine::LogCapture log;
    LocaliseText::LoadDictionary();
    EXPECT_TRUE(LocaliseText::IsLocalisationLoaded()) << "only the master's result counts";
    EXPECT_TRUE(log.Contains("Localisation: row 3"));
    EXPECT_EQ(LocaliseText::Get("Both", "German"), "Neu");
    EXPECT_EQ(LocaliseText::Get("MasterOnly", "German"), "Nur im Master");
}

TEST_F(LocalisationTest, ALanguageNamedTwiceInOneHeaderIsOneLanguage) {
    // Both columns lead to the one English position, and the right-hand one wins, so Second
    // replaces First.
    SetMaster("KEY,English,English\nA,First,Second\n");
    LocaliseText::LoadDictionary();
    EXPECT_EQ(LocaliseText::Languages(), Strings{"English"});
    EXPECT_EQ(LocaliseText::Get("A"), "Second");
}

class LocaliseTextFormatTest : public LocalisationTest {
protected:
    void SetUp() override {
        LocalisationTest::SetUp();
        // Blank gets an empty English text but no German one, since the comma before the line end
        // adds no cell. EnglishOnly has no German cell either.
        SetMaster(
            "KEY,English,German\nCoins,{0} has {1} coins,{0} hat {1} Münzen\nBlank,,\n"
            "EnglishOnly,Only {0}\n");
    }
};

TEST_F(LocaliseTextFormatTest, FormatsTheTextOfTheCurrentLanguage) {
    EXPECT_EQ(LocaliseText::FormatValues("Coins", std::string("Ana"), 12), "Ana has 12 coins");
    LocaliseText::SetLanguage("German");
    const std::vector<std::string> arguments = {"Ana", "12"};
    EXPECT_EQ(LocaliseText::Format("Coins", arguments), "Ana hat 12 Münzen");
}

TEST_F(LocaliseTextFormatTest, NeverFails) {
    EXPECT_EQ(LocaliseText::FormatValues("Coins", std::string("Ana")), "Ana has {1} coins");
    EXPECT_EQ(LocaliseText::FormatValues("Missing {0}", 3), "Missing 3") << "the key is formatted";
    EXPECT_EQ(LocaliseText::FormatValues("Blank", 3), "");
    LocaliseText::SetLanguage("German");
    // The current language has no text for it, so the key takes its place, and having no
    // placeholder it comes back unchanged.
    EXPECT_EQ(LocaliseText::FormatValues("EnglishOnly", 3), "EnglishOnly") << "no German text";
}

}  // namespace
}  // namespace Velmora::Localisation
