// A save file that cannot be understood is kept aside and the game starts fresh; one that is
// there but cannot be read is left exactly as it is and never saved over. Either way the
// player's file is not lost, and one log line says what happened.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/data_folder.h"
#include "platform/engine/log.h"
#include "tests/support/damaged_files.h"
#include "tests/velmora/preferences/preferences_fixture.h"
#include "velmora/preferences/json_prefs.h"

namespace Velmora::Preferences {
namespace {

namespace fs = std::filesystem;

// KeptAside means the damaged bytes move to another name and saving goes on under the usual one.
// LeftAlone means the file stays in place and Save returns false.
enum class Outcome { KeptAside, LeftAlone };

using TestSupport::Damage;
using TestSupport::Holding;

// `make` returns false where the damage cannot be produced, and the test is then skipped. `name`
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct DamagedSave {
    const char* name;
    Damage make;
    Outcome outcome;
};

// The NulBytes text gives its length, 11, because a string built from the bare literal would end
// at the NUL, after 9 characters.
const DamagedSave kDamagedSaves[] = {
    {"CutShort", Holding(R"({"Coins":4)"), Outcome::KeptAside},
    {"AnArray", Holding("[1]"), Outcome::KeptAside},
    {"Empty", Holding(""), Outcome::KeptAside},
    {"NotUtf8", Holding("{\"Name\":\"\xff\"}"), Outcome::KeptAside},
    {"NulBytes", Holding(std::string("{\"Coins\":\0}", 11)), Outcome::KeptAside},
    {"NestedSeventyThousandDeep", Holding(TestSupport::NestedObject(70000)), Outcome::KeptAside},
    {"NestedPastTheLimit", Holding(TestSupport::NestedObject(Engine::kJsonDepthLimit)),
     Outcome::KeptAside},
    {"Unopenable", TestSupport::Unopenable(R"({"Coins":1234})"), Outcome::LeftAlone},
    {"AFolderInItsPlace", TestSupport::AFolder, Outcome::LeftAlone},
    {"WithNoNameToBeKeptUnder", TestSupport::DamagedWithNoWayAside(), Outcome::LeftAlone},
};

class DamagedSaveFile : public PreferencesTest, public ::testing::WithParamInterface<DamagedSave> {
protected:
    [[nodiscard]] fs::path File() const { return folder / "playerprefs.json"; }

    [[nodiscard]] std::vector<fs::path> KeptAside() const {
        return TestSupport::KeptAsideIn(folder);
    }

    [[nodiscard]] static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }
};

// The capture starts after Restart and must still see the one line: the file is read at first use,
// here by GetInt, not when the folder is set.
TEST_P(DamagedSaveFile, IsKeptOrLeftAloneWithOneLogLine) {
    const DamagedSave& damaged = GetParam();
    if (!damaged.make(File())) GTEST_SKIP() << "this damage cannot be made by this user";
    // Taken before the store touches the file, since reading it may move it away.
    const std::string before = TestSupport::ContentsOf(File());
    Restart();

    Engine::LogCapture log;
    EXPECT_EQ(JSONPrefs::GetInt("Coins", -1), -1) << "the game starts fresh";
    JSONPrefs::SetInt("Coins", 5);
    const bool saved = JSONPrefs::Save();
    EXPECT_EQ(log.Lines().size(), 1U) << Joined(log.Lines());

    if (damaged.outcome == Outcome::KeptAside) {
        EXPECT_TRUE(saved);
        ASSERT_EQ(KeptAside().size(), 1U);
        EXPECT_EQ(Engine::ReadWholeFile(KeptAside().front()), before) << "the damaged bytes, whole";
        EXPECT_EQ(FileText(), R"({"Coins":5})");
        EXPECT_EQ(JSONPrefs::TakeUntoldProblem(), std::nullopt);
        return;
    }
    // A successful save here would replace the very file that has to stay as it was.
    EXPECT_FALSE(saved);
    EXPECT_FALSE(JSONPrefs::SavesToFile());
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_EQ(TestSupport::ContentsOf(File()), before) << "left as it was";
    // Taking the problem also clears it, so the second call finds nothing.
    EXPECT_EQ(JSONPrefs::TakeUntoldProblem(), SaveProblem::Unreadable);
    EXPECT_EQ(JSONPrefs::TakeUntoldProblem(), std::nullopt) << "the player is told once";
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSaveFile, ::testing::ValuesIn(kDamagedSaves),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DamagedSaveFile, EveryDamagedFileIsKeptEvenWhereItsNameIsTaken) {
    // Occupies a name in advance, so that even the first damaged file must find another one.
    TestSupport::TakeAsideNames(File(), 1);
    std::vector<std::string> damaged;
    // Each round puts a new damaged file in the same place. After the second round the kept files
    // must be exactly `{"Coins":` and `[2]`, in either order, so no file may overwrite an earlier
    // one.
    for (std::string text : {"{\"Coins\":", "[2]", "{\"Coins\":3"}) {
        Holding(text)(File());
        Restart();
        (void)JSONPrefs::GetInt("Coins");
        damaged.push_back(text);
        std::vector<std::string> kept;
        for (const fs::path& path : KeptAside()) kept.push_back(TestSupport::ContentsOf(path));
        EXPECT_THAT(kept, ::testing::UnorderedElementsAreArray(damaged));
    }
}

}  // namespace
}  // namespace Velmora::Preferences
