// The banner room, the effect players, the come-back reminders and saving.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_source.h"
#include "platform/services/date_text.h"
#include "progression/free_prize/custom_free_prize_manager.h"
#include "shell/menu/settings_messages.h"
#include "tests/shell/game_manager/custom_game_fixture.h"
#include "velmora/game_structure/banner_height.h"
#include "velmora/game_structure/constants.h"

namespace ShellTest {
namespace {

// One screen with its height in pixels and its reported dots per inch, and the banner height
// expected for it, also in pixels.
struct BannerCase {
    int height;
    float dpi;
    int expected;
};

class BannerHeightTest : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerHeightTest, GrowsWithTheScreenAndItsDensity) {
    const BannerCase& c = GetParam();
    EXPECT_EQ(Velmora::GameStructure::BannerHeight(c.height, c.dpi), c.expected);
}

// The values fit this rule: density is dpi / 160 rounded to a whole number, the height divided by
// it picks 32 (up to 400), 50 (up to 720) or 90, and that is multiplied by the density again. For
// 1000 at 400 dpi, 2.5 becomes 2, 1000 / 2 = 500 picks 50, and 50 * 2 = 100; rounding up to 3
// would give 96.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerHeightTest,
    ::testing::Values(BannerCase{1920, 480.0f, 150},  // density 3, taller than 1200
                      BannerCase{400, 160.0f, 32}, BannerCase{401, 160.0f, 50},
                      BannerCase{720, 160.0f, 50}, BannerCase{721, 160.0f, 90},
                      BannerCase{800, 320.0f, 64},
                      BannerCase{1000, 240.0f, 100},  // 1.5 rounds to 2
                      BannerCase{1000, 400.0f, 100},  // 2.5 rounds to 2, the even one
                      BannerCase{1280, 0.0f, 90}));   // no density reported: 160

class GameHooksTest : public CustomGameTest {};

TEST_F(GameHooksTest, BusyEffectPlayersGetCompanyAndFreeOnesAreReused) {
    Engine::GameObject& object = world->CreateObject("GameManager");
    object.SetActive(false);
    // The sources must be there before the manager becomes active, as it sorts them at its start:
    // one of the four becomes the music player and the other three play effects.
    for (int i = 0; i < 4; ++i) object.AddComponent<Engine::AudioSource>();
    auto& game = object.AddComponent<CustomGameManager>();
    object.SetActive(true);
    ASSERT_EQ(game.EffectAudioSources.size(), 3u);
    // No frame runs between the calls, so the first three keep all effect players busy and the
    // fourth has to add a new one.
    for (int i = 0; i < 4; ++i) game.PlayEffect("Audio/Effects/Coins", 0.9f, 1.1f);
    ASSERT_EQ(game.EffectAudioSources.size(), 4u);
    for (const auto& effect : game.EffectAudioSources) {
        EXPECT_TRUE(effect->IsPlaying());
        EXPECT_FLOAT_EQ(effect->volume, game.EffectAudioVolume());
        EXPECT_GE(effect->pitch, 0.9f);
        EXPECT_LE(effect->pitch, 1.1f);
    }
    // Frees one player, so the next effect must land on it and the count must stay at four.
    game.EffectAudioSources.front()->Stop();
    game.PlayEffect("Audio/Effects/Star");
    EXPECT_EQ(game.EffectAudioSources.size(), 4u);
    EXPECT_EQ(game.EffectAudioSources.front()->clip, "Audio/Effects/Star");
    EXPECT_TRUE(game.EffectAudioSources.front()->IsPlaying());
    EXPECT_FALSE(game.BackGroundAudioSource->IsPlaying()) << "the music player plays no effects";
}

// Fire times of the pending come-back reminders, as date text.
std::vector<std::string> ReminderTimes(const Services::DesktopNotificationScheduler& scheduler,
                                       const Services::CorrectedClock& clock) {
    std::vector<std::string> times;
    for (const auto& [id, notification] : scheduler.Pending())
        if (id > Constants::NotificationDailyStart)
            times.push_back(std::to_string(id) + " " +
                            Services::FormatDateText(clock.Now() + notification.Delay));
    return times;
}

TEST_F(GameHooksTest, ComeBackRemindersFireOnEveningsAfterTheStart) {
    // A leftover from an earlier run whose id is not among those expected. The start must clear
    // it, or five reminders would be found instead of four.
    notifications.Schedule({1013, 1h, "old", "series"});
    StartGame();
    const auto times = ReminderTimes(notifications, clock);
    ASSERT_EQ(times.size(), 4u) << ::testing::PrintToString(times);
    // The last digits of each id are the days after the start: 03/07 plus 3 is 03/10 for 1003, and
    // plus 31 is 04/07 for 1031. The closing "1" is the first digit of the hour, which may be 18
    // or 19.
    const char* expectedDays[] = {"1003 03/10/2018 1", "1006 03/13/2018 1", "1009 03/16/2018 1",
                                  "1031 04/07/2018 1"};
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(times[i].rfind(expectedDays[i], 0), 0u) << times[i];
        // The last eight characters are the time of day. With two digits in each place, comparing
        // them as text orders them as times.
        EXPECT_GE(times[i].substr(times[i].size() - 8), "18:59:59") << times[i];
        EXPECT_LE(times[i].substr(times[i].size() - 8), "19:59:58") << times[i];
    }
}

TEST_F(GameHooksTest, RemindersFollowTheLanguageAndTheSwitch) {
    StartGame();
    Velmora::Localisation::LocaliseText::SetLanguage("German");
    Frames(1);
    ASSERT_EQ(notifications.Pending().size(), 4u);
    // The text may be any of several, so it is compared with all eight candidates below.
    const std::string text = notifications.Pending().begin()->second.Text;
    std::vector<std::string> german;
    for (const char* key :
         {"Notifications.NotPlayingRecently", "Notifications.FreeCoins", "Notifications.HaventSeen",
          "Notifications.HelpBecomeBoy", "Notifications.FallInLove", "Notifications.PlayAtNight",
          "Notifications.HighIQ", "Notifications.PredictFuture"})
        german.push_back(Velmora::Localisation::LocaliseText::Get(key).value_or(key));
    EXPECT_THAT(german, ::testing::Contains(text)) << "a German reminder text";
    Velmora::Localisation::LocaliseText::SetLanguage("English");
    // Guards the check above: if German fell back to the English texts, finding the reminder among
    // them would prove nothing about the language.
    EXPECT_EQ(
        std::find(
            german.begin(), german.end(),
            Velmora::Localisation::LocaliseText::Get("Notifications.FallInLove").value_or("")),
        german.end())
        << "the English texts differ from the German ones";

    PreferencesFactory::SetInt("NotificationsAllowed", 0);
    PreferencesFactory::Save();
    // The scheduler belongs to the fixture and outlives the restart, so it is emptied first.
    // Whatever is pending afterwards would come from the new start.
    notifications.CancelAll();
    RestartGame();
    EXPECT_TRUE(notifications.Pending().empty());
}

TEST_F(GameHooksTest, SwitchingNotificationsOffCancelsEveryReminderAndOnBringsThemBack) {
    StartGame();
    world->CreateObject("FreePrize").AddComponent<CustomFreePrizeManager>();
    // Added by hand so that switching off is also tested on a reminder that neither the manager
    // nor the prize scheduled. The check for it looks at Pending() itself, because ReminderTimes()
    // filters by id.
    notifications.Schedule({Constants::NotificationPlayerLivesFull, 1h, "Tangram", "Lives"});
    ASSERT_EQ(ReminderTimes(notifications, clock).size(), 9U) << "come back, and the prize's";
    PreferencesFactory::SetInt("NotificationsAllowed", 0);
    // The message is only queued here and is handled during the next frame, so the preference is
    // already changed when the manager reacts.
    CustomGameManager::SafeQueueMessage(UserNotificationsChangedMessage(false));
    Frames(1);
    EXPECT_TRUE(notifications.Pending().empty());
    PreferencesFactory::SetInt("NotificationsAllowed", 1);
    CustomGameManager::SafeQueueMessage(UserNotificationsChangedMessage(true));
    Frames(1);
    EXPECT_EQ(ReminderTimes(notifications, clock).size(), 9U);
}

TEST_F(GameHooksTest, PausingPutsThePlayersValuesOnDiskWithTheCounters) {
    CustomGameManager& game = StartGame();
    game.Player()->SetCoins(420);
    world->ApplicationPause(true);
    // As if the program were killed now: a copy of the file is all that is left.
    VelmoraTest::TemporaryFolder copy{"copy"};
    // Copied before the world is reset, because the old world saves as it goes and would hide a
    // pause that wrote nothing.
    std::filesystem::copy_file(data.Path() / "playerprefs.json", copy.Path() / "playerprefs.json");
    world.reset();
    world = std::make_unique<Engine::World>(resources, registry, 7);
    Velmora::Preferences::JSONPrefs::SetDataFolder(copy.Path());
    // Built by hand because StartGame() would point the preferences back at the original folder
    // instead of the copy.
    Engine::GameObject& object = world->CreateObject("GameManager");
    object.SetActive(false);
    auto& again = object.AddComponent<CustomGameManager>();
    object.SetActive(true);
    EXPECT_EQ(again.Player()->Coins(), 420);
    // The first start counted 1 and this one 2, so the counter was in the copied file along with
    // the coins.
    EXPECT_EQ(again.TimesGamePlayed, 2);
}

}  // namespace
}  // namespace ShellTest
