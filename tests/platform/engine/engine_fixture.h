#pragma once
// A world over a temporary resources folder that a test fills with small fixture files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace EngineTest {

class TemporaryFolder {
public:
    TemporaryFolder() {
        // Test programs run in parallel, one process per test: the process id keeps them apart.
        path_ = std::filesystem::temp_directory_path() /
                ("tangram-test-" + std::to_string(::getpid()) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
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

// Components of the tests write what happens to them into one shared journal.
using Journal = std::vector<std::string>;

class WorldTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    Engine::Resources resources{folder.Path()};
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(resources, registry, 7);

    // The world goes first: its teardown may still write into members of the derived fixture.
    void TearDown() override { world.reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame();
    }
};

}  // namespace EngineTest
