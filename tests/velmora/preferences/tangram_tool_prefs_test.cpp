// Support staff read and change a player's save file with `tangram-tool prefs`.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "tests/support/damaged_files.h"
#include "tests/support/tool_run.h"
#include "tests/velmora/preferences/preferences_fixture.h"
#include "velmora/preferences/secure_player_json_prefs.h"

namespace Velmora::Preferences {
namespace {

namespace fs = std::filesystem;

// Runs the tool on the save file in the test's own folder, so that tool and game code can take
// turns on the same file.
class TangramToolPrefs : public PreferencesTest {
protected:
    // The shell runs it, so arguments are quoted as on a command line.
    TestSupport::ToolRun Tool(const std::string& arguments) const {
        return TestSupport::RunTangramTool("prefs " + arguments, folder / "tool");
    }
    [[nodiscard]] std::string File() const { return (folder / "playerprefs.json").string(); }
};

TEST_F(TangramToolPrefs, WritesAndReadsValuesAsTheGameDoes) {
    // Each call is a run of its own, so the values can reach the later ones through the file
    // alone. The first call also shows that no save file has to exist beforehand.
    ASSERT_EQ(Tool(File() + " set Coins int 250").exitCode, 0);
    ASSERT_EQ(Tool(File() + " set Volume float 0.5").exitCode, 0);
    ASSERT_EQ(Tool(File() + " set Name string Ada").exitCode, 0);
    // Makes the game's side load again, because the file was changed behind its back.
    Restart();
    EXPECT_EQ(JSONPrefs::GetInt("Coins"), 250) << "the game reads what the tool wrote";
    EXPECT_EQ(Tool(File() + " get Volume float").out, "0.5\n");
    EXPECT_EQ(Tool(File() + " get Name string").out, "Ada\n");
    EXPECT_EQ(Tool(File() + " get Missing int").out, "0\n")
        << "a missing entry reads as the default";
    EXPECT_EQ(Tool(File() + " get Name int").out, "0\n") << "a mistyped entry reads as the default";
}

// The phrase contains punctuation, so it stands in single quotes, which hand it to the tool
// unchanged. The same phrase is later set in the game code, which shows that both scramble alike.
TEST_F(TangramToolPrefs, ReadsAndWritesScrambledEntriesWithThePassPhrase) {
    ASSERT_EQ(Tool(File() + " set Coins int 99 --secure --pass 'Kq7#tVm2!pZe'").exitCode, 0);
    EXPECT_EQ(FileText().find("Coins"), std::string::npos) << "the key is scrambled";
    EXPECT_EQ(Tool(File() + " get Coins int --secure --pass 'Kq7#tVm2!pZe'").out, "99\n");
    // Without the secure option the tool looks for the plain key, which is not in the file, and
    // answers with the default and no error.
    EXPECT_EQ(Tool(File() + " get Coins int").out, "0\n") << "not readable as a plain entry";
    SecurePlayerJSONPrefs::SetPassPhrase("Kq7#tVm2!pZe");
    Restart();
    EXPECT_EQ(SecurePlayerJSONPrefs::GetInt("Coins", 0, true), 99)
        << "the game reads it in secure mode";
}

// One faulty command line, without the file name, and a part of the message that it must produce.
struct BadCall {
    const char* arguments;
    const char* explains;
};

class TangramToolPrefsBadInput : public TangramToolPrefs,
                                 public ::testing::WithParamInterface<BadCall> {};

// The message is searched for a fragment, so its wording around that may change. Exit code 2 sets
// these calls apart from reads of missing entries, which end with 0.
TEST_P(TangramToolPrefsBadInput, ExplainsAndExitsWithTwo) {
    const TestSupport::ToolRun run = Tool(File() + " " + GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(GetParam().explains), std::string::npos) << run.err;
}

// The value cases cover a number with trailing text, a word, and the names of infinity and
// not-a-number, which common number parsers accept but JSON cannot represent. The last two cover
// an unsupported type and an unknown subcommand.
INSTANTIATE_TEST_SUITE_P(
    Cases, TangramToolPrefsBadInput,
    ::testing::Values(BadCall{"set Coins int 2x", "not a value of type int"},
                      BadCall{"set Volume float half", "not a value of type float"},
                      BadCall{"set Volume float inf", "not a value of type float"},
                      BadCall{"set Volume float infinity", "not a value of type float"},
                      BadCall{"set Volume float nan", "not a value of type float"},
                      BadCall{"get Coins bool", "bool"},
                      BadCall{"fetch Coins int", "subcommand is required"}));

// Support staff look at whatever a player sends; looking must change nothing.
TEST_F(TangramToolPrefs, GettingAValueChangesNoFile) {
    // An empty text stands for no file at all. The nested one is deep enough to exhaust the stack
    // of a reader that recurses without a limit.
    const std::pair<const char*, std::string> files[] = {
        {"missing", ""},
        {"good", R"({"Coins":3})"},
        {"damaged", "{\"Coins\":"},
        {"deep", TestSupport::NestedObject(70000)}};
    for (const auto& [name, text] : files) {
        // A folder for each case, so that the count of its entries shows whether the tool created,
        // renamed or copied something.
        const fs::path save = folder / name / "playerprefs.json";
        fs::create_directories(save.parent_path());
        if (!text.empty()) TestSupport::Holding(text)(save);
        const TestSupport::ToolRun run = Tool(save.string() + " get Coins int");
        EXPECT_EQ(run.exitCode, 0) << name << run.err;
        EXPECT_EQ(run.out, std::string(name) == "good" ? "3\n" : "0\n") << name;
        const auto left = std::distance(fs::directory_iterator(save.parent_path()), {});
        EXPECT_EQ(left, text.empty() ? 0 : 1) << name << ": a file was created or moved";
        if (!text.empty()) {
            EXPECT_EQ(TestSupport::ContentsOf(save), text) << name;
        }
    }
    // Unlike the missing case above, here the folder itself does not exist either.
    EXPECT_EQ(Tool((folder / "nowhere" / "playerprefs.json").string() + " get Coins int").exitCode,
              0);
    EXPECT_FALSE(fs::exists(folder / "nowhere")) << "not even the folder is made";
}

// Setting must succeed where the old content cannot be read. The file then holds the new entry
// alone, with nothing carried over from the nested text.
TEST_F(TangramToolPrefs, SettingOnADeeplyNestedFileKeepsItAsideAndWrites) {
    TestSupport::Holding(TestSupport::NestedObject(70000))(File());
    const TestSupport::ToolRun run = Tool(File() + " set Coins int 12");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(FileText(), R"({"Coins":12})");
}

// The tool accepts a file by its name, and the message has to tell the user which name it expects.
TEST_F(TangramToolPrefs, OnlyWorksOnASaveFile) {
    const TestSupport::ToolRun run = Tool((folder / "notes.json").string() + " get Coins int");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("playerprefs.json"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace Velmora::Preferences
