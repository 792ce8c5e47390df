// A player's progress must survive the game being killed in the middle of a save.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/engine/data_folder.h"
#include "tests/velmora/preferences/preferences_fixture.h"
#include "velmora/preferences/json_prefs.h"

namespace Velmora::Preferences {
namespace {

using CrashSafety = PreferencesTest;

// Every document the child writes is consistent in itself: its 2,000 entries all hold the
// document's generation. A torn or mixed file would break that.
[[noreturn]] void SaveForever() {
    for (int generation = 1;; ++generation) {
        JSONPrefs::SetInt("Generation", generation);
        for (int key = 0; key < 2000; ++key)
            JSONPrefs::SetString("Entry" + std::to_string(key), std::to_string(generation));
        JSONPrefs::Save();
    }
}

TEST_F(CrashSafety, AKilledSaveLeavesTheOldOrTheNewDocument) {
    std::mt19937 random(12345);
    int checked = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever();
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + random() % 160));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const auto text = Engine::ReadWholeFile(folder / "playerprefs.json");
        if (!text) continue;  // killed before its first save finished: nothing was lost
        const auto document = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_TRUE(document.is_object()) << "round " << round << ": the file does not parse";
        if (!document.contains("Generation")) {  // the empty document of the first start
            EXPECT_TRUE(document.empty()) << "round " << round;
            continue;
        }
        const std::string generation = std::to_string(document.value("Generation", 0));
        for (int key = 0; key < 2000; ++key)
            ASSERT_EQ(document.value("Entry" + std::to_string(key), std::string()), generation)
                << "round " << round << ": a document mixed from two saves";
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no save finished in any round; the test proved nothing";
}

}  // namespace
}  // namespace Velmora::Preferences
