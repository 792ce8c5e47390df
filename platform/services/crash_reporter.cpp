/*
 * Writes custom exceptions to the engine log as errors, the name before the reason.
 */
#include "platform/services/crash_reporter.h"

#include "platform/engine/log.h"

namespace Services {

void DesktopCrashReporter::RecordCustomException(std::string_view name, std::string_view reason) {
    Engine::Log().error("Custom exception {}: {}", name, reason);
}

}  // namespace Services
