// The desktop's analytics and crash reports, one JSON line each in a file of the data folder.
#include "platform/services/event_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "tests/support/temporary_folder.h"

namespace {

using nlohmann::json;

class EventFileTest : public testing::Test {
protected:
    // Reads the file anew on each call. json::parse throws on a malformed line and so fails the
    // test, which makes a mere count of lines a check of their syntax too. The writer is still
    // alive at this point, so a report has to be in the file by the time its call returns.
    [[nodiscard]] std::vector<json> Lines() const {
        std::vector<json> lines;
        std::ifstream in(file.Path());
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    // The order of these members matters: the file lies in the folder and the analytics writes to
    // the file. Destruction runs backwards, so the folder goes last.
    TestSupport::TemporaryFolder data{"data"};
    Services::EventFile file{data.Path() / Services::EventFile::FileName};
    Services::FileAnalytics analytics{file};
};

TEST_F(EventFileTest, EachReportIsALineWithTimeServiceEventAndAttributes) {
    analytics.Event("Level.Unlock", {{"number", 3}, {"timesplayed", 12}});
    analytics.TextEvent("ChangeLanguage", {{"Language", "German"}});
    analytics.NumberEvent("LevelCompleted",
                          {{"score", 3}, {"Coins", 20}, {"time", 12.5}, {"level", 7}});
    analytics.ScreenView("Market", "Dialog");

    const std::vector<json> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // Universal time with exactly three digits of milliseconds and a closing Z, as in
    // 2018-03-07T10:00:00.000Z. regex_match wants the whole text to fit, so a zone offset or a
    // fourth digit fails.
    const std::regex universal(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (const json& line : lines) {
        EXPECT_TRUE(std::regex_match(line.at("time").get<std::string>(), universal)) << line;
        EXPECT_EQ(line.at("service"), "analytics");
    }
    EXPECT_EQ(lines[0].at("event"), "Level.Unlock");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(lines[0].at("attributes"), (json{{"number", 3}, {"timesplayed", 12}}));
    EXPECT_EQ(lines[1].at("attributes"), (json{{"Language", "German"}}));
    EXPECT_EQ(lines[2].at("event"), "LevelCompleted");
    EXPECT_EQ(lines[2].at("attributes").at("time"), 12.5);
    EXPECT_EQ(lines[2].at("attributes").at("level"), 7);
    // A screen view brings no event name of its own: it is filed under a fixed one, and its two
    // arguments become attributes.
    EXPECT_EQ(lines[3].at("event"), "ScreenView");
    EXPECT_EQ(lines[3].at("attributes"), (json{{"screen", "Market"}, {"kind", "Dialog"}}));
}

TEST_F(EventFileTest, ANewRunAppendsToTheLinesOfTheLastOne) {
    analytics.Event("First", {});
    // A second EventFile on the same path stands in for the next run; opening it must not cut off
    // the line already there.
    Services::EventFile again{file.Path()};
    Services::FileAnalytics(again).Event("Second", {});
    const std::vector<json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("event"), "First");
    EXPECT_EQ(lines[1].at("event"), "Second");
    EXPECT_EQ(lines[1].at("attributes"), json::object()) << "an object even when empty";
}

TEST_F(EventFileTest, TextsThatAreNoUtf8StillMakeAValidLine) {
    // The byte E7 starts a three-byte sequence in UTF-8 and "ai" does not continue it. The literal
    // is in two pieces because the "a" would otherwise be read as one more hex digit of the
    // escape.
    analytics.TextEvent("ChangeLanguage", {{"Language", "Fran\xE7" "ais"}});
    ASSERT_EQ(Lines().size(), 1u);
}

TEST_F(EventFileTest, ACrashReportGoesToTheLogAndToTheFileWithItsReason) {
    Engine::LogCapture log;
    Services::FileCrashReporter reporter{file};
    reporter.RecordCustomException("Lives StartCountdown", "no lives controller");
    EXPECT_EQ(log.CountContaining("Custom exception Lives StartCountdown: no lives controller"), 1);
    const std::vector<json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("service"), "crashes");
    EXPECT_EQ(lines[0].at("event"), "Lives StartCountdown");
    EXPECT_EQ(lines[0].at("attributes"), (json{{"reason", "no lives controller"}}));
}

TEST_F(EventFileTest, AFileThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
    Engine::LogCapture log;
    // Nobody creates the parent folder, so both events fail to be written; a count of one shows
    // that the second failure stays silent.
    Services::EventFile nowhere{data.Path() / "missing-folder" / "analytics.jsonl"};
    Services::FileAnalytics lost{nowhere};
    lost.Event("One", {});
    lost.Event("Two", {});
    EXPECT_EQ(log.CountContaining("cannot write"), 1);
}

}  // namespace
