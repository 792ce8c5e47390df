/*
 * Turns every report, whatever the type of its attributes, into one JSON line through
 * EventFile::Append. The analytics methods convert their maps or build the attributes in place;
 * the crash reporter writes to the log first and then to the file. Both services hold a reference
 * to an EventFile, which must outlive them, and its failed flag is shared by all that report
 * through it.
 */
#include "platform/services/event_file.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>

#include "platform/engine/log.h"

namespace Services {

namespace {

// To the millisecond; this fmt prints whole seconds only, so the rest is added by hand.
std::string UniversalNow() {
    const auto now =
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // Both floors round down, so the rest is 0 to 999: 42 ms past second 5 gives "05.042Z".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    return fmt::format("{:%FT%T}.{:03}Z", seconds, (now - seconds).count());
}

template <class Map>
nlohmann::json ToObject(const Map& values) {
    // Starts as an object, since a default json value is null and an empty map would be written as
    // null instead of {}.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

}  // namespace

void EventFile::Append(std::string_view service, std::string_view event,
                       nlohmann::json attributes) {
    const nlohmann::json line{{"time", UniversalNow()},
                              {"service", service},
                              {"event", event},
                              {"attributes", std::move(attributes)}};
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    // Invalid UTF-8 is replaced, where the default handler would throw. Indent -1 keeps the object
    // on one line, and newlines inside texts are escaped.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Closed before the check, because buffered text may fail only when it is flushed.
    out.close();
    if (out.fail() && !failed_) {
        failed_ = true;
        Engine::Log().warn("analytics: cannot write to {}", path_.string());
    }
}

void FileAnalytics::Event(std::string_view name, const std::map<std::string, int>& values) {
    file_.Append(ServiceName, name, ToObject(values));
}

void FileAnalytics::TextEvent(std::string_view name,
                              const std::map<std::string, std::string>& texts) {
    file_.Append(ServiceName, name, ToObject(texts));
}

void FileAnalytics::NumberEvent(std::string_view name,
                                const std::map<std::string, double>& numbers) {
    file_.Append(ServiceName, name, ToObject(numbers));
}

void FileAnalytics::ScreenView(std::string_view screen, std::string_view kind) {
    file_.Append(ServiceName, "ScreenView", {{"screen", screen}, {"kind", kind}});
}

void FileCrashReporter::RecordCustomException(std::string_view name, std::string_view reason) {
    log_.RecordCustomException(name, reason);
    file_.Append(ServiceName, name, {{"reason", reason}});
}

}  // namespace Services
