/*
 * Checks what ends up on disk when the engine stores data, and that its random numbers can be
 * repeated. The storage tests each work in a temporary folder of their own and look at the
 * directory itself, counting entries and reading permissions, because a leftover file would not
 * show through DataFolder's reads. Failing writes are provoked in a forked child, so the process
 * running the tests keeps its limits. The random tests compare generators of equal seed with each
 * other and with fixed numbers.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>

#include "engine_fixture.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/engine_preferences.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "tests/support/damaged_files.h"

namespace EngineTest {
namespace {

TEST(DataFolderStorage, WritesWholeFilesAndLeavesNoTemporaryBehind) {
    TemporaryFolder folder;
    Engine::DataFolder data(folder.Path() / "nested");
    EXPECT_FALSE(data.ReadText("progress.json").has_value());
    ASSERT_TRUE(data.WriteText("progress.json", "first"));
    // The second write goes over an existing file and must replace it completely.
    ASSERT_TRUE(data.WriteText("progress.json", "second, longer"));
    EXPECT_EQ(data.ReadText("progress.json"), "second, longer");
    // The empty braces give a default-constructed iterator, which is the end of a directory, so
    // this counts the entries.
    const auto files = std::distance(std::filesystem::directory_iterator(data.Path()), {});
    EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST(DataFolderStorage, KeepsWhatItWritesFromOtherUsersOfTheMachine) {
    namespace fs = std::filesystem;
    TemporaryFolder folder;
    Engine::DataFolder data(folder.Path() / "made");
    ASSERT_TRUE(data.WriteText("engineprefs.json", "{\"AccessToken\": \"secret\"}"));
    // The folder and file made here get modes 0700 and 0600. The second half opens a folder that
    // exists already, and its wide permissions must stay as they are.
    EXPECT_EQ(fs::status(data.Path()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(data.Path() / "engineprefs.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    fs::permissions(folder.Path(), fs::perms::all, fs::perm_options::replace);
    Engine::DataFolder existing(folder.Path());
    EXPECT_EQ(fs::status(folder.Path()).permissions(), fs::perms::all)
        << "a folder that was there keeps its owner's choice";
}

struct WriteFault {
    const char* name;
    // Runs in the child after the good file is written and before the write that must fail.
    std::function<void(const Engine::DataFolder& data)> make;
    const char* reason;
};

const WriteFault kWriteFaults[] = {
    // As under `ulimit -f 0`; the program ignores the signal so that the write reports it.
    {"NoRoom",
     [](const Engine::DataFolder&) {
         std::signal(SIGXFSZ, SIG_IGN);
         // Zero bytes as both the soft and the hard limit. It holds for the whole process, which
         // is why the fault needs one of its own.
         const rlimit none{0, 0};
         ::setrlimit(RLIMIT_FSIZE, &none);
     },
     "File too large"},
    {"TemporaryBlocked",
     [](const Engine::DataFolder& data) {
         // A directory where the temporary file should go makes opening it fail. It is empty, so
         // it can be removed like a file, and the test expects it gone afterwards.
         std::filesystem::create_directory(Engine::TemporaryPathFor(data.PathOf("progress.json")));
     },
     "Is a directory"},
};

class FailedWrite : public ::testing::TestWithParam<WriteFault> {};

TEST_P(FailedWrite, KeepsTheOldFileAndLogsOneLineWithTheReason) {
    TemporaryFolder folder;
    Engine::DataFolder data(folder.Path());
    ASSERT_TRUE(data.WriteText("progress.json", "kept"));
    const pid_t child = ::fork();  // the fault stays in the child
    ASSERT_GE(child, 0);
    if (child == 0) {
        GetParam().make(data);
        Engine::LogCapture log;
        // The child cannot report through the test's expectations, whose results would stay in its
        // own memory, so it folds them into its exit status: 0 if the write failed with one line
        // naming the reason, otherwise 1.
        const bool written = data.WriteText("progress.json", "lost");
        for (const auto& line : log.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
        // Ends the child without running destructors or exit handlers, so the parent's folder is
        // not cleaned up from here and the child does not go on with the remaining tests.
        std::_Exit(!written && log.Lines().size() == 1 && log.Contains(GetParam().reason) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status has a meaning only if the child ended normally, hence ASSERT before it is
    // read.
    ASSERT_TRUE(WIFEXITED(status)) << "the write ended the process by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail as it should, or said nothing";
    EXPECT_EQ(data.ReadText("progress.json"), "kept");
    const auto left = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    EXPECT_EQ(left, 1) << "the temporary file is removed";
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedWrite, ::testing::ValuesIn(kWriteFaults),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(DataFolderStorage, KeepsDamagedFilesAsideUnderTheTimeAndNeverOverAnother) {
    TemporaryFolder folder;
    Engine::DataFolder data(folder.Path());
    TestSupport::TakeAsideNames(data.PathOf("progress.json"), 1);
    Engine::LogCapture log;
    // The same name is set aside twice in quick succession, probably within one second, so the
    // time alone cannot keep the two copies apart.
    for (const char* damaged : {"first", "second"}) {
        ASSERT_TRUE(data.WriteText("progress.json", damaged));
        EXPECT_TRUE(data.KeepAside("progress.json", "is damaged"));
        EXPECT_FALSE(data.Exists("progress.json"));
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        // The optional number before ".corrupt" is what separates copies of the same second. The
        // pattern has to match the whole name.
        EXPECT_THAT(name, ::testing::MatchesRegex(
                              R"(progress\.json\.20[0-9]{6}-[0-9]{6}Z(-[0-9]+)?\.corrupt)"));
        if (entry.is_regular_file()) kept.push_back(*data.ReadText(name));
    }
    // Directory order is unspecified, so the contents are compared without regard to order.
    EXPECT_THAT(kept, ::testing::UnorderedElementsAre("first", "second"));
    EXPECT_EQ(log.CountContaining("is damaged; kept aside as progress.json."), 2) << "a line each";
}

TEST(EnginePreferencesStore, KeepsTypedValuesAcrossASave) {
    TemporaryFolder folder;
    Engine::DataFolder data(folder.Path());
    {
        Engine::EnginePreferences preferences(data);
        // The block ends the first object's life before the file is read, so the values below can
        // come only from what Save wrote.
        preferences.SetInt("R", 3);
        preferences.SetFloat("Volume", 0.5f);
        preferences.SetString("Reason", "DC");
        preferences.SetInt("Gone", 1);
        preferences.DeleteKey("Gone");
        ASSERT_TRUE(preferences.Save());
    }
    Engine::EnginePreferences reread(data);
    EXPECT_EQ(reread.GetInt("R"), 3);
    EXPECT_FLOAT_EQ(reread.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(reread.GetString("Reason"), "DC");
    EXPECT_FALSE(reread.HasKey("Gone"));
    EXPECT_EQ(reread.GetInt("Reason", -1), -1) << "a value of another type reads as the default";
    EXPECT_EQ(reread.GetString("Missing", "fallback"), "fallback");
}

TEST(RandomSource, StaysInsideItsBoundsAndRepeatsWithTheSameSeed) {
    Engine::Random first(42);
    Engine::Random second(42);
    bool sawMaximum = false;
    for (int i = 0; i < 2000; ++i) {
        // Whole numbers exclude the upper bound, so 4 is the largest result, whereas the fractions
        // below may reach theirs. Both generators must make the same calls in the same order,
        // because a draw moves the sequence on.
        const int whole = first.Range(2, 5);
        EXPECT_GE(whole, 2);
        EXPECT_LT(whole, 5);
        EXPECT_EQ(whole, second.Range(2, 5));
        const float fraction = first.Range(0.0f, 1.0f);
        EXPECT_GE(fraction, 0.0f);
        EXPECT_LE(fraction, 1.0f);
        EXPECT_EQ(fraction, second.Range(0.0f, 1.0f));
        sawMaximum = sawMaximum || whole == 4;
    }
    EXPECT_TRUE(sawMaximum);
    EXPECT_EQ(first.Range(3, 3), 3) << "an empty range gives its minimum";
}

// A seed gives the same numbers with every standard library, so a generated level is the same
// figure on every device: these are the draws of seed 42 and 7, whoever built the game.
TEST(RandomSource, ASeedGivesTheSameNumbersEverywhere) {
    Engine::Random whole(42);
    // Changing how a draw is turned into a number breaks these lists even if the bounds still
    // hold, and with them the levels made from a known seed.
    for (const int expected : {406, 824, 450, 662, 381, 428})
        EXPECT_EQ(whole.Range(0, 1000), expected);
    Engine::Random fraction(42);
    for (const float expected : {0.510311127f, 0.27806282f, 0.504290462f, -0.727454662f})
        EXPECT_FLOAT_EQ(fraction.Range(-1.0f, 1.0f), expected);
    Engine::Random widest(7);
    // From the smallest to the largest int the span is 4294967295, which an int cannot hold, so
    // computing it in int would overflow.
    for (const int expected : {746995417, -314955593, -1099414385, 1045686523})
        EXPECT_EQ(widest.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                  expected);
}

}  // namespace
}  // namespace EngineTest
