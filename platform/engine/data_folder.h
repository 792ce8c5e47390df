#pragma once
// The application's persistent data folder: whole-file text read and write. Writes go to a
// temporary file that is flushed and renamed over the old one, so a crash never leaves half a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    [[nodiscard]] const std::filesystem::path& Path() const { return root_; }
    [[nodiscard]] std::filesystem::path PathOf(std::string_view name) const;
    [[nodiscard]] bool Exists(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view name) const;
    // As above, saying why there is no text: no_such_file_or_directory for a missing file,
    // anything else for one that is there but cannot be read (no permission, a folder).
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view name,
                                                      std::error_code& error) const;
    // False (and a logged warning) when the file could not be written; the old file is kept.
    bool WriteText(std::string_view name, std::string_view text) const;
    // Moves a file that could not be understood out of the way (name + ".corrupt").
    void KeepAside(std::string_view name) const;

private:
    std::filesystem::path root_;
};

// The default data folder: $XDG_DATA_HOME/tangram, or ~/.local/share/tangram.
std::filesystem::path DefaultDataFolderPath();

// Only regular files are read: a folder or a pipe in the file's place is an error.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code& error);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

}  // namespace Engine
