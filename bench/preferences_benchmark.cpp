// Saving the preferences document of a long-played game, and one scrambled read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/secure_player_json_prefs.h"

namespace {

namespace fs = std::filesystem;
using Velmora::Preferences::JSONPrefs;
using Velmora::Preferences::SecurePlayerJSONPrefs;

struct TemporaryStore {
    fs::path folder = fs::temp_directory_path() / "tangram-bench-prefs";
    TemporaryStore() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        JSONPrefs::SetDataFolder(folder);
    }
    ~TemporaryStore() {
        SecurePlayerJSONPrefs::RestoreDefaultSettings();
        fs::remove_all(folder);
    }
};

void SaveTwoThousandKeys(benchmark::State& state) {
    TemporaryStore store;
    for (int key = 0; key < 2000; ++key)
        JSONPrefs::SetString("L" + std::to_string(key) + ".StarsWon", "7");
    for (auto _ : state) benchmark::DoNotOptimize(JSONPrefs::Save());
}
BENCHMARK(SaveTwoThousandKeys)->Unit(benchmark::kMillisecond);

void SecureGetInt(benchmark::State& state) {
    TemporaryStore store;
    SecurePlayerJSONPrefs::SetUseSecurePrefs(true);
    SecurePlayerJSONPrefs::SetPassPhrase("Kq7#tVm2!pZe");
    SecurePlayerJSONPrefs::SetInt("P0.Coins", 1250);
    for (auto _ : state) benchmark::DoNotOptimize(SecurePlayerJSONPrefs::GetInt("P0.Coins"));
}
BENCHMARK(SecureGetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
