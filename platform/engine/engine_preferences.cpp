/*
 * Holds settings as one JSON object in memory and writes them to a data folder file only on Save.
 * The constructor loads the file, the typed getters look keys up through Find, and the setters
 * change just the copy in memory. A flag settled during loading decides whether Save may write at
 * all. The folder is held by reference, so it must outlive this object.
 */
#include "platform/engine/engine_preferences.h"

namespace Engine {

EnginePreferences::EnginePreferences(const DataFolder& folder, std::string fileName)
    : folder_(folder), fileName_(std::move(fileName)) {
    const StoredText stored = folder_.ReadStored(fileName_);
    savesToFile_ = !stored.leftAlone;
    // A missing file ends here too, but with leftAlone false, so a later Save can still create it.
    if (!stored.text) return;
    if (auto parsed = ParseStoredObject<nlohmann::json>(*stored.text)) {
        values_ = std::move(*parsed);
        return;
    }
    // When the damaged file cannot be moved away, saving stays off so that Save does not overwrite
    // it.
    savesToFile_ = folder_.KeepAside(fileName_, "is not a JSON object");
}

const nlohmann::json* EnginePreferences::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &*found;
}

bool EnginePreferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int EnginePreferences::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find(key);
    return value != nullptr && value->is_number_integer() ? value->get<int>() : defaultValue;
}

float EnginePreferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find(key);
    // Only a JSON floating-point number counts: after SetInt stores 2, this returns the default.
    return value != nullptr && value->is_number_float() ? value->get<float>() : defaultValue;
}

std::string EnginePreferences::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
    const auto* value = Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>()
                                                  : std::string(defaultValue);
}

void EnginePreferences::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
}

void EnginePreferences::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = static_cast<double>(value);
}

void EnginePreferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void EnginePreferences::DeleteKey(std::string_view key) {
    values_.erase(std::string(key));
}

void EnginePreferences::DeleteAll() {
    values_ = nlohmann::json::object();
}

bool EnginePreferences::Save() const {
    return savesToFile_ && folder_.WriteText(fileName_, values_.dump(2));
}

}  // namespace Engine
