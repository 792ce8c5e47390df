#pragma once
// The one log of the game. Everything it reports (configuration errors, bad files, what SDL
// could not do) goes through this logger so that tests can capture or silence expected
// warnings and one threshold holds for all. It sits below every other platform library, so
// that the SDL code logs through it too; platform/engine/log.h brings it to the engine.
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

spdlog::logger& Log();

// Replaces where log lines go; an empty list restores the standard error sink.
void SetLogSinks(std::vector<spdlog::sink_ptr> sinks);

// Collects the log lines written while it lives (tests assert on warnings through it).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<std::string> Lines() const;
    [[nodiscard]] bool Contains(const std::string& fragment) const;
    [[nodiscard]] int CountContaining(const std::string& fragment) const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace Engine
