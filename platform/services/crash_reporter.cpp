#include "platform/services/crash_reporter.h"

#include "platform/engine/log.h"

namespace Services {

namespace {

CrashReporter* current = nullptr;

}  // namespace

void DesktopCrashReporter::RecordCustomException(std::string_view name, std::string_view reason) {
    Engine::Log().error("Custom exception {}: {}", name, reason);
}

CrashReporter& CurrentCrashReporter() {
    static DesktopCrashReporter desktop;
    return current != nullptr ? *current : desktop;
}

void SetCrashReporter(CrashReporter* reporter) {
    current = reporter;
}

}  // namespace Services
