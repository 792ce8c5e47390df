#pragma once
// The application's persistent data folder: whole-file text read and write. Writes go to a
// temporary file that is flushed and renamed over the old one, so a crash never leaves half a file.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/engine/json_document.h"

namespace Engine {

// A file the program keeps in the data folder, as reading it found it.
struct StoredText {
    std::optional<std::string> text;  // none when missing or unreadable
    // It is there but cannot be read (no permission, a folder in its place): it may be someone's
    // good progress, so it must not be written over.
    bool leftAlone = false;
};

enum class FolderAccess {
    ReadWrite,
    // Only looks: the folder is not created, and nothing is written or moved.
    ReadOnly,
};

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root, FolderAccess access = FolderAccess::ReadWrite);

    [[nodiscard]] const std::filesystem::path& Path() const { return root_; }
    [[nodiscard]] std::filesystem::path PathOf(std::string_view name) const;
    [[nodiscard]] bool Exists(std::string_view name) const;
    [[nodiscard]] bool Writable() const { return access_ == FolderAccess::ReadWrite; }
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view name) const;
    // As above, saying why there is no text: no_such_file_or_directory for a missing file,
    // anything else for one that is there but cannot be read (no permission, a folder).
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view name,
                                                      std::error_code& error) const;
    // A file that is there but cannot be read is logged (one line) and left alone.
    [[nodiscard]] StoredText ReadStored(std::string_view name) const;
    // False (and a logged warning) when the file could not be written; the old file is kept.
    // Always false for a folder that is only read.
    bool WriteText(std::string_view name, std::string_view text) const;
    // Moves a file that could not be understood (`why`) out of the way as name + "." + the UTC
    // time + ".corrupt", never over another file, so every damaged file is kept; one log line.
    // False when it could not be moved: it is then left where it is and must not be written over.
    bool KeepAside(std::string_view name, std::string_view why) const;

private:
    std::filesystem::path root_;
    FolderAccess access_;
};

// The JSON object a stored file holds; none for any other text, or for one nested deeper than
// the engine's limit for outside JSON.
template <class Json>
std::optional<Json> ParseStoredObject(std::string_view text) {
    if (JsonNestingDepth(text, kJsonDepthLimit) > kJsonDepthLimit) return std::nullopt;
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// The default data folder: $XDG_DATA_HOME/tangram, or ~/.local/share/tangram.
std::filesystem::path DefaultDataFolderPath();

// Only regular files are read: a folder or a pipe in the file's place is an error.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code& error);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text);
// Where WriteFileAtomically writes first: beside the file, a name of this process's own.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

}  // namespace Engine
