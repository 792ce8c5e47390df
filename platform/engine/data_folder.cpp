/*
 * Reads and writes whole files below one root folder. The DataFolder methods turn a name into a
 * path and leave the work to two free functions, which also serve paths outside the folder.
 * Failures are reported through return values or logged warnings.
 */
#include "platform/engine/data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "platform/engine/log.h"

namespace Engine {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {
    std::error_code error;
    fs::create_directories(root_, error);
    if (error) Log().warn("cannot create the data folder {}: {}", root_.string(), error.message());
}

// An absolute name would replace the root, as path joining does, so names must be relative.
fs::path DataFolder::PathOf(std::string_view name) const { return root_ / fs::path(name); }

bool DataFolder::Exists(std::string_view name) const {
    // With an error code the check does not throw; a failed query counts as absent.
    std::error_code error;
    return fs::exists(PathOf(name), error);
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) const {
    return ReadWholeFile(PathOf(name));
}

bool DataFolder::WriteText(std::string_view name, std::string_view text) const {
    return WriteFileAtomically(PathOf(name), text);
}

void DataFolder::KeepAside(std::string_view name) const {
    fs::path from = PathOf(name);
    fs::path to = from;
    to += ".corrupt";
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Log().warn("cannot move {} aside: {}", from.string(), error.message());
}

fs::path DefaultDataFolderPath() {
    // An empty variable is treated like an unset one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return fs::path(xdg) / "tangram";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "tangram";
    return fs::current_path() / "tangram-data";
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file yields an empty string, not nullopt, which is kept for a file that cannot be
    // opened.
    text << in.rdbuf();
    return std::move(text).str();
}

bool WriteFileAtomically(const fs::path& path, std::string_view text) {
    // The temporary file sits beside the target, so the rename stays within one folder.
    fs::path temporary = path;
    temporary += ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        Log().warn("cannot write {}", temporary.string());
        return false;
    }
    // The data must reach the disk before the rename; a short write skips the flush and the sync.
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                   std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // fclose comes first in the expression so that the file is closed even after a failed write.
    written = (std::fclose(file) == 0) && written;
    std::error_code error;
    if (written) fs::rename(temporary, path, error);
    if (!written || error) {
        Log().warn("cannot write {}", path.string());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace Engine
