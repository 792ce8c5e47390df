#pragma once
// Resources by name under the game's resources folder. A name has no file ending and may use a
// backslash as folder separator ("Level\Level_7" is the file Level/Level_7.json). A missing
// resource is none, never an exception.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
public:
    explicit Resources(std::filesystem::path root);

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
    // The file a resource name stands for, trying ".json", ".txt", ".csv" and then the name as
    // written; none when missing or when the name would leave the resources folder.
    [[nodiscard]] std::optional<std::filesystem::path> Locate(std::string_view name) const;
    [[nodiscard]] std::optional<std::filesystem::path> Locate(
        std::string_view name, std::initializer_list<std::string_view> endings) const;
    [[nodiscard]] std::optional<std::string> Text(std::string_view name) const;
    // The parsed document; a file that is not JSON, or nests deeper than kJsonDepthLimit, logs
    // one warning naming it and reads as none.
    // Parsed documents are kept, since templates are instantiated many times.
    [[nodiscard]] const nlohmann::json* Json(std::string_view name);
    void ForgetCached() { parsed_.clear(); }

    // "Level\Level_7" → "Level/Level_7"; empty when the name is unsafe (absolute, "..").
    [[nodiscard]] static std::string NormalizedName(std::string_view name);

private:
    std::filesystem::path root_;
    std::map<std::string, std::optional<nlohmann::json>, std::less<>> parsed_;
};

}  // namespace Engine
