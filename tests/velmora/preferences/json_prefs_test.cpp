/*
 * Checks the preferences store through its static calls: setters change a document in memory, Save
 * writes it to playerprefs.json, and Restart makes the store read that file again. Comparing the
 * document with the file shows which calls reach the disk. A HeldSaves object puts writes off
 * until the outermost one is destroyed. Failures show in the return value, in the log and in
 * TakeUntoldProblem, which hands each one over once.
 */
#include "velmora/preferences/json_prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"
#include "tests/support/damaged_files.h"
#include "tests/velmora/preferences/preferences_fixture.h"

namespace Velmora::Preferences {
namespace {

class JSONPrefsTest : public PreferencesTest {
protected:
    // Goes straight to the file, past the store. A document already in memory does not see it
    // until Restart or Load. Binary mode keeps the bytes exactly as given.
    void WriteFile(const std::string& text) const {
        std::ofstream(folder / "playerprefs.json", std::ios::binary) << text;
    }
};

TEST_F(JSONPrefsTest, FirstUseCreatesAnEmptyObjectAndReadsDefaults) {
    EXPECT_EQ(JSONPrefs::GetInt("TimesGamePlayed", 4), 4);
    EXPECT_EQ(JSONPrefs::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(JSONPrefs::GetString("Language", "English"), "English");
    EXPECT_EQ(JSONPrefs::GetInt("TimesGamePlayed"), 0);
    EXPECT_FALSE(JSONPrefs::HasKey("TimesGamePlayed"));
    // The reads above were enough to create the file, though nothing was saved; the defaults they
    // returned were not stored.
    EXPECT_EQ(FileText(), "{}");
    EXPECT_EQ(JSONPrefs::Path(), folder / "playerprefs.json");
}

TEST_F(JSONPrefsTest, ValuesSurviveARestartOnlyAfterSave) {
    JSONPrefs::SetInt("TimesGamePlayed", 7);
    JSONPrefs::SetString("Language", "French");
    Restart();
    EXPECT_FALSE(JSONPrefs::HasKey("TimesGamePlayed")) << "nothing reaches the disk before Save";

    JSONPrefs::SetInt("TimesGamePlayed", 7);
    JSONPrefs::SetString("Language", "French");
    ASSERT_TRUE(JSONPrefs::Save());
    EXPECT_NE(FileText().find("\"TimesGamePlayed\":7"), std::string::npos);
    Restart();
    EXPECT_EQ(JSONPrefs::GetInt("TimesGamePlayed", 0), 7);
    EXPECT_EQ(JSONPrefs::GetString("Language"), "French");
}

TEST_F(JSONPrefsTest, WritesACompactObjectInInsertionOrder) {
    JSONPrefs::SetInt("Zeta", 1);
    JSONPrefs::SetFloat("Alpha", 0.25f);
    JSONPrefs::SetString("Mid", "x\"y");
    JSONPrefs::SetInt("Zeta", 2);  // replaced in place
    EXPECT_EQ(JSONPrefs::String(), R"({"Zeta":2,"Alpha":0.25,"Mid":"x\"y"})");
    JSONPrefs::Save();
    EXPECT_EQ(FileText(), JSONPrefs::String());
}

TEST_F(JSONPrefsTest, WholeFloatsAreWrittenAsIntegersAndBothFormsRead) {
    // A float with no fraction loses its decimal point, and -0.0f its sign. 16777216 is 2 to the
    // 24th, up to which a float holds each whole number exactly.
    JSONPrefs::SetFloat("Volume", 1.0f);
    JSONPrefs::SetFloat("Zero", -0.0f);
    JSONPrefs::SetFloat("Down", -3.0f);
    JSONPrefs::SetFloat("Half", 0.5f);
    JSONPrefs::SetFloat("Large", 16777216.0f);
    EXPECT_EQ(JSONPrefs::String(),
              R"({"Volume":1,"Zero":0,"Down":-3,"Half":0.5,"Large":16777216})");
    EXPECT_EQ(JSONPrefs::GetFloat("Volume"), 1.0f);
    EXPECT_EQ(JSONPrefs::GetFloat("Down"), -3.0f);
    ASSERT_TRUE(JSONPrefs::Replace(R"({"Written":1.0,"Whole":1})"));
    EXPECT_EQ(JSONPrefs::GetFloat("Written"), 1.0f) << "files saved before still read";
    EXPECT_EQ(JSONPrefs::GetFloat("Whole"), 1.0f);
}

TEST_F(JSONPrefsTest, NumbersReadAsIntAreTruncatedTowardZeroAndHeldInRange) {
    // Converting a float outside the range of int is undefined in C++, so 1e12 has to be clamped
    // to INT_MAX before the cast. The default of 99 would show up if a value were treated as
    // missing instead.
    const std::pair<float, int> cases[] = {
        {2.75f, 2}, {-2.75f, -2}, {0.5f, 0}, {1e12f, INT_MAX}, {-1e12f, INT_MIN}};
    for (const auto& [stored, expected] : cases) {
        JSONPrefs::SetFloat("Number", stored);
        EXPECT_EQ(JSONPrefs::GetInt("Number", 99), expected) << stored;
    }
    JSONPrefs::SetInt("Number", -3);
    EXPECT_EQ(JSONPrefs::GetFloat("Number"), -3.0f);
}

TEST_F(JSONPrefsTest, AValueOfAnotherKindReadsAsTheDefault) {
    JSONPrefs::SetString("Text", "12");
    JSONPrefs::SetInt("Number", 12);
    // Text is not parsed as a number, even when it looks like one: "12" gives the default, while
    // HasKey still reports the key.
    EXPECT_EQ(JSONPrefs::GetInt("Text", -1), -1);
    EXPECT_EQ(JSONPrefs::GetFloat("Text", -1.0f), -1.0f);
    EXPECT_EQ(JSONPrefs::GetString("Number", "none"), "none");
    EXPECT_TRUE(JSONPrefs::HasKey("Text"));
}

TEST_F(JSONPrefsTest, ANumberTooLargeForAFloatReadsAsInfinity) {
    // 1e300 fits a double but lies far beyond the largest float, about 3.4e38; the sign is kept.
    ASSERT_TRUE(JSONPrefs::Replace(R"({"Huge":1e300,"Tiny":-1e300})"));
    EXPECT_EQ(JSONPrefs::GetFloat("Huge"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(JSONPrefs::GetFloat("Tiny"), -std::numeric_limits<float>::infinity());
}

TEST_F(JSONPrefsTest, DeletingWorksInMemoryUntilSaved) {
    JSONPrefs::SetInt("A", 1);
    JSONPrefs::SetInt("B", 2);
    JSONPrefs::Save();
    JSONPrefs::DeleteKey("A");
    JSONPrefs::DeleteKey("NotThere");
    EXPECT_EQ(JSONPrefs::String(), R"({"B":2})");
    JSONPrefs::DeleteAll();
    EXPECT_EQ(JSONPrefs::String(), "{}");
    // Neither DeleteKey nor DeleteAll touched the file, which still holds both keys from the last
    // save.
    EXPECT_EQ(FileText(), R"({"A":1,"B":2})");
}

TEST_F(JSONPrefsTest, ReplaceSwapsTheDocumentAndTheFileFollowsOnSave) {
    JSONPrefs::SetInt("Old", 1);
    JSONPrefs::Save();
    ASSERT_TRUE(JSONPrefs::Replace(R"({"Coins":40,"Language":"German"})"));
    EXPECT_EQ(JSONPrefs::GetInt("Coins"), 40);
    EXPECT_FALSE(JSONPrefs::HasKey("Old"));
    EXPECT_EQ(FileText(), R"({"Old":1})");
    JSONPrefs::Save();
    EXPECT_EQ(FileText(), R"({"Coins":40,"Language":"German"})");
}

TEST_F(JSONPrefsTest, ReplaceRefusesTextThatIsNotAnObject) {
    JSONPrefs::SetInt("Coins", 5);
    Engine::LogCapture log;
    const std::string deep = TestSupport::NestedObject(70000);
    // `null` and `17` are valid JSON but not objects, so parsing alone is not enough to accept a
    // text. The views point into `deep`, which must outlive the loop.
    for (std::string_view bad :
         {std::string_view("{\"Coins\":"), std::string_view("[1,2]"), std::string_view(""),
          std::string_view("null"), std::string_view("17"), std::string_view(deep)}) {
        EXPECT_FALSE(JSONPrefs::Replace(bad)) << bad.substr(0, 20);
    }
    // A refused text leaves the current document untouched.
    EXPECT_EQ(JSONPrefs::GetInt("Coins"), 5);
    EXPECT_EQ(log.CountContaining("refused"), 6);
}

TEST_F(JSONPrefsTest, ValuesNestedWithinTheLimitAreRead) {
    WriteFile(R"({"Coins":7,"Nested":[[{"a":1}]]})");
    Restart();
    EXPECT_EQ(JSONPrefs::GetInt("Coins"), 7);
    EXPECT_TRUE(JSONPrefs::HasKey("Nested"));
}

TEST_F(JSONPrefsTest, ALoadedFileIsReadAsWritten) {
    WriteFile(R"({"TimesGamePlayed":3,"Volume":0.75,"Language":"Polish"})");
    Restart();
    EXPECT_EQ(JSONPrefs::GetInt("TimesGamePlayed"), 3);
    EXPECT_EQ(JSONPrefs::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(JSONPrefs::GetString("Language"), "Polish");
}

TEST_F(JSONPrefsTest, AFailedSaveIsLoggedEachTimeAndToldToThePlayerOnce) {
    JSONPrefs::SetInt("Coins", 3);
    std::filesystem::remove_all(folder);
    // With a plain file at the folder's path nothing can be created beneath it, so the save fails
    // whatever the user's permissions.
    std::ofstream(folder) << "a file where the folder was";
    Engine::LogCapture log;
    EXPECT_FALSE(JSONPrefs::Save());
    EXPECT_FALSE(JSONPrefs::Save());
    EXPECT_EQ(log.CountContaining("cannot write"), 2);
    EXPECT_EQ(log.Lines().size(), 2U);
    EXPECT_EQ(JSONPrefs::TakeUntoldProblem(), SaveProblem::NotWritten);
    EXPECT_EQ(JSONPrefs::TakeUntoldProblem(), std::nullopt);
    EXPECT_EQ(JSONPrefs::GetInt("Coins"), 3) << "the game goes on with its values";
    std::filesystem::remove(folder);
}

TEST_F(JSONPrefsTest, MalformedTextInAValueDoesNotStopSaving) {
    // The byte 0xff cannot occur in UTF-8. It is saved as the replacement character U+FFFD, whose
    // three bytes are ef bf bd, so one bad value does not block the rest.
    JSONPrefs::SetString("Name", "Ana\xff");
    JSONPrefs::SetInt("Coins", 3);
    EXPECT_TRUE(JSONPrefs::Save());
    Restart();
    EXPECT_EQ(JSONPrefs::GetInt("Coins"), 3);
    EXPECT_EQ(JSONPrefs::GetString("Name"), "Ana\xef\xbf\xbd");
}

TEST_F(JSONPrefsTest, SavesHeldOverAFrameWriteTheLastDocumentOnceWhenItEnds) {
    JSONPrefs::SetInt("Coins", 1);
    ASSERT_TRUE(JSONPrefs::Save());
    {
        const JSONPrefs::HeldSaves frame;
        JSONPrefs::SetInt("Coins", 2);
        // Inside a hold, true means only that the save was accepted; the file still has Coins at
        // 1.
        EXPECT_TRUE(JSONPrefs::Save());
        {
            const JSONPrefs::HeldSaves inner;
            JSONPrefs::SetInt("Stars", 3);
            EXPECT_TRUE(JSONPrefs::Save());
        }
        EXPECT_EQ(FileText(), R"({"Coins":1})") << "the outer hold still holds";
        JSONPrefs::SetInt("Coins", 4);
    }
    // The write takes the document as it stands when the outer hold ends. Coins went 1, 2, 4 and
    // the 4 was set after the last Save, yet it is written along with Stars.
    EXPECT_EQ(FileText(), R"({"Coins":4,"Stars":3})") << "what was set after the last save too";
}

TEST_F(JSONPrefsTest, AHoldWithoutASaveWritesNothing) {
    JSONPrefs::SetInt("Coins", 1);
    ASSERT_TRUE(JSONPrefs::Save());
    {
        const JSONPrefs::HeldSaves frame;
        // Changed but not saved, so the end of the hold has nothing to write and the file keeps 1.
        JSONPrefs::SetInt("Coins", 2);
    }
    EXPECT_EQ(FileText(), R"({"Coins":1})");
    { const JSONPrefs::HeldSaves frame; }
    EXPECT_TRUE(JSONPrefs::Save()) << "outside a hold a save writes at once";
    EXPECT_EQ(FileText(), R"({"Coins":2})");
}

TEST_F(JSONPrefsTest, ManySavesInAHoldAreOneWriteAndOneFailure) {
    JSONPrefs::SetInt("Coins", 3);
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the folder was";
    Engine::LogCapture log;
    {
        const JSONPrefs::HeldSaves frame;
        for (int coins = 0; coins < 5; ++coins) {
            JSONPrefs::SetInt("Coins", coins);
            // All five calls report true because no write has been tried yet.
            EXPECT_TRUE(JSONPrefs::Save());
        }
        EXPECT_EQ(log.CountContaining("cannot write"), 0);
    }
    // The single write happens as the hold ends, where no return value can carry the failure; the
    // log and TakeUntoldProblem do.
    EXPECT_EQ(log.CountContaining("cannot write"), 1);
    EXPECT_EQ(JSONPrefs::TakeUntoldProblem(), SaveProblem::NotWritten);
    std::filesystem::remove(folder);
}

TEST_F(JSONPrefsTest, AHeldSaveOfAFileThatCouldNotBeReadIsRefusedAtOnce) {
    // The store has not read its file since SetUp, so Save is the first to meet the folder in its
    // place. The refusal cannot wait for the end of the hold, or the caller would be told true.
    std::filesystem::create_directory(folder / "playerprefs.json");
    const JSONPrefs::HeldSaves frame;
    EXPECT_FALSE(JSONPrefs::Save());
}

TEST_F(JSONPrefsTest, ReadingTheFileAgainDropsAHeldSave) {
    // The spaces around the colon mark the file as untouched, because the store itself writes
    // compact text.
    WriteFile(R"({"Coins" : 5})");
    const JSONPrefs::HeldSaves frame;
    JSONPrefs::SetInt("Coins", 6);
    EXPECT_TRUE(JSONPrefs::Save());
    // Load discards both the value 6 and the pending save. Otherwise a later write would put back
    // what was just dropped.
    JSONPrefs::Load();
    EXPECT_EQ(JSONPrefs::GetInt("Coins"), 5);
    Restart();
    EXPECT_EQ(FileText(), R"({"Coins" : 5})");
}

TEST_F(JSONPrefsTest, ManyKeysAreFoundEditedAndWrittenInOrder) {
    constexpr int count = 5000;
    for (int key = 0; key < count; ++key) JSONPrefs::SetInt("L" + std::to_string(key), key);
    // Erasing the even keys shifts the rest: L4999 moves from position 4999 to 2499, so any
    // remembered position has to follow. L0 is then set again and goes to the end, not back to its
    // old place.
    for (int key = 0; key < count; key += 2) JSONPrefs::DeleteKey("L" + std::to_string(key));
    JSONPrefs::SetInt("L0", -1);
    ASSERT_TRUE(JSONPrefs::Save());
    Restart();
    EXPECT_EQ(JSONPrefs::GetInt("L4999"), 4999);
    EXPECT_EQ(JSONPrefs::GetInt("L0"), -1);
    EXPECT_FALSE(JSONPrefs::HasKey("L2"));
    const std::string text = FileText();
    const std::string start = R"({"L1":1,"L3":3,"L5":5,)";
    const std::string end = R"(,"L4997":4997,"L4999":4999,"L0":-1})";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << "a key erased and set again is last";
}

}  // namespace
}  // namespace Velmora::Preferences
