// Feeds arbitrary bytes to the table reader and to the store as its master table, and checks
// what must hold whatever the input: the rows cover no separator, the store's arrays are never
// longer than the language list, and look-ups and formatting in every language stay safe.
#include <spdlog/sinks/null_sink.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/localisation/table_reader.h"
#include "velmora/preferences/json_prefs.h"

namespace {

using Velmora::Localisation::ILocalisationHost;
using Velmora::Localisation::LocaliseText;

class FuzzHost final : public ILocalisationHost {
public:
    std::string master;
    std::string game;

    [[nodiscard]] std::optional<std::string> ResourceText(std::string_view) const override {
        return master;
    }
    [[nodiscard]] std::optional<std::string> GameResourceText(std::string_view) const override {
        return game;
    }
    [[nodiscard]] std::string SystemLanguageName() const override { return "German"; }
    void SafeQueueMessage(std::unique_ptr<Velmora::Messaging::BaseMessage>) override {}
};

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckRows(std::string_view text) {
    for (const auto& row : Velmora::Localisation::ReadTableRows(text)) Require(!row.empty());
}

void CheckStore() {
    // Copies: look-ups may not change what is being walked.
    const std::vector<std::string> languages = LocaliseText::Languages();
    std::vector<std::string> keys;
    for (const auto& [key, texts] : LocaliseText::Localisations()) {
        Require(texts.size() <= languages.size());
        keys.push_back(key);
    }
    for (const std::string& key : keys) {
        (void)LocaliseText::Get(key);
        (void)LocaliseText::Format(key, fmt::make_format_args(key, languages.size()));
        for (const std::string& language : languages) (void)LocaliseText::Get(key, language, true);
    }
    if (LocaliseText::IsLocalisationLoaded()) Require(LocaliseText::Language().has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzHost host;
    static const bool once = [] {
        Engine::SetLogSinks({std::make_shared<spdlog::sinks::null_sink_mt>()});
        // The chosen language is stored; nothing is saved, but keep it off the real folder.
        Velmora::Preferences::JSONPrefs::SetDataFolder(std::filesystem::temp_directory_path());
        LocaliseText::SetHost(&host);
        LocaliseText::SetAllowedLanguages({"English", "German"});
        return true;
    }();
    (void)once;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckRows(input);
    // The first part is the master table, what follows a NUL the game's own.
    const std::size_t split = input.find('\0');
    host.master = std::string(input.substr(0, split));
    host.game =
        split == std::string_view::npos ? std::string() : std::string(input.substr(split + 1));
    LocaliseText::ReloadDictionary();
    CheckStore();
    return 0;
}
