#pragma once
// Shared by the SDL tests: SDL started without a display or a sound card, and a capture of
// the warnings the game's log takes meanwhile.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/log/log.h"
#include "platform/sdl/system.h"
#include "tests/support/headless_window_test.h"
#include "tests/support/temporary_folder.h"

namespace Sdl {

class WarningCapture {
public:
    WarningCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        Engine::Log().sinks().push_back(sink_);
    }
    ~WarningCapture() { std::erase(Engine::Log().sinks(), sink_); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    [[nodiscard]] long Count(const std::string& fragment) const {
        const auto lines = sink_->last_formatted();
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("warning") != std::string::npos &&
                   line.find(fragment) != std::string::npos;
        });
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

using HeadlessTest = TestSupport::HeadlessSdlTest<>;

// A file in the test's own scratch folder, removed when the test ends.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name) : path_((folder_.Path() / name).string()) {}

    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    TestSupport::TemporaryFolder folder_{"sdl"};
    std::string path_;
};

}  // namespace Sdl
