#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/engine_preferences.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace EngineTest {
namespace {

TEST(DataFolderStorage, WritesWholeFilesAndLeavesNoTemporaryBehind) {
    TemporaryFolder folder;
    Engine::DataFolder data(folder.Path() / "nested");
    EXPECT_FALSE(data.ReadText("progress.json").has_value());
    ASSERT_TRUE(data.WriteText("progress.json", "first"));
    ASSERT_TRUE(data.WriteText("progress.json", "second, longer"));
    EXPECT_EQ(data.ReadText("progress.json"), "second, longer");
    EXPECT_FALSE(std::filesystem::exists(data.PathOf("progress.json.tmp")));
}

TEST(DataFolderStorage, AFailedWriteKeepsTheOldFileAndSaysSo) {
    TemporaryFolder folder;
    Engine::DataFolder data(folder.Path());
    ASSERT_TRUE(data.WriteText("progress.json", "kept"));
    std::filesystem::create_directory(data.PathOf("progress.json.tmp"));  // blocks the temporary file
    Engine::LogCapture log;
    EXPECT_FALSE(data.WriteText("progress.json", "lost"));
    EXPECT_EQ(data.ReadText("progress.json"), "kept");
    EXPECT_TRUE(log.Contains("cannot write"));
}

TEST(EnginePreferencesStore, KeepsTypedValuesAcrossASave) {
    TemporaryFolder folder;
    Engine::DataFolder data(folder.Path());
    {
        Engine::EnginePreferences preferences(data);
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

}  // namespace
}  // namespace EngineTest
