// The lives-full notification: scheduled while lives are missing, for the moment they will all
// be back, and cancelled once they are.
#include <gtest/gtest.h>

#include "tests/progression/lives/lives_fixture.h"

namespace LivesTest {
namespace {

// The id under which the tray keeps the pending notification.
constexpr int kLivesFull = LifesController::NotificationPlayerLivesFull;

TEST_F(LivesTest, ALostLifeSchedulesTheNotificationForWhenAllAreBack) {
    StartController();
    Run(0.1);
    EXPECT_TRUE(tray.Pending().empty());
    Player().SetLives(1);
    Run(0.1);
    ASSERT_TRUE(tray.Pending().contains(kLivesFull));
    const Services::LocalNotification& scheduled = tray.Pending().at(kLivesFull);
    EXPECT_EQ(scheduled.Title, "Tangram");
    EXPECT_EQ(scheduled.Text, "Your lives are full");
    // Two of three lives are missing at thirty minutes each, which gives 3600 seconds; the
    // tolerance covers the few frames that have run.
    EXPECT_NEAR(std::chrono::duration<double>(scheduled.Delay).count(), 3600.0, 1.0);
}

TEST_F(LivesTest, AtStartTheNotificationCountsFromTheStoredMoment) {
    LostLivesAgo(1, 20min);
    StartController();
    Run(0.1);
    ASSERT_TRUE(tray.Pending().contains(kLivesFull));
    // Two missing lives take 60 minutes, and 20 of them passed before the start, which leaves 40.
    EXPECT_NEAR(std::chrono::duration<double>(tray.Pending().at(kLivesFull).Delay).count(),
                40 * 60.0, 1.0);
}

TEST_F(LivesTest, TheNotificationIsCancelledWhenTheLivesAreFull) {
    LostLivesAgo(2, 29min);
    StartController();
    Run(0.1);
    ASSERT_TRUE(tray.Pending().contains(kLivesFull));
    // 29 minutes plus 1:01 is just past the thirty, so the single missing life is due. The run
    // that follows lasts over a second to give the controller time to notice.
    Away(1min + 1s);
    Run(1.1);
    EXPECT_FALSE(tray.Pending().contains(kLivesFull));
}

TEST_F(LivesTest, LivesBoughtBackToTheMaximumCancelTheNotification) {
    LostLivesAgo(2, 5min);
    StartController();
    Run(0.1);
    // Only 5 minutes have passed, so the lives are full through this call and not through waiting.
    Player().SetLives(3);
    Run(0.1);
    EXPECT_TRUE(tray.Pending().empty());
}

TEST_F(LivesTest, NothingIsScheduledWhenNotificationsAreSwitchedOff) {
    // Set before the controller starts, because the test covers both moments that could schedule:
    // the start with lives missing and the later loss down to 0.
    PreferencesFactory::SetInt("NotificationsAllowed", 0);
    LostLivesAgo(1, 5min);
    StartController();
    Run(0.1);
    Player().SetLives(0);
    Run(0.1);
    EXPECT_TRUE(tray.Pending().empty());
}

TEST_F(LivesTest, ALivesNotificationDateOfTodayHoldsItBack) {
    // Stored from the local time of the test clock, so it falls on the day the controller sees as
    // today.
    PreferencesFactory::SetString("LivesNotificationDate", Services::FormatDateText(clock.Now()));
    LostLivesAgo(1, 5min);
    StartController();
    Run(0.1);
    EXPECT_TRUE(tray.Pending().empty());
}

TEST_F(LivesTest, ALivesNotificationDateOfYesterdayAllowsIt) {
    // The day alone differs from the test before, which shows that an old date does not block for
    // good.
    PreferencesFactory::SetString("LivesNotificationDate",
                                  Services::FormatDateText(clock.Now() - 24h));
    LostLivesAgo(1, 5min);
    StartController();
    Run(0.1);
    EXPECT_TRUE(tray.Pending().contains(kLivesFull));
}

}  // namespace
}  // namespace LivesTest
