// The preferences document of a long-played game: saving it, a frame that saves many times,
// looking keys up in it, reading it from the file, and one scrambled read. Each runs at 2,000 and
// 20,000 keys, so that the cost per key can be compared between the two.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/secure_player_json_prefs.h"

namespace {

namespace fs = std::filesystem;
using Velmora::Preferences::JSONPrefs;
using Velmora::Preferences::SecurePlayerJSONPrefs;

// Gives each benchmark an empty data folder. Removing it first matters when an earlier run ended
// before its destructor and left files behind.
struct TemporaryStore {
    fs::path folder = fs::temp_directory_path() / "tangram-bench-prefs";
    TemporaryStore() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        JSONPrefs::SetDataFolder(folder);
    }
    ~TemporaryStore() {
        // These settings are changed through static calls and would otherwise carry over into the
        // next benchmark.
        SecurePlayerJSONPrefs::RestoreDefaultSettings();
        fs::remove_all(folder);
    }
};

std::string LevelKey(int level) {
    return "L" + std::to_string(level) + ".StarsWon";
}

void FillLevels(int count) {
    for (int level = 0; level < count; ++level) JSONPrefs::SetInt(LevelKey(level), level % 4);
}

// A level's result changes one key, then the whole document is written.
void SaveKeys(benchmark::State& state) {
    TemporaryStore store;
    const int count = static_cast<int>(state.range(0));
    FillLevels(count);
    int round = 0;
    for (auto _ : state) {
        JSONPrefs::SetInt(LevelKey(count / 2), ++round % 4);
        benchmark::DoNotOptimize(JSONPrefs::Save());
    }
}
BENCHMARK(SaveKeys)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A frame that saves as a level's result does (its stars, time, coins, the next level, ...):
// the saves are held over the frame as the program holds them, so the file is written once.
void EightSavesInOneFrame(benchmark::State& state) {
    TemporaryStore store;
    const int count = static_cast<int>(state.range(0));
    FillLevels(count);
    int round = 0;
    for (auto _ : state) {
        const JSONPrefs::HeldSaves frame;
        for (int save = 0; save < 8; ++save) {
            JSONPrefs::SetInt(LevelKey((count / 8) * save), ++round % 4);
            benchmark::DoNotOptimize(JSONPrefs::Save());
        }
    }
}
BENCHMARK(EightSavesInOneFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The text of the document alone, without the file: what a save costs before the disk.
void DocumentText(benchmark::State& state) {
    TemporaryStore store;
    FillLevels(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(JSONPrefs::String());
}
BENCHMARK(DocumentText)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Filling the document key by key, as a game does over its life, then one save.
void FillAndSaveKeys(benchmark::State& state) {
    TemporaryStore store;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        JSONPrefs::DeleteAll();
        FillLevels(count);
        benchmark::DoNotOptimize(JSONPrefs::Save());
    }
}
BENCHMARK(FillAndSaveKeys)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// One read of the last key written, the one a linear search finds last.
void GetLastKey(benchmark::State& state) {
    TemporaryStore store;
    const int count = static_cast<int>(state.range(0));
    FillLevels(count);
    const std::string last = LevelKey(count - 1);
    for (auto _ : state) benchmark::DoNotOptimize(JSONPrefs::GetInt(last));
}
BENCHMARK(GetLastKey)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Starting the game: the saved file is read and parsed.
void LoadKeys(benchmark::State& state) {
    TemporaryStore store;
    FillLevels(static_cast<int>(state.range(0)));
    JSONPrefs::Save();
    for (auto _ : state) {
        JSONPrefs::Load();
        benchmark::DoNotOptimize(JSONPrefs::HasKey(LevelKey(0)));
    }
}
BENCHMARK(LoadKeys)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void SecureGetInt(benchmark::State& state) {
    TemporaryStore store;
    // The settings come before SetInt, so the value is written and read back under the same ones.
    SecurePlayerJSONPrefs::SetUseSecurePrefs(true);
    SecurePlayerJSONPrefs::SetPassPhrase("Kq7#tVm2!pZe");
    SecurePlayerJSONPrefs::SetInt("P0.Coins", 1250);
    for (auto _ : state) benchmark::DoNotOptimize(SecurePlayerJSONPrefs::GetInt("P0.Coins"));
}
BENCHMARK(SecureGetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
