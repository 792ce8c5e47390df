// Lives coming back over time: whole periods at once, up to the maximum, from a stored moment.
#include <gtest/gtest.h>

#include <string>

#include "tests/progression/lives/lives_fixture.h"

namespace LivesTest {
namespace {

// One absence: the lives left when it began, how long ago that was, and the lives expected on
// return. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct AbsenceCase {
    const char* name;
    int lives;
    std::chrono::seconds ago;
    int livesAfter;
};

class RefillAfterAbsence : public LivesTest, public testing::WithParamInterface<AbsenceCase> {};

// A period is 30 minutes and the maximum is 3 lives. With 0 lives, 95 minutes hold three whole
// periods and give 3; with 1 life, 10 hours hold twenty and still stop at 3. The new number has to
// reach the preferences as well as the player.
TEST_P(RefillAfterAbsence, AddsEveryWholePeriodAtOnceUpToTheMaximum) {
    LostLivesAgo(GetParam().lives, GetParam().ago);
    StartController();
    Run(0.1);
    EXPECT_EQ(Player().Lives(), GetParam().livesAfter);
    EXPECT_EQ(StoredInt("P0.Lives"), GetParam().livesAfter);
}

INSTANTIATE_TEST_SUITE_P(Lives, RefillAfterAbsence,
                         testing::Values(AbsenceCase{"NotYetAPeriod", 2, 29min, 2},
                                         // The period must be passed, not only reached.
                                         AbsenceCase{"ExactlyOnePeriod", 2, 30min, 2},
                                         AbsenceCase{"JustOverAPeriod", 2, 30min + 1s, 3},
                                         AbsenceCase{"ThreePeriods", 0, 95min, 3},
                                         AbsenceCase{"OneAndAHalfPeriods", 0, 45min, 1},
                                         AbsenceCase{"ManyHoursCappedAtTheMaximum", 1, 10h, 3},
                                         AbsenceCase{"TwoPeriodsFromOne", 1, 61min, 3}),
                         [](const testing::TestParamInfo<AbsenceCase>& param) {
                             return param.param.name;
                         });

// After 45 minutes one life is added and the other 15 minutes are lost, because the stored date
// moves to now and not to the end of the period. Were they kept, 15 and 29 minutes would already
// make a second life at the first check.
TEST_F(LivesTest, MinutesBeyondTheLastWholePeriodAreDropped) {
    LostLivesAgo(0, 45min);
    StartController();
    Run(0.1);
    ASSERT_EQ(Player().Lives(), 1);
    EXPECT_EQ(StoredDate(), Services::FormatDateText(clock.UtcNow()));
    Away(29min);
    Run(1.1);
    EXPECT_EQ(Player().Lives(), 1);
    Away(1min);
    Run(1.1);
    EXPECT_EQ(Player().Lives(), 2);
}

// 29 minutes are not enough, so the countdown runs. Another minute and a second pass the period,
// and the third life is the maximum: the date then goes from both the preferences and the
// controller.
TEST_F(LivesTest, FullLivesDeleteTheStoredDateAndHideTheCountdown) {
    LostLivesAgo(2, 29min);
    LifesController& controller = StartController();
    Run(0.1);
    EXPECT_TRUE(controller.IsCountdownShown());
    Away(1min + 1s);
    Run(1.1);
    EXPECT_EQ(Player().Lives(), 3);
    EXPECT_EQ(StoredDate(), "<none>");
    EXPECT_FALSE(controller.LifesDateOfLoose());
    EXPECT_FALSE(controller.IsCountdownShown());
}

TEST_F(LivesTest, ALostLifeStoresTheMomentItWasLost) {
    const LifesController& controller = StartController();
    Run(0.5);
    EXPECT_EQ(StoredDate(), "<none>");
    Player().SetLives(2);
    // A single frame is enough for the controller to notice the loss. Its own date equals the
    // clock exactly, while the stored one is compared as text.
    Run(1.0 / 60.0);
    EXPECT_EQ(StoredDate(), Services::FormatDateText(clock.UtcNow()));
    EXPECT_EQ(controller.LifesDateOfLoose(), clock.UtcNow());
}

// The date belongs to the life already being waited for. If a second loss replaced it, the 20
// minutes already waited would be lost.
TEST_F(LivesTest, ACountdownRunningMeanwhileDoesNotRestartTheCount) {
    LostLivesAgo(1, 20min);
    StartController();
    Run(0.1);
    const std::string since = StoredDate();
    Player().SetLives(0);
    Run(1.1);
    EXPECT_EQ(StoredDate(), since);
}

TEST_F(LivesTest, AMissingOrUnreadableDateCountsFromNowAndIsStored) {
    Player().SetLives(1);
    // Text that can't be read as a date is replaced by the moment of the start, so the player gets
    // no life for an unknown absence but waits one normal period from there.
    PreferencesFactory::SetString("Lifes.DateOfLoose", "yesterday");
    StartController();
    Run(0.1);
    EXPECT_EQ(StoredDate(), Services::FormatDateText(StartTime()));
    Away(31min);
    Run(1.1);
    EXPECT_EQ(Player().Lives(), 2);
}

TEST_F(LivesTest, LivesAboveTheMaximumNeedNoCountdown) {
    Player().SetLives(5);
    const LifesController& controller = StartController();
    Run(0.5);
    // Going from 5 to 4 is a loss, yet it stays above the maximum of 3. Being below the maximum is
    // what starts the count, so no date is stored and no notification is scheduled.
    Player().SetLives(4);
    Run(1.5);
    EXPECT_EQ(Player().Lives(), 4);
    EXPECT_EQ(StoredDate(), "<none>");
    EXPECT_FALSE(controller.IsCountdownShown());
    EXPECT_TRUE(tray.Pending().empty());
}

TEST_F(LivesTest, ReloadCountsFromTheReplacedPreferences) {
    LifesController& controller = StartController();
    Run(0.1);
    // Changes the preferences under a controller that already runs with full lives. Reload has to
    // take up the replaced values, and the 95 minutes then fill all three lives, which deletes the
    // date again.
    LostLivesAgo(0, 95min);
    controller.Reload();
    Run(0.1);
    EXPECT_EQ(Player().Lives(), 3);
    EXPECT_EQ(StoredDate(), "<none>");
}

}  // namespace
}  // namespace LivesTest
