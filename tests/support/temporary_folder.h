#pragma once
// A fresh folder for one test's files, removed with it. Test programs run in parallel, one
// process per test, so the process id keeps their folders apart.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace TestSupport {

class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view purpose = "test") {
        static int made = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tangram-" + std::string(purpose) + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(++made));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, const std::string& text) const {
        const auto file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

}  // namespace TestSupport
