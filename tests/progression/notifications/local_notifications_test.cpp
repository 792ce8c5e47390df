// Registering a local notification: what the scheduler is handed, and when nothing is.
#include "progression/notifications/local_notifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/services/corrected_clock.h"
#include "platform/services/notification_scheduler.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

using namespace std::chrono_literals;
using Velmora::Preferences::PreferencesFactory;

// The game's name is set at the start because notifications take their fallback title and their
// icons from it. Tests pass clock and scheduler in with each call and read the outcome from the
// pending notifications, which are kept by their id.
class LocalNotificationsTest : public VelmoraTest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame([](GameManager& manager) { manager.GameName = "Tangram"; });
    }
    // Passes on what registration returns: the id when something was scheduled, -1 when nothing
    // was.
    int Register(Services::LocalTime fire, std::string_view body, int id = 6) {
        return LocalNotifications::RegisterNotification(tray, clock, id, fire, body);
    }
    [[nodiscard]] Services::LocalTime InAnHour() const { return clock.Now() + 1h; }

    // 10:00 in universal time with an offset of 60 minutes, so the local time is 11:00.
    Services::SettableCorrectedClock clock{
        std::chrono::sys_days{std::chrono::year{2018} / 3 / 7} + 10h, std::chrono::minutes(60)};
    Services::DesktopNotificationScheduler tray;
};

// Both the moment and the clock's present are local, 12:00 and 11:00, so the offset cancels out
// and one hour remains. The ticker keeps the whole body, and the large icon's name is built from
// the game's name in lower case.
TEST_F(LocalNotificationsTest, TheSchedulerGetsTheGamesIconSoundAndTheDelayFromNow) {
    ASSERT_EQ(Register(InAnHour(), "Your lives are full"), 6);
    ASSERT_TRUE(tray.Pending().contains(6));
    const Services::LocalNotification& n = tray.Pending().at(6);
    EXPECT_EQ(n.Delay, 1h) << "the zone does not move a local time";
    EXPECT_EQ(n.Ticker, "Your lives are full");
    EXPECT_EQ(n.SmallIcon, "Tangram");
    EXPECT_EQ(n.SmallIconColour, 0xFFFFFFFFU);
    EXPECT_EQ(n.LargeIcon, "anp_tangram");
    EXPECT_TRUE(n.Light && n.Sound && n.Vibrate && n.Inexact);
}

struct SplitCase {
    const char* name;
    const char* body;
    const char* title;
    const char* text;
};

class BodySplit : public LocalNotificationsTest, public ::testing::WithParamInterface<SplitCase> {};

// With no break the whole body is the text and the game's name the title. Otherwise the first
// piece is the title and the second the text, and further pieces are dropped. A leading break
// gives an empty title, which the game's name does not replace.
TEST_P(BodySplit, TitleAndTextComeFromTheLineBreaks) {
    ASSERT_EQ(Register(InAnHour(), GetParam().body), 6);
    EXPECT_EQ(tray.Pending().at(6).Title, GetParam().title);
    EXPECT_EQ(tray.Pending().at(6).Text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, BodySplit,
    ::testing::Values(SplitCase{"NoBreak", "Come back", "Tangram", "Come back"},
                      SplitCase{"LineFeed", "Prize\nTake it", "Prize", "Take it"},
                      // The carriage return and the line feed each separate: the text between
                      // them is empty.
                      SplitCase{"CarriageReturnLineFeed", "Prize\r\nTake it", "Prize", ""},
                      SplitCase{"ThreeLines", "A\nB\nC", "A", "B"},
                      SplitCase{"LeadingBreak", "\nText", "", "Text"},
                      SplitCase{"Empty", "", "Tangram", ""}),
    [](const auto& split) { return std::string(split.param.name); });

TEST_F(LocalNotificationsTest, APastMomentSchedulesNothing) {
    EXPECT_EQ(Register(clock.Now() - 1s, "Late"), -1);
    EXPECT_EQ(Register(clock.Now(), "Now"), 6) << "the moment itself has not passed";
    // Clears the notification that was accepted for the present moment, so the empty list at the
    // end shows that the late one left nothing behind.
    tray.CancelAll();
    EXPECT_EQ(Register(clock.Now() - 1s, "Late"), -1);
    EXPECT_TRUE(tray.Pending().empty());
}

TEST_F(LocalNotificationsTest, SwitchedOffNothingIsScheduledButCancellingStillWorks) {
    ASSERT_EQ(Register(InAnHour(), "Before", 2002), 2002);
    // Switching notifications off blocks new ones but leaves the pending one with id 2002 alone,
    // so one remains. Cancelling does not depend on the setting, and switching it on again lets
    // the same id be scheduled.
    PreferencesFactory::SetInt("NotificationsAllowed", 0);
    EXPECT_EQ(Register(InAnHour(), "After", 6), -1);
    EXPECT_EQ(tray.Pending().size(), 1U);
    LocalNotifications::CancelNotification(tray, 2002);
    EXPECT_TRUE(tray.Pending().empty());
    PreferencesFactory::SetInt("NotificationsAllowed", 1);
    EXPECT_EQ(Register(InAnHour(), "Again", 6), 6);
}

TEST_F(LocalNotificationsTest, ASilentNotificationHasNoSoundNorVibration) {
    // Takes a delay instead of a moment, and the last argument asks for silence.
    LocalNotifications::SendWithAppIcon(tray, 9, 5min, "Title", "Text", 0xFF0000FF, 20, true);
    // Refers to the scheduler's own entry, so it is read before everything is cancelled and not
    // afterwards.
    const Services::LocalNotification& n = tray.Pending().at(9);
    EXPECT_FALSE(n.Sound);
    EXPECT_FALSE(n.Vibrate);
    EXPECT_EQ(n.SmallIconColour, 0xFF0000FFU);
    LocalNotifications::CancelAllNotifications(tray);
    EXPECT_TRUE(tray.Pending().empty());
}

}  // namespace
