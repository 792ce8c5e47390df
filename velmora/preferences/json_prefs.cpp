#include "velmora/preferences/json_prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/data_folder.h"
#include "platform/engine/log.h"
#include "velmora/preferences/preferences_settings.h"
#include "velmora/preferences/stored_document.h"

namespace Velmora::Preferences {

namespace {

using Json = StoredDocument::Json;

struct Store {
    std::optional<Engine::DataFolder> Folder;
    std::optional<StoredDocument> Document;  // read on first use
    bool SavesToFile = true;
    bool SaveDeferred = false;  // asked for while saves were held
    std::vector<SaveProblem> Reported;
    std::vector<SaveProblem> Untold;
};

Store& TheStore() {
    static Store store;
    return store;
}

const Engine::DataFolder& Folder() {
    Store& store = TheStore();
    if (!store.Folder) store.Folder.emplace(Engine::DefaultDataFolderPath());
    return *store.Folder;
}

// The player hears of each problem once a run, however often it happens.
void Report(SaveProblem problem) {
    Store& store = TheStore();
    if (std::find(store.Reported.begin(), store.Reported.end(), problem) != store.Reported.end())
        return;
    store.Reported.push_back(problem);
    store.Untold.push_back(problem);
}

// Most likely the file is a good save that this run cannot use: replacing it would lose it.
void KeepOffTheFile() {
    TheStore().SavesToFile = false;
    Report(SaveProblem::Unreadable);
}

// Outside the store: a data folder set while saves are held does not let them go.
int& SaveHolds() {
    static int holds = 0;
    return holds;
}

StoredDocument& Document() {
    if (!TheStore().Document) JSONPrefs::Load();
    return *TheStore().Document;
}

const Json* Find(std::string_view key) {
    return Document().Find(key);
}

// A conversion that stays defined for every stored number.
int ToInt(double value) {
    constexpr double lowest = std::numeric_limits<int>::lowest();
    constexpr double highest = std::numeric_limits<int>::max();
    // 3e9 gives 2147483647 and -2.7 gives -2; clamping comes first because casting a double
    // outside the int range is undefined.
    return static_cast<int>(std::trunc(std::clamp(value, lowest, highest)));
}

// A whole float is stored as an integer, so that it is written as 1 and not 1.0, like the
// document's other numbers; reading takes either.
Json StoredNumber(float value) {
    constexpr double exactWhole = 9007199254740992.0;  // 2^53
    const double number = value;
    if (std::trunc(number) == number && std::abs(number) < exactWhole)
        return static_cast<std::int64_t>(number);
    return number;
}

float ToFloat(double value) {
    constexpr double highest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::abs(value) > highest) return value > 0 ? infinity : -infinity;
    return static_cast<float>(value);
}

}  // namespace

void JSONPrefs::SetDataFolder(std::filesystem::path folder, Engine::FolderAccess access) {
    Store& store = TheStore();
    store = Store{};
    store.Folder.emplace(std::move(folder), access);
}

void JSONPrefs::Load() {
    const Engine::DataFolder& folder = Folder();
    StoredDocument& document = TheStore().Document.emplace();
    TheStore().SaveDeferred = false;  // the document asked to be saved is gone
    const Engine::StoredText stored = folder.ReadStored(PreferencesFileName);
    if (stored.leftAlone) return KeepOffTheFile();
    if (!stored.text) {
        folder.WriteText(PreferencesFileName, "{}");
        return;
    }
    if (std::optional<StoredDocument> parsed = StoredDocument::Parse(*stored.text)) {
        document = std::move(*parsed);
        return;
    }
    if (!folder.KeepAside(PreferencesFileName, "does not hold a JSON object"))
        return KeepOffTheFile();
    folder.WriteText(PreferencesFileName, "{}");
}

std::filesystem::path JSONPrefs::Path() {
    return Folder().PathOf(PreferencesFileName);
}

std::string JSONPrefs::String() {
    // Replacing malformed UTF-8 keeps one bad string from making the whole document unsavable.
    return Document().Dump();
}

bool JSONPrefs::Replace(std::string_view json) {
    std::optional<StoredDocument> parsed = StoredDocument::Parse(json);
    if (!parsed) {
        Engine::Log().warn("refused to replace the preferences by text that is not a JSON object");
        return false;
    }
    Document() = std::move(*parsed);
    return true;
}

bool JSONPrefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

bool JSONPrefs::HasNumber(std::string_view key) {
    const Json* value = Find(key);
    return value != nullptr && value->is_number();
}

bool JSONPrefs::HasString(std::string_view key) {
    const Json* value = Find(key);
    return value != nullptr && value->is_string();
}

int JSONPrefs::GetInt(std::string_view key, int defaultValue) {
    return HasNumber(key) ? ToInt(Find(key)->get<double>()) : defaultValue;
}

float JSONPrefs::GetFloat(std::string_view key, float defaultValue) {
    return HasNumber(key) ? ToFloat(Find(key)->get<double>()) : defaultValue;
}

std::string JSONPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return HasString(key) ? Find(key)->get<std::string>() : std::string(defaultValue);
}

void JSONPrefs::SetInt(std::string_view key, int value) {
    Document().Set(key, value);
}

void JSONPrefs::SetFloat(std::string_view key, float value) {
    Document().Set(key, StoredNumber(value));
}

void JSONPrefs::SetString(std::string_view key, std::string_view value) {
    Document().Set(key, value);
}

void JSONPrefs::DeleteKey(std::string_view key) {
    Document().Erase(key);
}

void JSONPrefs::DeleteAll() {
    Document().Clear();
}

bool JSONPrefs::Save() {
    if (!SavesToFile()) return false;
    if (SaveHolds() > 0) {
        TheStore().SaveDeferred = true;
        return true;
    }
    return Write();
}

bool JSONPrefs::Write() {
    if (!SavesToFile()) return false;
    TheStore().SaveDeferred = false;
    if (Folder().WriteText(PreferencesFileName, String())) return true;
    Report(SaveProblem::NotWritten);
    return false;
}

JSONPrefs::HeldSaves::HeldSaves() {
    ++SaveHolds();
}

JSONPrefs::HeldSaves::~HeldSaves() {
    if (--SaveHolds() == 0 && TheStore().SaveDeferred) Write();
}

bool JSONPrefs::SavesToFile() {
    Document();  // the file decides, once it is read
    return TheStore().SavesToFile;
}

std::optional<SaveProblem> JSONPrefs::TakeUntoldProblem() {
    std::vector<SaveProblem>& untold = TheStore().Untold;
    if (untold.empty()) return std::nullopt;
    const SaveProblem problem = untold.front();
    untold.erase(untold.begin());
    return problem;
}

}  // namespace Velmora::Preferences
