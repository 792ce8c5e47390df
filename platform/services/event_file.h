#pragma once
// Where the desktop's analytics and crash reports go: one JSON object per line, appended to a
// file in the data folder, with the time (universal, ISO 8601), the service that reports, the
// event and its attributes. Each line is written and closed at once, so that a crash right after
// a report still leaves it in the file. A file that cannot be written is said once in the log
// and the game goes on.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/services/analytics.h"
#include "platform/services/crash_reporter.h"

namespace Services {

class EventFile {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    explicit EventFile(std::filesystem::path path) : path_(std::move(path)) {}

    void Append(std::string_view service, std::string_view event, nlohmann::json attributes);
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    bool failed_ = false;
};

// The analytics service of the desktop: every report is a line of the file.
class FileAnalytics final : public Analytics {
public:
    static constexpr std::string_view ServiceName = "analytics";

    explicit FileAnalytics(EventFile& file) : file_(file) {}

    void Event(std::string_view name, const std::map<std::string, int>& values) override;
    void TextEvent(std::string_view name, const std::map<std::string, std::string>& texts) override;
    void NumberEvent(std::string_view name, const std::map<std::string, double>& numbers) override;
    // The event "ScreenView" with "screen" and "kind".
    void ScreenView(std::string_view screen, std::string_view kind) override;

private:
    EventFile& file_;
};

// The crash reporter of the desktop: the log, and a line of the file with the reason.
class FileCrashReporter final : public CrashReporter {
public:
    static constexpr std::string_view ServiceName = "crashes";

    explicit FileCrashReporter(EventFile& file) : file_(file) {}

    void RecordCustomException(std::string_view name, std::string_view reason) override;

private:
    EventFile& file_;
    DesktopCrashReporter log_;
};

}  // namespace Services
