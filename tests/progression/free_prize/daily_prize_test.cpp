// The daily prize: the draw, the days in a row with their coins, when the next prize comes, and
// what taking it stores.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/progression/free_prize/free_prize_fixture.h"

namespace FreePrizeTest {
namespace {

TEST_F(FreePrizeTest, TheFirstPrizeEverIsDayOneWithItsFiftyCoins) {
    StartPrize();
    // A new manager starts with a countdown, so the prize is made available by hand instead of
    // waiting for the end of the day.
    prize->MakePrizeAvailable();
    DialogInstance& dialog = Open();
    EXPECT_EQ(Today(dialog), 1);
    EXPECT_FALSE(Part(dialog, "Day1").FindChild("DayNumber")->ActiveSelf());
    EXPECT_TRUE(Part(dialog, "Day2").FindChild("DayNumber")->ActiveSelf());
    EXPECT_FALSE(Part(dialog, "Day1").FindChild("Image")->ActiveSelf()) << "nothing collected yet";
    EXPECT_EQ(Part(dialog, "Day7").FindChild("Text")->GetComponent<Engine::Text>()->GetText(),
              "500");
    EXPECT_EQ(TextOf(dialog, "ph_Text"), "You won 500 coins!") << "the drawn prize only";
    // The drawn 500 and the 50 of day one are added up as soon as the dialog is open, while its
    // text names the drawn 500 alone.
    EXPECT_EQ(prize->Coins, 550);
    Close(dialog);
    // Closing the dialog is what stores the coins, the length of the row and the time of taking.
    EXPECT_EQ(Waiting(), 550);
    EXPECT_EQ(PreferencesFactory::GetInt("FreePrizeTakeDaysInRow", 0), 1);
    EXPECT_EQ(PreferencesFactory::GetString("DateLastFreePrizeTake"), "03/07/2018 10:00:00");
    EXPECT_FALSE(prize->IsShowingFreePrizeDialog);
    EXPECT_EQ(analytics.screenViews, (std::vector<std::string>{"FreePrize/Dialog"}));
}

TEST_F(FreePrizeTest, AWeekInARowPaysItsBonusesAndTheEighthDayCountsAsTheSecond) {
    StartPrize();
    // After day seven the row goes back to day two, not day one, so the eighth day pays 100 and
    // not 50.
    const int expectedDay[] = {1, 2, 3, 4, 5, 6, 7, 2};
    const int bonus[] = {50, 100, 150, 200, 250, 300, 500, 100};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("day " + std::to_string(i + 1));
        clock.Set(On(7 + i, 10h));
        // The first day is exempt because its prize is made available by hand below; from then on
        // the passing of the day must do it.
        ASSERT_TRUE(prize->IsPrizeAvailable() || i == 0);
        if (i == 0) prize->MakePrizeAvailable();
        // Coins add up under this key, so it is cleared to leave this day's alone: 550 on day one,
        // 1000 on day seven, 600 on day eight.
        PreferencesFactory::DeleteKey("DailyLoginBonusCoins");
        DialogInstance& dialog = Open();
        EXPECT_EQ(Today(dialog), expectedDay[i]);
        // On the eighth day this looks at day one only, as the row then stands at two.
        for (int day = 1; day < expectedDay[i]; ++day)
            EXPECT_TRUE(Part(dialog, "Day" + std::to_string(day)).FindChild("Image")->ActiveSelf())
                << "day " << day << " shows as collected";
        Close(dialog);
        EXPECT_EQ(Waiting(), 500 + bonus[i]);
    }
}

TEST_F(FreePrizeTest, AMissedDayStartsTheRowAgain) {
    StartPrize();
    prize->MakePrizeAvailable();
    Take();
    // Only 23 hours after the first prize, yet it counts as the next day: the row goes by calendar
    // days, not by 24 hours.
    clock.Set(On(8, 9h));
    Take();
    EXPECT_EQ(PreferencesFactory::GetInt("FreePrizeTakeDaysInRow", 0), 2);
    // Nothing was taken on the 9th, so the prize of the 10th is day one again with 500 + 50 coins.
    clock.Set(On(10, 9h));
    PreferencesFactory::DeleteKey("DailyLoginBonusCoins");
    DialogInstance& dialog = Open();
    EXPECT_EQ(Today(dialog), 1);
    Close(dialog);
    EXPECT_EQ(Waiting(), 550);
}

TEST_F(FreePrizeTest, ADialogGoneWithoutBeingClosedCountsTheDayOnceAndOpensAgain) {
    StartPrize([](CustomFreePrizeManager& manager) { manager.SaveAcrossRestarts = true; });
    prize->MakePrizeAvailable();
    Take();
    clock.Set(On(8, 9h));
    // Destroying the dialog skips everything that closing does, so the prize is still open to be
    // taken.
    world->Destroy(Open().Owner());
    Frames(1);
    DialogInstance& second = Open();
    EXPECT_EQ(Today(second), 2) << "the same manager opens it again";
    // The game quits with the dialog open, and starts again the same day.
    world->Destroy(second.Owner());
    // The manager goes as well, so the one started next has just the stored values to go by. It
    // must arrive at day two again, neither counting the day twice nor starting over.
    world->Destroy(prize->Owner());
    Frames(1);
    StartPrize([](CustomFreePrizeManager& manager) { manager.SaveAcrossRestarts = true; });
    DialogInstance& again = Open();
    EXPECT_EQ(Today(again), 2);
    Close(again);
    EXPECT_EQ(PreferencesFactory::GetInt("FreePrizeTakeDaysInRow", 0), 2);
}

TEST_F(FreePrizeTest, APrizeTakenInTheEveningMakesTheNextOneAvailableAtTheEndOfTheDay) {
    clock.Set(On(7, 20h));
    StartPrize();
    prize->MakePrizeAvailable();
    Take();
    // The next prize is tied to the end of the local day, here four hours away, and not to a full
    // day after the last one.
    EXPECT_EQ(LocalText(prize->NextFreePrizeAvailable), "03/07/2018 23:59:59");
    EXPECT_EQ(LocalText(prize->NextCountdownStart), "03/07/2018 20:00:00") << "no delay";
    EXPECT_TRUE(prize->IsCountingDown());
    clock.Set(On(7, 23h + 59min + 58s));
    EXPECT_FALSE(prize->IsPrizeAvailable());
    // The last second itself already counts: at 23:59:58 the prize is still closed, at 23:59:59 it
    // is available and the countdown is over.
    clock.Set(On(7, 23h + 59min + 59s));
    EXPECT_TRUE(prize->IsPrizeAvailable());
    EXPECT_FALSE(prize->IsCountingDown());
}

TEST_F(FreePrizeTest, ADelayHoldsTheCountdownBackAndTheDayEndMovesWithIt) {
    StartPrize([](CustomFreePrizeManager& manager) {
        // Equal ends turn the random range into a fixed delay of 600 seconds.
        manager.DelayRangeToNextCountdown = {600, 600};
    });
    // Ten minutes are added to both times: 10:00:00 becomes 10:10:00, and 23:59:59 becomes
    // 00:09:59 on the next day. Until 10:10 the manager is in neither state, not counting down and
    // with no prize to take.
    EXPECT_EQ(LocalText(prize->NextCountdownStart), "03/07/2018 10:10:00");
    EXPECT_EQ(LocalText(prize->NextFreePrizeAvailable), "03/08/2018 00:09:59");
    EXPECT_FALSE(prize->IsCountingDown());
    EXPECT_FALSE(prize->IsPrizeAvailable());
}

// A null boost marks a draw that pays coins; with a boost the coins must be 0.
struct DrawCase {
    int value;
    int coins;
    const char* boost;
};

class PrizeDraw : public FreePrizeTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PrizeDraw, TheDrawValueDecidesThePrize) {
    StartPrize(DrawValue(GetParam().value));
    EXPECT_EQ(prize->CurrentPrizeAmount, GetParam().value);
    EXPECT_EQ(prize->Coins, GetParam().coins);
    if (GetParam().boost == nullptr) {
        EXPECT_FALSE(prize->Boost.has_value());
    } else {
        ASSERT_TRUE(prize->Boost.has_value());
        EXPECT_EQ(prize->Boost->first, GetParam().boost);
    }
}

// The pairs 40 and 41 sit on either side of a limit: 40 still pays 500 and 41 pays 1000, as does
// 60. From 91 on the cases give the pyramid, even at 150. A value between those two groups is
// drawn in the next test.
INSTANTIATE_TEST_SUITE_P(Values, PrizeDraw,
                         ::testing::Values(DrawCase{0, 500, nullptr}, DrawCase{40, 500, nullptr},
                                           DrawCase{41, 1000, nullptr}, DrawCase{60, 1000, nullptr},
                                           DrawCase{91, 0, "pyramid"},
                                           DrawCase{150, 0, "pyramid"}));

TEST_F(FreePrizeTest, TheBoostDrawsAreTheTimeMachinesTheScarabAndRa) {
    std::map<std::string, int> counts;
    // The value 75 stands for a second draw among three boosts, so one value can give different
    // prizes.
    StartPrize(DrawValue(75));
    for (int i = 0; i < 60; ++i) {
        // Starting a countdown also draws the next prize, which makes sixty draws possible without
        // opening a dialog.
        prize->StartNewCountdown();
        ASSERT_TRUE(prize->Boost.has_value());
        // Keeps the amount won of each boost, not how often it was drawn; the time machine comes
        // in twos.
        counts[prize->Boost->first] = prize->Boost->second;
        EXPECT_EQ(prize->Coins, 0);
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{{"ra", 1}, {"scrab", 1}, {"time-machine", 2}}));
}

TEST_F(FreePrizeTest, ADrawOfNinetyFiveIsAPyramidShownAsABoostAndGrantedOnClosing) {
    StartPrize(DrawValue(95));
    prize->MakePrizeAvailable();
    DialogInstance& dialog = Open();
    EXPECT_TRUE(Part(dialog, "ph_Boost").ActiveSelf());
    EXPECT_FALSE(Part(dialog, "ph_Image").ActiveSelf());
    EXPECT_EQ(Part(dialog, "ph_Boost").GetComponent<Engine::Image>()->Sprite(),
              "Images/Game/boost-pyramid");
    EXPECT_EQ(TextOf(dialog, "ph_Text"), "You won 1 × King Tut's Solution!");
    // Read while the dialog is still open, because the boost is granted on closing and must be the
    // difference between the two readings.
    const int before = PreferencesFactory::GetInt("boost-pyramid", 0);
    Close(dialog);
    EXPECT_EQ(PreferencesFactory::GetInt("boost-pyramid", 0), before + 1);
    // The draw itself gave no coins, so what waits is the bonus of day one.
    EXPECT_EQ(Waiting(), 50) << "only the day's coins";
}

TEST_F(FreePrizeTest, CoinsWonGoOnFromTheMenuAsPlayDoes) {
    int continued = 0;
    StartPrize();
    // Set before the prize is taken, as taking it closes the dialog and that is when the menu is
    // told to go on, exactly once.
    prize->ContinueFromMenu = [&continued] { ++continued; };
    prize->MakePrizeAvailable();
    Take();
    EXPECT_EQ(continued, 1);
}

TEST_F(FreePrizeTest, ASecondRequestWhileTheDialogIsOpenIsIgnored) {
    StartPrize();
    prize->MakePrizeAvailable();
    Open();
    prize->ShowFreePrizeDialog();
    // Gives a second dialog the time to appear, so that counting the shown ones would find it.
    Frames(30);
    int open = 0;
    for (const DialogInstance* shown : world->FindComponents<DialogInstance>())
        open += shown->IsShown ? 1 : 0;
    EXPECT_EQ(open, 1);
}

TEST_F(FreePrizeTest, TheCountdownGoesOnAfterARestartOnlyWhenConfigured) {
    StartPrize([](CustomFreePrizeManager& manager) { manager.SaveAcrossRestarts = true; });
    prize->MakePrizeAvailable();
    Take();
    clock.Set(On(7, 15h));
    // Five hours after the prize was taken the manager is replaced. With SaveAcrossRestarts the
    // new one takes up the stored countdown from 10:00; the later one, started without it, begins
    // its own at 15:00.
    world->Destroy(prize->Owner());
    Frames(1);
    StartPrize([](CustomFreePrizeManager& manager) { manager.SaveAcrossRestarts = true; });
    EXPECT_EQ(LocalText(prize->NextCountdownStart), "03/07/2018 10:00:00");
    EXPECT_EQ(LocalText(prize->NextFreePrizeAvailable), "03/07/2018 23:59:59");
    world->Destroy(prize->Owner());
    Frames(1);
    StartPrize();
    EXPECT_EQ(LocalText(prize->NextCountdownStart), "03/07/2018 15:00:00") << "a new countdown";
}

}  // namespace
}  // namespace FreePrizeTest
