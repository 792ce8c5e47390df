// Feeds arbitrary bytes to the save reader as the file playerprefs.json and as a restored
// download, then reads every key back plain and secured: whatever the file holds, reading it
// never crashes and leaves a document that is a JSON object.
#include <spdlog/sinks/null_sink.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/secure_player_json_prefs.h"

namespace {

using Velmora::Preferences::JSONPrefs;
using Velmora::Preferences::SecurePlayerJSONPrefs;

void Require(bool condition) {
    if (!condition) std::abort();
}

// The document in memory is always an object; its keys are read back in every way.
void ReadEveryKey() {
    const auto document = nlohmann::json::parse(JSONPrefs::String(), nullptr, false);
    Require(document.is_object());
    std::vector<std::string> keys;
    for (const auto& item : document.items()) keys.push_back(item.key());
    for (const std::string& key : keys) {
        (void)JSONPrefs::GetInt(key);
        (void)JSONPrefs::GetFloat(key);
        (void)JSONPrefs::GetString(key);
        for (bool secured : {false, true}) {
            (void)SecurePlayerJSONPrefs::GetInt(key, 0, secured);
            (void)SecurePlayerJSONPrefs::GetFloat(key, 0.0f, secured);
            (void)SecurePlayerJSONPrefs::GetString(key, {}, secured);
            (void)SecurePlayerJSONPrefs::GetBool(key, false, secured);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        Engine::SetLogSinks({std::make_shared<spdlog::sinks::null_sink_mt>()});
        SecurePlayerJSONPrefs::SetPassPhrase("fuzz");
        return std::filesystem::temp_directory_path() /
               ("save_file_fuzz_" + std::to_string(::getpid()));
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // A fresh folder each time: a damaged file is kept aside, and those copies would pile up.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "playerprefs.json", std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    JSONPrefs::SetDataFolder(folder);
    JSONPrefs::Load();
    ReadEveryKey();

    (void)JSONPrefs::Replace(text);
    ReadEveryKey();
    return 0;
}
