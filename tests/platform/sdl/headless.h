#pragma once
// Shared by the SDL tests: SDL started without a display or a sound card, and a capture of
// the warnings logged meanwhile.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/system.h"
#include "tests/support/headless_sdl.h"

namespace Sdl {

class WarningCapture {
public:
    WarningCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~WarningCapture() { std::erase(spdlog::default_logger()->sinks(), sink_); }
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

class HeadlessTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        system_ = TestSupport::StartHeadlessSdl();
        ASSERT_NE(system_, nullptr);
    }
    static void TearDownTestSuite() { system_.reset(); }

    inline static std::unique_ptr<System> system_;
};

// A file in the test's own scratch folder, removed when the test ends.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name)
        : path_(testing::TempDir() + std::to_string(::getpid()) + "_" + name) {}
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Sdl
