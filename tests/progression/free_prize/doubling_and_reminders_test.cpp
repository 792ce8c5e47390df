// Doubling the prize with a rewarded video, and the reminders a prize schedules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/progression/free_prize/free_prize_fixture.h"

namespace FreePrizeTest {
namespace {

// Each test here begins with a prize that is already available. The base SetUp has to run first,
// because StartPrize creates its object in the world and the manager uses the clock, tray and
// video service registered there.
class Doubling : public FreePrizeTest {
protected:
    void SetUp() override {
        FreePrizeTest::SetUp();
        StartPrize();
        prize->MakePrizeAvailable();
    }
    [[nodiscard]] bool Loading() const {
        // The overlay starts inactive, so the search has to include inactive objects. The result
        // is dereferenced unchecked, which holds as long as the fixture creates "LoadingOverlay".
        return world->Find("LoadingOverlay", Engine::Inactive::Include)->ActiveSelf();
    }
    void PressDouble(DialogInstance& dialog) {
        // Invokes the click handlers directly, so a press gets through even when the button is
        // hidden. The test without a network depends on this.
        Part(dialog, "DoubleButton").GetComponent<Engine::Button>()->OnClick().Invoke();
    }
};

TEST_F(Doubling, AFinishedVideoDoublesThePrizeWithTheDaysCoins) {
    DialogInstance& dialog = Open();
    ASSERT_TRUE(Part(dialog, "DoubleButton").ActiveSelf());
    PressDouble(dialog);
    EXPECT_TRUE(Loading()) << "while the video is on its way";
    // End runs the stored callback before it returns. No frame passes afterwards, so the overlay,
    // the text and the button must all have changed inside that callback.
    ads.End(VideoAds::ShowResult::Finished);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(TextOf(dialog, "ph_Text"), "You won 1100 coins!");
    EXPECT_FALSE(Part(dialog, "DoubleButton").ActiveSelf());
    Close(dialog);
    // 1100 is twice the 550 that remain waiting when the video is skipped.
    EXPECT_EQ(Waiting(), 1100);
    // The order matters as well: the doubling is reported first, and the prize itself after it.
    ASSERT_EQ(analytics.events.size(), 2U);
    EXPECT_EQ(analytics.events[0].name, "ExtraCoins_DailyBonusDouble");
    EXPECT_EQ(analytics.events[1].name, "ExtraCoins_DailyBonus");
}

TEST_F(Doubling, ASkippedVideoOrNoneReadyPaysNothingMore) {
    DialogInstance& dialog = Open();
    PressDouble(dialog);
    ads.End(VideoAds::ShowResult::Skipped);
    EXPECT_FALSE(Loading());
    // The skipped video leaves the button usable. End has already emptied `playing`, so a value
    // found there after the second press could only come from a new Show.
    ads.ready = false;
    PressDouble(dialog);
    EXPECT_FALSE(Loading()) << "no video: the overlay goes again at once";
    EXPECT_FALSE(ads.playing);
    Close(dialog);
    EXPECT_EQ(Waiting(), 550);
}

TEST_F(Doubling, ABoostPrizeDoublesItsCount) {
    // SetUp has already started a manager with the default draw. It is destroyed, and a frame
    // passes, before a second one starts with ValueRange {95, 96}, a draw that gives a boost.
    world->Destroy(prize->Owner());
    Frames(1);
    StartPrize(DrawValue(95));
    prize->MakePrizeAvailable();
    DialogInstance& dialog = Open();
    PressDouble(dialog);
    ads.End(VideoAds::ShowResult::Finished);
    EXPECT_EQ(TextOf(dialog, "ph_Text"), "You won 2 × King Tut's Solution!");
    // Read after the video but before Close, so the difference of 2 shows that the boosts are
    // credited when the dialog is closed.
    const int before = PreferencesFactory::GetInt("boost-pyramid", 0);
    Close(dialog);
    EXPECT_EQ(PreferencesFactory::GetInt("boost-pyramid", 0), before + 2);
    EXPECT_EQ(Waiting(), 100) << "the day's coins doubled too";
}

TEST_F(Doubling, WithoutANetworkTheButtonIsHiddenAndALatePressSaysWhy) {
    // The reachability callback reads this flag at the moment it is called, so it must be off
    // before the dialog decides whether to show the button.
    online = false;
    DialogInstance& dialog = Open();
    EXPECT_FALSE(Part(dialog, "DoubleButton").ActiveSelf());
    PressDouble(dialog);
    Frames(30);
    std::vector<std::string> texts;
    // The explanation may appear outside the prize dialog, so the texts of the whole world are
    // collected.
    for (const Engine::Text* text : world->FindComponents<Engine::Text>())
        texts.push_back(text->GetText());
    EXPECT_THAT(texts,
                ::testing::Contains(
                    "You need an internet connection for this. Please connect and try again."));
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(ads.playing);
}

// Pending prize reminders as "id local-fire-time".
std::vector<std::string> Reminders(const Services::DesktopNotificationScheduler& tray,
                                   const Services::CorrectedClock& clock) {
    // Delay counts from the moment of scheduling, so adding it to Now gives the right time only
    // while the clock has not moved since. The order is that of Pending, and the test below
    // compares by position.
    std::vector<std::string> found;
    for (const auto& [id, notification] : tray.Pending())
        if (id > 2000)
            found.push_back(std::to_string(id) + " " +
                            Services::FormatDateText(clock.Now() + notification.Delay));
    return found;
}

TEST_F(FreePrizeTest, APrizeAtTenSchedulesItsRemindersInTheAfternoonsOfTheirDays) {
    // Left by earlier versions, and cancelled.
    for (int old : {1, 2, 2005, 2013, 2028}) tray.Schedule({old, 1h, "old", "reminder"});
    StartPrize();
    prize->MakePrizeAvailable();
    Take();
    const std::vector<std::string> reminders = Reminders(tray, clock);
    // Ids 2005, 2013 and 2028 would pass the filter in Reminders and make eight if they were not
    // cancelled. Ids 1 and 2 are filtered out there, so they are checked on the tray itself.
    ASSERT_EQ(reminders.size(), 5U) << ::testing::PrintToString(reminders);
    EXPECT_FALSE(tray.Pending().contains(1));
    EXPECT_FALSE(tray.Pending().contains(2));
    // The id is 2000 plus the days after 7 March: 2002 falls on the 9th, and 2031 on 7 April, 31
    // days later. The trailing 1 is the first digit of the hour.
    const char* expected[] = {"2002 03/09/2018 1", "2004 03/11/2018 1", "2008 03/15/2018 1",
                              "2011 03/18/2018 1", "2031 04/07/2018 1"};
    for (std::size_t i = 0; i < reminders.size(); ++i) {
        EXPECT_EQ(reminders[i].rfind(expected[i], 0), 0U) << reminders[i];
        // The last eight characters are the time as HH:MM:SS. With a fixed width, comparing the
        // text gives the same order as comparing the times.
        EXPECT_GE(reminders[i].substr(reminders[i].size() - 8), "12:59:59") << reminders[i];
        EXPECT_LE(reminders[i].substr(reminders[i].size() - 8), "15:59:58") << reminders[i];
    }
    const std::vector<std::string> texts{"🎁 Your daily prize is waiting for you!",
                                         "⭐ Your daily bonus is ready. Collect it now!",
                                         "🤔 Guess what? There's a free prize for you today.",
                                         "💰 Some free coins are waiting for you."};
    for (const auto& [id, notification] : tray.Pending()) {
        EXPECT_EQ(notification.Title, "Tangram");
        EXPECT_THAT(texts, ::testing::Contains(notification.Text));
    }
}

TEST_F(FreePrizeTest, TheRemindersAreScheduledAgainInANewLanguage) {
    StartPrize();
    // The prize was neither made available nor taken, so starting the manager and changing the
    // language must be enough to leave five reminders, with no English text among them.
    ChangeLanguage("German");
    const std::vector<std::string> german{
        "🎁 Dein Tagespreis wartet auf dich!", "⭐ Dein Tagesbonus ist bereit. Hol ihn dir!",
        "🤔 Rate mal! Heute gibt es einen Gratispreis für dich.",
        "💰 Ein paar Gratismünzen warten auf dich."};
    ASSERT_EQ(Reminders(tray, clock).size(), 5U);
    for (const auto& [id, notification] : tray.Pending())
        EXPECT_THAT(german, ::testing::Contains(notification.Text)) << id;
}

TEST_F(FreePrizeTest, SwitchedOffNotificationsScheduleNoReminders) {
    // Set before the manager starts, because starting can already schedule reminders. The final
    // check covers the whole tray, not just ids above 2000.
    PreferencesFactory::SetInt("NotificationsAllowed", 0);
    StartPrize();
    prize->MakePrizeAvailable();
    Take();
    EXPECT_TRUE(tray.Pending().empty());
}

}  // namespace
}  // namespace FreePrizeTest
