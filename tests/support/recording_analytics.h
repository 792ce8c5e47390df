/*
 * Keeps the analytics calls it receives in memory, in call order. Integer and text events share
 * one list, so their order relative to each other survives, and the map that a call does not use
 * stays empty. Events with fractional numbers and screen views go to lists of their own, so the
 * order between lists is not recorded. Nothing here clears the lists.
 */
#pragma once
// Analytics that keep what the game reports, for the tests to look at.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/analytics.h"

namespace TestSupport {

class RecordingAnalytics final : public Services::Analytics {
public:
    struct Reported {
        std::string name;
        std::map<std::string, int> values;
        std::map<std::string, std::string> texts;
        friend bool operator==(const Reported&, const Reported&) = default;
    };

    void Event(std::string_view name, const std::map<std::string, int>& values) override {
        // The name is copied, since a string_view need not outlive the call.
        events.push_back({std::string(name), values, {}});
    }
    void TextEvent(std::string_view name,
                   const std::map<std::string, std::string>& texts) override {
        events.push_back({std::string(name), {}, texts});
    }
    void NumberEvent(std::string_view name, const std::map<std::string, double>& numbers) override {
        numberEvents.push_back({std::string(name), numbers});
    }
    // As "screen/kind".
    void ScreenView(std::string_view screen, std::string_view kind) override {
        screenViews.push_back(std::string(screen) + "/" + std::string(kind));
    }

    struct ReportedNumbers {
        std::string name;
        std::map<std::string, double> numbers;
        friend bool operator==(const ReportedNumbers&, const ReportedNumbers&) = default;
    };

    std::vector<Reported> events;
    std::vector<ReportedNumbers> numberEvents;
    std::vector<std::string> screenViews;
};

}  // namespace TestSupport
