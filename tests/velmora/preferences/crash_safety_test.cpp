// A player's progress must survive the game being killed in the middle of a save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "platform/engine/data_folder.h"
#include "tests/velmora/preferences/preferences_fixture.h"
#include "velmora/preferences/json_prefs.h"

namespace Velmora::Preferences {
namespace {

using CrashSafety = PreferencesTest;

// Every document a child writes is consistent in itself: its 2,000 entries all hold the
// document's generation. A torn or mixed file would break that.
bool SaveGeneration(int generation) {
    JSONPrefs::SetInt("Generation", generation);
    for (int key = 0; key < 2000; ++key)
        JSONPrefs::SetString("Entry" + std::to_string(key), std::to_string(generation));
    return JSONPrefs::Save();
}

// After each save it writes a byte to `saved`, so the parent can wait for a first whole file
// however slow the build is, and then kill it in the middle of a later save.
[[noreturn]] void SaveForever(int saved) {
    for (int generation = 1;; ++generation) {
        SaveGeneration(generation);
        const char done = 1;
        if (::write(saved, &done, 1) != 1) ::_exit(1);
    }
}

TEST_F(CrashSafety, AKilledSaveLeavesTheOldOrTheNewDocument) {
    std::mt19937 random(12345);
    int checked = 0;
    for (int round = 0; round < 12; ++round) {
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(saved[1]);
        ::close(saved[1]);  // so that a child that dies early ends the read below
        char done = 0;
        ASSERT_EQ(::read(saved[0], &done, 1), 1)
            << "round " << round << ": the first save never finished";
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(saved[0]);

        const auto text = Engine::ReadWholeFile(folder / "playerprefs.json");
        ASSERT_TRUE(text) << "round " << round << ": a finished save left no file";
        const auto document = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_TRUE(document.is_object()) << "round " << round << ": the file does not parse";
        ASSERT_TRUE(document.contains("Generation")) << "round " << round;
        const std::string generation = std::to_string(document.value("Generation", 0));
        for (int key = 0; key < 2000; ++key)
            ASSERT_EQ(document.value("Entry" + std::to_string(key), std::string()), generation)
                << "round " << round << ": a document mixed from two saves";
        ++checked;
    }
    EXPECT_EQ(checked, 12);
}

// Two games over one data folder (the player started it twice) save at the same time: each
// save of each succeeds and the file is always one of their documents, whole.
TEST_F(CrashSafety, TwoGamesSavingAtOnceNeitherFailNorMix) {
    pid_t games[2];
    for (int game = 0; game < 2; ++game) {
        games[game] = ::fork();
        ASSERT_GE(games[game], 0);
        if (games[game] != 0) continue;
        bool allSaved = true;
        for (int save = 0; save < 40; ++save)
            allSaved = SaveGeneration(game * 1000 + save) && allSaved;
        ::_exit(allSaved ? 0 : 1);
    }
    for (const pid_t game : games) {
        int status = 0;
        ::waitpid(game, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    const auto document = nlohmann::json::parse(FileText(), nullptr, false);
    ASSERT_TRUE(document.is_object());
    const std::string generation = std::to_string(document.value("Generation", -1));
    for (int key = 0; key < 2000; ++key)
        ASSERT_EQ(document.value("Entry" + std::to_string(key), std::string()), generation);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "no temporary left";
}

}  // namespace
}  // namespace Velmora::Preferences
