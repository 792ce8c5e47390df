#pragma once
// Where unexpected states of the game go so that they are seen after release: a crash-report
// service records them as custom exceptions. The desktop one writes them to the engine log.
// The game reaches the reporter through ProgramServices.
#include <string_view>

namespace Services {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void RecordCustomException(std::string_view name, std::string_view reason) = 0;

protected:
    CrashReporter() = default;
    CrashReporter(const CrashReporter&) = default;
    CrashReporter& operator=(const CrashReporter&) = default;
};

class DesktopCrashReporter final : public CrashReporter {
public:
    void RecordCustomException(std::string_view name, std::string_view reason) override;
};

}  // namespace Services
