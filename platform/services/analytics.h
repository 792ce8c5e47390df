#pragma once
// Where the game reports how it is used: named events with their counts, and the screens a
// player sees. The program installs the analytics in ProgramServices; development builds and
// tests install none, and then nothing is reported.
#include <map>
#include <string>
#include <string_view>

namespace Services {

class Analytics {
public:
    virtual ~Analytics() = default;

    // An event with its values, e.g. "Level.Unlock" with {"number", 3}.
    virtual void Event(std::string_view name, const std::map<std::string, int>& values) = 0;
    // An event with texts, e.g. "ChangeLanguage" with {"Language", "German"}.
    virtual void TextEvent(std::string_view name,
                           const std::map<std::string, std::string>& texts) = 0;
    // An event with fractional values, e.g. "LevelCompleted" with {"time", 12.5}.
    virtual void NumberEvent(std::string_view name,
                             const std::map<std::string, double>& numbers) = 0;
    // A screen the player sees and its kind, e.g. "NoMoreLives" shown as a "Dialog".
    virtual void ScreenView(std::string_view screen, std::string_view kind) = 0;

protected:
    Analytics() = default;
    Analytics(const Analytics&) = default;
    Analytics& operator=(const Analytics&) = default;
};

// Reports nothing.
class NoAnalytics final : public Analytics {
public:
    void Event(std::string_view /*name*/, const std::map<std::string, int>& /*values*/) override {}
    void TextEvent(std::string_view /*name*/,
                   const std::map<std::string, std::string>& /*texts*/) override {}
    void NumberEvent(std::string_view /*name*/,
                     const std::map<std::string, double>& /*numbers*/) override {}
    void ScreenView(std::string_view /*screen*/, std::string_view /*kind*/) override {}
};

}  // namespace Services
