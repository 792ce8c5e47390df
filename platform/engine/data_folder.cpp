#include "platform/engine/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/engine/log.h"

namespace Engine {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {
    std::error_code error;
    fs::create_directories(root_, error);
    if (error) Log().warn("cannot create the data folder {}: {}", root_.string(), error.message());
}

fs::path DataFolder::PathOf(std::string_view name) const { return root_ / fs::path(name); }

bool DataFolder::Exists(std::string_view name) const {
    std::error_code error;
    return fs::exists(PathOf(name), error);
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) const {
    return ReadWholeFile(PathOf(name));
}

std::optional<std::string> DataFolder::ReadText(std::string_view name,
                                                std::error_code& error) const {
    return ReadWholeFile(PathOf(name), error);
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
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return fs::path(xdg) / "tangram";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "tangram";
    return fs::current_path() / "tangram-data";
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code ignored;
    return ReadWholeFile(path, ignored);
}

namespace {

std::error_code LastError() {
    return {errno, std::system_category()};
}

// Reads to the end; a read error leaves the error set.
std::string ReadAll(int descriptor, std::error_code& error) {
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            return text;
        } else if (errno != EINTR) {
            error = LastError();
            return text;
        }
    }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path, std::error_code& error) {
    error.clear();
    // Not blocking, so that a pipe in the file's place is refused instead of waited on.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        error = LastError();
        return std::nullopt;
    }
    struct stat status {};
    std::string text;
    if (::fstat(descriptor, &status) != 0)
        error = LastError();
    else if (S_ISDIR(status.st_mode))
        error = std::make_error_code(std::errc::is_a_directory);
    else if (!S_ISREG(status.st_mode))
        error = std::make_error_code(std::errc::not_supported);
    else
        text = ReadAll(descriptor, error);
    ::close(descriptor);
    if (error) return std::nullopt;
    return text;
}

bool WriteFileAtomically(const fs::path& path, std::string_view text) {
    fs::path temporary = path;
    temporary += ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        Log().warn("cannot write {}", temporary.string());
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                   std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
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
