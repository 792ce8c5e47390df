// The engine's own preferences file, damaged: one that cannot be understood is kept aside and
// the values start empty; one that is there but cannot be read is left as it is and never saved
// over. One log line says which.
#include "platform/engine/engine_preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/log.h"
#include "tests/support/damaged_files.h"

namespace EngineTest {
namespace {

namespace fs = std::filesystem;
using TestSupport::Damage;
using TestSupport::Holding;

// What loading does with a file it can't use: KeptAside moves it to another name and frees the
// place for saving, LeftAlone touches nothing and makes Save fail.
enum class Outcome { KeptAside, LeftAlone };

struct DamagedPreferences {
    const char* name;
    // Puts the damage at the given path and returns false when that can't be done here, which
    // skips the case.
    Damage make;
    Outcome outcome;
};

const DamagedPreferences kDamaged[] = {
    {"NotJson", Holding("{ not json"), Outcome::KeptAside},
    {"AnArray", Holding("[\"R\"]"), Outcome::KeptAside},
    {"Empty", Holding(""), Outcome::KeptAside},
    {"NotUtf8", Holding("{\"R\":\"\xfe\"}"), Outcome::KeptAside},
    {"NestedSeventyThousandDeep", Holding(TestSupport::NestedObject(70000)), Outcome::KeptAside},
    {"Unopenable", TestSupport::Unopenable(R"({"R":"DC"})"), Outcome::LeftAlone},
    {"AFolderInItsPlace", TestSupport::AFolder, Outcome::LeftAlone},
    {"WithNoNameToBeKeptUnder", TestSupport::DamagedWithNoWayAside(), Outcome::LeftAlone},
};

class DamagedEnginePreferences : public ::testing::TestWithParam<DamagedPreferences> {
protected:
    TemporaryFolder folder;
    Engine::DataFolder data{folder.Path()};

    [[nodiscard]] fs::path File() const { return data.PathOf("engineprefs.json"); }

    [[nodiscard]] std::vector<fs::path> KeptAside() const {
        return TestSupport::KeptAsideIn(folder.Path());
    }
};

TEST_P(DamagedEnginePreferences, AreKeptOrLeftAloneWithOneLogLine) {
    const DamagedPreferences& damaged = GetParam();
    if (!damaged.make(File())) GTEST_SKIP() << "this damage cannot be made by this user";
    // Read before the preferences are constructed, because loading may move the file away and the
    // copy is then compared with this text.
    const std::string before = TestSupport::ContentsOf(File());

    // Opened before the constructor runs, so that it catches the line logged while loading.
    Engine::LogCapture log;
    Engine::EnginePreferences preferences(data);
    EXPECT_FALSE(preferences.HasKey("R"));
    EXPECT_EQ(log.Lines().size(), 1U);
    // Changes a value in memory after the failed load, so that Save has something new to write in
    // both outcomes.
    preferences.SetString("R", "C");

    if (damaged.outcome == Outcome::KeptAside) {
        ASSERT_EQ(KeptAside().size(), 1U);
        EXPECT_EQ(Engine::ReadWholeFile(KeptAside().front()), before);
        EXPECT_TRUE(preferences.Save());
        // A second instance reads the folder afresh, which shows that the value reached the file
        // and not just the memory of the first.
        EXPECT_EQ(Engine::EnginePreferences(data).GetString("R"), "C");
        return;
    }
    EXPECT_FALSE(preferences.Save());
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_EQ(TestSupport::ContentsOf(File()), before) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedEnginePreferences, ::testing::ValuesIn(kDamaged),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace EngineTest
