// The countdown to the next life, its header object, and a countdown started without a lives
// controller.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/text.h"
#include "platform/services/crash_reporter.h"
#include "platform/services/program_services.h"
#include "tests/progression/lives/lives_fixture.h"

namespace LivesTest {
namespace {

// How long ago the life was lost, and the text expected about a second after the controller
// starts.
struct CountdownCase {
    std::chrono::seconds ago;
    std::string text;
};

class CountdownText : public LivesTest, public testing::WithParamInterface<CountdownCase> {};

// The text is first written a little over a second after the controller started.
TEST_P(CountdownText, ShowsTheMinutesAndSecondsToTheNextLife) {
    // The loss is stored before the controller starts, so that the controller picks it up from the
    // preferences. With a loss 10:30 ago, 19:30 of the thirty minutes is left, and the second that
    // passes before the first text makes it 19:29.
    LostLivesAgo(2, GetParam().ago);
    const LifesController& controller = StartController();
    Run(0.5);
    EXPECT_EQ(controller.CountdownText(), "");
    Run(0.55);
    EXPECT_EQ(controller.CountdownText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, CountdownText,
                         testing::Values(CountdownCase{0s, "Next life in 29:59"},
                                         CountdownCase{29min, "Next life in 00:59"},
                                         CountdownCase{10min + 30s, "Next life in 19:29"}));

TEST_F(LivesTest, ALifeLostJustNowCountsDownFromThirtyMinutes) {
    const LifesController& controller = StartController();
    Run(0.1);
    // The life is lost while the controller is already running, so the countdown has to begin from
    // the change itself and not from a stored date.
    Player().SetLives(2);
    Run(1.1);
    // Two neighbouring seconds are accepted because the frame on which the text is refreshed need
    // not line up with the loss. Two seconds later both bounds have moved down by two.
    EXPECT_THAT(controller.CountdownText(),
                testing::AnyOf("Next life in 29:59", "Next life in 29:58"));
    Run(2.0);
    EXPECT_THAT(controller.CountdownText(),
                testing::AnyOf("Next life in 29:57", "Next life in 29:56"));
}

class HeaderTest : public LivesTest {
protected:
    // Both headers as the level selection lays them out.
    void BuildHeaders() {
        for (const char* orientation : {"Portrait", "Landscape"}) {
            Engine::GameObject& heart =
                world->CreateObject("Heart", &world->CreateObject(orientation));
            world->CreateObject("Countdown", &heart).AddComponent<Engine::Text>();
        }
    }
    // Dereferences the lookups unchecked, so BuildHeaders must have run and the header must still
    // exist.
    [[nodiscard]] Engine::GameObject& Countdown(const char* orientation) const {
        return *world->Find(orientation)->FindInChildren("Countdown");
    }
};

TEST_F(HeaderTest, TheCountdownOfTheCurrentOrientationShowsTheText) {
    BuildHeaders();
    // 1280 by 720 is wider than high, which makes Landscape the current orientation. The size is
    // set before StartLifesCountdown, which picks the header object when it is called.
    world->GetScreen().Resize(1280, 720);
    LostLivesAgo(2, 29min);
    LifesController& controller = StartController();
    controller.StartLifesCountdown();
    EXPECT_EQ(controller.lifesCountdown.Get(), &Countdown("Landscape"));
    Run(1.1);
    EXPECT_EQ(Countdown("Landscape").GetComponent<Engine::Text>()->GetText(), "Next life in 00:59");
    EXPECT_EQ(Countdown("Portrait").GetComponent<Engine::Text>()->GetText(), "");

    // The life was lost 29 minutes before the start, so one more minute completes the thirty. The
    // count goes from 2 to the full 3, and the countdown object is switched off.
    Away(1min);
    Run(1.1);
    EXPECT_FALSE(Countdown("Landscape").ActiveSelf());
}

TEST_F(HeaderTest, AMissingHeaderLeavesTheCountdownAsItWas) {
    LifesController& controller = StartController();
    controller.StartLifesCountdown();
    // With no header in the scene there is nothing to pick, and the reference stays empty.
    EXPECT_FALSE(controller.lifesCountdown);
    BuildHeaders();
    // Picks the Portrait countdown while both headers exist. After Landscape is destroyed and the
    // screen turned, the next call finds no match and must keep this one.
    controller.StartLifesCountdown();
    world->Destroy(*world->Find("Landscape"));
    // Lets the destruction take effect before the next lookup.
    Frames(1);
    world->GetScreen().Resize(1280, 720);
    controller.StartLifesCountdown();
    EXPECT_EQ(controller.lifesCountdown.Get(), &Countdown("Portrait"));
}

class RecordingReporter final : public Services::CrashReporter {
public:
    void RecordCustomException(std::string_view name, std::string_view reason) override {
        // Joins name and reason into one string, so a test can compare a whole report at once.
        recorded.push_back(std::string(name) + ": " + std::string(reason));
    }
    std::vector<std::string> recorded;
};

class CrashReportTest : public LivesTest {
protected:
    // The base set-up starts the game first; the reporter is then in place before any test body
    // runs.
    void SetUp() override {
        LivesTest::SetUp();
        world->Service<ProgramServices>().UseCrashReporter(&reporter);
    }
    RecordingReporter reporter;
};

TEST_F(CrashReportTest, ACountdownWithoutALivesControllerIsReportedAndPlayGoesOn) {
    Player().SetLives(1);
    LifesController::StartCountdownOnScene(*world);
    EXPECT_EQ(reporter.recorded,
              (std::vector<std::string>{"Lives StartCountdown: no lives controller in the scene"}));
    EXPECT_EQ(Player().Lives(), 1);
    EXPECT_EQ(StoredDate(), "<none>");
}

TEST_F(CrashReportTest, ACountdownOnTheScenesControllerStartsIt) {
    StartController();
    Player().SetLives(1);
    LifesController::StartCountdownOnScene(*world);
    EXPECT_TRUE(reporter.recorded.empty());
    // No frame has run, so the clock still stands at StartTime and the stored text can be compared
    // exactly. The call itself must write the date, without waiting for an update.
    EXPECT_EQ(StoredDate(), Services::FormatDateText(StartTime()));
}

}  // namespace
}  // namespace LivesTest
