/*
 * Checks that custom exceptions reach the reporter that is set, and the log when none is. The
 * current reporter is shared by the whole process, so a test that sets its own must remove it
 * before that object goes out of scope.
 */
#include "platform/services/crash_reporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace Services {
namespace {

class RecordingReporter final : public CrashReporter {
public:
    void RecordCustomException(std::string_view name, std::string_view reason) override {
        // The views are copied into a string, since their text need not outlive the call.
        recorded.push_back(std::string(name) + "|" + std::string(reason));
    }
    std::vector<std::string> recorded;
};

TEST(CrashReporter, TheDesktopOneLogsTheExceptionAsAnError) {
    Engine::LogCapture log;
    CurrentCrashReporter().RecordCustomException("Lives StartCountdown", "no lives controller");
    EXPECT_EQ(log.CountContaining("Custom exception Lives StartCountdown: no lives controller"), 1);
}

TEST(CrashReporter, ASetReporterReceivesReportsUntilItIsRemoved) {
    RecordingReporter reporter;
    SetCrashReporter(&reporter);
    CurrentCrashReporter().RecordCustomException("A", "first");
    // Passing null brings the logging reporter back, so the second report appears in the log and
    // not in the recorded list.
    SetCrashReporter(nullptr);
    Engine::LogCapture log;
    CurrentCrashReporter().RecordCustomException("B", "second");
    EXPECT_EQ(reporter.recorded, (std::vector<std::string>{"A|first"}));
    EXPECT_TRUE(log.Contains("Custom exception B: second"));
}

}  // namespace
}  // namespace Services
