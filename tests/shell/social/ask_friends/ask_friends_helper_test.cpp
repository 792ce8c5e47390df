// The ask-friends reward: its day's quota on the corrected clock, its text, and the boost it
// pays in the level.
#include "shell/social/ask_friends/ask_friends_helper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/text.h"
#include "platform/services/date_text.h"
#include "progression/boosts/boost_controller.h"
#include "progression/register_progression.h"
#include "puzzle/generation/register_generation_components.h"
#include "puzzle/level_play/game_controller.h"
#include "puzzle/level_play/register_puzzle.h"
#include "tests/shell/game_manager/custom_game_fixture.h"
#include "velmora/localisation/localise_text.h"

namespace {

using namespace std::chrono_literals;
using ShellTest::kMorning;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;

// Asks for the ask-friends reward through the helper's static functions and, in the last test,
// through a running level. What an ask did is read back from two preferences, the day's total and
// the last date, and from the boost stock. The clock belongs to the fixture, so moving it changes
// the day for the helper as well as for the test. StartGame comes first in each test, and a
// BoostController has to exist before the stock can be counted.
class AskFriendsTest : public ShellTest::CustomGameTest {
protected:
    AskFriendsTest() {
        RegisterProgressionComponents(registry);
        RegisterPuzzleComponents(registry);
        RegisterGenerationComponents(registry);
    }

    [[nodiscard]] Services::LocalTime Now() const { return clock.Now(); }
    // Nothing stored reads as 0, the same as a day without asks.
    [[nodiscard]] static int Total() {
        return PreferencesFactory::GetInt(Constants::KeyAskFriendsTotal, 0);
    }
    [[nodiscard]] static std::string LastDate() {
        return PreferencesFactory::GetString(Constants::KeyAskFriendsLastDate);
    }
    // Adds up the stock over the kinds of boost, because the tests don't fix which kind an ask
    // pays. It needs a running BoostController, whose instance it uses directly.
    [[nodiscard]] static int Boosts() {
        const BoostController* boosts = BoostController::Instance();
        int total = 0;
        for (const BoostItem& item : boosts->PlayerItems()) total += item.NumberItems;
        return total;
    }
};

TEST_F(AskFriendsTest, FourAsksADayPayTheFifthCountsAndTheNextDayPaysAgain) {
    StartGame();
    // Outside a level nothing else creates the controller, and Boosts() on the next line needs it.
    world->CreateObject("Boosts").AddComponent<BoostController>();
    const int before = Boosts();
    EXPECT_TRUE(AskFriendsHelper::WillReward(Now())) << "nothing stored counts as yesterday";
    // The total equals the number of asks made, so looking with WillReward doesn't use up the
    // quota; BonusCoins does.
    for (int ask = 1; ask <= 4; ++ask) {
        EXPECT_TRUE(AskFriendsHelper::WillReward(*world)) << "ask " << ask;
        EXPECT_TRUE(AskFriendsHelper::BonusCoins(*world)) << "ask " << ask;
        EXPECT_EQ(Total(), ask);
    }
    EXPECT_EQ(LastDate(), Services::FormatDateText(Now())) << "the day's first ask is kept";
    EXPECT_EQ(Boosts(), before + 4) << "outside a level each boost goes straight to the stock";

    // With 4 stored for today the quota is used up. BonusCoins refuses, yet still raises the total
    // to 5.
    EXPECT_FALSE(AskFriendsHelper::WillReward(*world));
    EXPECT_FALSE(AskFriendsHelper::BonusCoins(*world));
    EXPECT_EQ(Total(), 5) << "the unpaid ask counts too";
    EXPECT_EQ(Boosts(), before + 4);

    // The day starts at 10:00, so this stops one second short of midnight. The quota follows the
    // calendar date: the next second pays although just 14 hours have passed since the first ask.
    clock.Advance(13h + 59min + 59s);  // 23:59:59 the same day
    EXPECT_FALSE(AskFriendsHelper::WillReward(*world));
    clock.Advance(1s);
    EXPECT_TRUE(AskFriendsHelper::WillReward(*world)) << "midnight opens a new day";
    EXPECT_TRUE(AskFriendsHelper::BonusCoins(*world));
    // The total goes from 5 to 1, not to 6, because the first ask of a later date drops the old
    // count.
    EXPECT_EQ(Total(), 1) << "a new day counts from the start";
    EXPECT_EQ(LastDate(), Services::FormatDateText(Now()));
    EXPECT_EQ(Boosts(), before + 5);
}

TEST_F(AskFriendsTest, AClockSetBackBeforeTheStoredDayPaysNothingButCounts) {
    StartGame();
    const Services::LocalTime tomorrow = Now() + 24h;
    PreferencesFactory::SetString(Constants::KeyAskFriendsLastDate,
                                  Services::FormatDateText(tomorrow));
    // A total of 0 rules out the quota as the reason for the refusal; the stored date lying ahead
    // of the clock is what refuses.
    PreferencesFactory::SetInt(Constants::KeyAskFriendsTotal, 0);
    EXPECT_FALSE(AskFriendsHelper::WillReward(Now()));
    EXPECT_FALSE(AskFriendsHelper::BonusCoins(*world));
    EXPECT_EQ(Total(), 1);
    EXPECT_EQ(LastDate(), Services::FormatDateText(tomorrow)) << "the later date stays";
    EXPECT_TRUE(AskFriendsHelper::WillReward(tomorrow)) << "that day itself pays";
}

TEST_F(AskFriendsTest, AnUnreadableDateCountsAsYesterday) {
    StartGame();
    PreferencesFactory::SetString(Constants::KeyAskFriendsLastDate, "not a date");
    // A total of 9 is beyond the quota, so paying here shows that the old count is dropped
    // together with the date that can't be read.
    PreferencesFactory::SetInt(Constants::KeyAskFriendsTotal, 9);
    EXPECT_TRUE(AskFriendsHelper::WillReward(Now()));
    EXPECT_TRUE(AskFriendsHelper::BonusCoins(*world));
    EXPECT_EQ(Total(), 1);
}

TEST_F(AskFriendsTest, TheRewardTextIsOneBoostInTheCurrentLanguage) {
    StartGame();
    Engine::GameObject& balloon = world->CreateObject("Balloon");
    auto& text = world->CreateObject("Text", &balloon).AddComponent<Engine::Text>();
    for (const char* language : {"English", "German"}) {
        // The language can change between two calls, so the text is looked up afresh each time it
        // is set. The loop ends on German, which is why the check after it expects the capital B.
        LocaliseText::SetLanguage(language);
        AskFriendsHelper::SetRewardText(balloon);
        EXPECT_EQ(text.GetText(), "+1 " + *LocaliseText::Get("Game.PlusBooster")) << language;
    }
    EXPECT_EQ(text.GetText(), "+1 Boost");
    Engine::GameObject& bare = world->CreateObject("Bare");
    AskFriendsHelper::SetRewardText(bare);  // no "Text": nothing to fill, nothing breaks
}

// In the level: the balloon shows while asking pays, and each paying ask sends a boost flying
// to its button.
TEST_F(AskFriendsTest, TheLevelShowsTheBalloonWhileAskingPaysAndEachAskFliesABoostIn) {
    StartGame();
    world->LoadScene("Game");
    Frames(3);
    GameController* level = GameController::Instance();
    ASSERT_NE(level, nullptr);
    Engine::GameObject* balloon = world->Find("AskFriendsDialog");
    ASSERT_NE(balloon, nullptr) << "shown while asking pays";
    EXPECT_EQ(balloon->GetComponentInChildren<Engine::Text>()->GetText(), "+1 boost");
    // Read after the scene has loaded, so that just the asks below can change the difference.
    const int before = Boosts();

    for (int ask = 0; ask < 4; ++ask) {
        level->AskFriends();
        EXPECT_FALSE(balloon->ActiveInHierarchy()) << "asking hides the balloon";
        // Two seconds at 60 frames a second let the boost finish its flight; in a level it reaches
        // the stock on landing, not when asked for.
        Frames(120);
    }
    EXPECT_EQ(Boosts(), before + 4) << "each boost lands after its flight";
    EXPECT_EQ(Total(), 4);
    level->ShowAskFriendsDialog();
    EXPECT_FALSE(balloon->ActiveInHierarchy()) << "the day's asks are used up";
    level->AskFriends();
    // The same wait as for a paid ask, so a boost wrongly sent off would have landed before the
    // stock is compared.
    Frames(120);
    EXPECT_EQ(Boosts(), before + 4);
    EXPECT_EQ(Total(), 5);
}

}  // namespace
