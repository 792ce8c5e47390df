/*
 * Holds one spdlog logger for the whole program and swaps the sinks behind it. A capture installs
 * a sink that stores messages in memory, answers queries from that store, and when destroyed puts
 * the standard error sink back, whatever sinks were set before it.
 */
#include "platform/log/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>

namespace Engine {

namespace {

// Built on the first call, so code that logs during static initialisation finds it ready.
std::shared_ptr<spdlog::logger>& Logger() {
    static auto logger = [] {
        auto created = std::make_shared<spdlog::logger>(
            "engine", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        created->set_pattern("[%l] %v");
        return created;
    }();
    return logger;
}

}  // namespace

spdlog::logger& Log() {
    return *Logger();
}

void SetLogSinks(std::vector<spdlog::sink_ptr> sinks) {
    if (sinks.empty()) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    Logger()->sinks() = std::move(sinks);
}

struct LogCapture::Sink final : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is the bare message, without the level prefix of the pattern.
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    SetLogSinks({sink_});
}

LogCapture::~LogCapture() {
    SetLogSinks({});
}

std::vector<std::string> LogCapture::Lines() const {
    return sink_->lines;
}

bool LogCapture::Contains(const std::string& fragment) const {
    return CountContaining(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice counts once.
int LogCapture::CountContaining(const std::string& fragment) const {
    return static_cast<int>(std::count_if(
        sink_->lines.begin(), sink_->lines.end(),
        [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
}

}  // namespace Engine
