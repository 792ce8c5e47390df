/*
 * Makes an empty folder under the system's temporary directory, fills it with files on request and
 * deletes it with the object.
 */
#pragma once
// A temporary resources folder for fixture files.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace PuzzleTest {

// Named by process and instance: test processes run side by side.
class ResourcesFolder {
public:
    ResourcesFolder() {
        // Counts folders within the process, giving names that end in the process id and 1, 2 and
        // so on.
        static int made = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tangram-puzzle-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        // A process id can be reused, so leftovers under the same name are cleared.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ResourcesFolder() { std::filesystem::remove_all(path_); }
    // A copy's destructor would delete the folder still in use.
    ResourcesFolder(const ResourcesFolder&) = delete;
    ResourcesFolder& operator=(const ResourcesFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

}  // namespace PuzzleTest
