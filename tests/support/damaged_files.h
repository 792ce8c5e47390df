#pragma once
// Ways a stored file can be damaged, for the tables of the readers' tests.
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace TestSupport {

// Makes the damage at a path; false when this user cannot make it.
using Damage = std::function<bool(const std::filesystem::path& file)>;

inline Damage Holding(std::string text) {
    return [text](const std::filesystem::path& file) {
        std::ofstream(file, std::ios::binary) << text;
        return true;
    };
}

// A good file that the program may not open (it belongs to someone else). The superuser reads
// every file, so it cannot be made there; the end-to-end tests run the game as another user.
inline Damage Unopenable(std::string goodText) {
    return [goodText](const std::filesystem::path& file) {
        Holding(goodText)(file);
        std::filesystem::permissions(file, std::filesystem::perms::none);
        return ::access(file.c_str(), R_OK) != 0;
    };
}

inline bool AFolder(const std::filesystem::path& file) {
    return std::filesystem::create_directory(file);
}

// Takes, each by a folder, the first `copies` names under which the file would be kept aside
// during the next few seconds; all of them (100) leave it no way out.
inline void TakeAsideNames(const std::filesystem::path& file, int copies = 100) {
    const std::time_t now = std::time(nullptr);
    for (std::time_t second = now; second < now + 3; ++second) {
        std::tm parts{};
        ::gmtime_r(&second, &parts);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%SZ", &parts);
        for (int copy = 1; copy <= copies; ++copy) {
            const std::string number = copy == 1 ? "" : "-" + std::to_string(copy);
            std::filesystem::create_directory(file.string() + "." + stamp + number + ".corrupt");
        }
    }
}

// A damaged file with every name it could be kept aside under taken.
inline Damage DamagedWithNoWayAside() {
    return [](const std::filesystem::path& file) {
        TakeAsideNames(file);
        return Holding("{")(file);
    };
}

// The damaged files kept aside in a folder (what takes their names is not counted).
inline std::vector<std::filesystem::path> KeptAsideIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(".corrupt"))
            found.push_back(entry.path());
    return found;
}

// What a file of this user holds, even one it may not read: "<no text>" for no file or a folder.
inline std::string ContentsOf(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::perms before = fs::status(file, error).permissions();
    if (error || !fs::is_regular_file(file, error)) return "<no text>";
    fs::permissions(file, before | fs::perms::owner_read, error);
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::permissions(file, before, error);
    return text;
}

// A JSON object whose one value is an array nested `depth` deep.
inline std::string NestedObject(int depth) {
    return "{\"Deep\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

}  // namespace TestSupport
