#pragma once
// The engine log. Everything the game reports (configuration errors, bad files) goes through
// this logger so that tests can capture or silence expected warnings.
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
