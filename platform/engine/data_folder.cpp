#include "platform/engine/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "platform/engine/log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// More damaged files than this within one second are not kept apart.
constexpr int kMostKeptAsideASecond = 100;

std::error_code LastError() {
    return {errno, std::system_category()};
}

// Sorts with the time and has no characters that some file systems refuse.
std::string UtcTimeForFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%SZ", &parts);
    return text;
}

// Fails with EEXIST when something of that name is there already.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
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

// Writes everything and makes it durable; the error of the first step that failed. Readable by
// the player alone: the engine preferences hold the backend's access token.
std::error_code WriteAllAndSync(const fs::path& path, std::string_view text) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return LastError();
    std::error_code error;
    for (std::size_t done = 0; done < text.size() && !error;) {
        const ssize_t count = ::write(descriptor, text.data() + done, text.size() - done);
        if (count >= 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            error = LastError();
    }
    if (!error && ::fsync(descriptor) != 0) error = LastError();
    if (::close(descriptor) != 0 && !error) error = LastError();
    return error;
}

}  // namespace

DataFolder::DataFolder(fs::path root, FolderAccess access)
    : root_(std::move(root)), access_(access) {
    if (!Writable()) return;
    std::error_code error;
    // A folder the game makes is the player's alone; one that exists keeps its owner's choice.
    if (fs::create_directories(root_, error))
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error) Log().warn("cannot create the data folder {}: {}", root_.string(), error.message());
}

fs::path DataFolder::PathOf(std::string_view name) const {
    return root_ / fs::path(name);
}

bool DataFolder::Exists(std::string_view name) const {
    // With an error code the check does not throw; a failed query counts as absent.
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

StoredText DataFolder::ReadStored(std::string_view name) const {
    std::error_code error;
    StoredText stored{ReadText(name, error)};
    if (error && error != std::errc::no_such_file_or_directory) {
        Log().warn("cannot read {}: {}; it is left as it is and nothing is saved over it",
                   PathOf(name).string(), error.message());
        stored.leftAlone = true;
    }
    return stored;
}

bool DataFolder::WriteText(std::string_view name, std::string_view text) const {
    return Writable() && WriteFileAtomically(PathOf(name), text);
}

bool DataFolder::KeepAside(std::string_view name, std::string_view why) const {
    const fs::path from = PathOf(name);
    if (!Writable()) {
        Log().warn("{} {}; it is left as it is", from.string(), why);
        return false;
    }
    const std::string stem = from.string() + "." + UtcTimeForFileName();
    for (int copy = 1; copy <= kMostKeptAsideASecond; ++copy) {
        const fs::path to = stem + (copy == 1 ? "" : "-" + std::to_string(copy)) + ".corrupt";
        if (MoveWithoutReplacing(from, to)) {
            Log().warn("{} {}; kept aside as {}", from.string(), why, to.filename().string());
            return true;
        }
        if (errno != EEXIST) break;
    }
    Log().warn(
        "{} {} and cannot be moved aside: {}; it is left as it is and nothing is saved "
        "over it",
        from.string(), why, LastError().message());
    return false;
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
    std::error_code ignored;
    return ReadWholeFile(path, ignored);
}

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

fs::path TemporaryPathFor(const fs::path& path) {
    // Two programs saving the same file at once never write or rename each other's temporary.
    fs::path temporary = path;
    temporary += "." + std::to_string(::getpid()) + ".tmp";
    return temporary;
}

bool WriteFileAtomically(const fs::path& path, std::string_view text) {
    const fs::path temporary = TemporaryPathFor(path);
    std::error_code error = WriteAllAndSync(temporary, text);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        Log().warn("cannot write {}: {}; the file keeps what it held", path.string(),
                   error.message());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace Engine
