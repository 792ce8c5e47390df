#pragma once
// The engine's own key/value preferences (device-local values; never part of the game's
// preferences document). Kept in memory, written to a file of the data folder on Save().
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/engine/data_folder.h"

namespace Engine {

class EnginePreferences {
public:
    // Reads the stored file; a file that does not parse is kept aside and the values start
    // empty. A file that is there but cannot be read is left alone and never saved over.
    EnginePreferences(const DataFolder& folder, std::string fileName = "engineprefs.json");

    [[nodiscard]] bool HasKey(std::string_view key) const;
    // A key holding a value of another type reads as the default.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // False when the file could not be written, or is one that could not be read.
    bool Save() const;

    [[nodiscard]] const nlohmann::json& Document() const { return values_; }

private:
    const nlohmann::json* Find(std::string_view key) const;

    const DataFolder& folder_;
    std::string fileName_;
    nlohmann::json values_ = nlohmann::json::object();
    bool savesToFile_ = true;
};

}  // namespace Engine
