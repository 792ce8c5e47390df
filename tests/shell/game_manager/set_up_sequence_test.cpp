// The game manager's start: dates and counters, levels, lives, language, volumes, secure store.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_source.h"
#include "progression/levels/level_controller.h"
#include "tests/shell/game_manager/custom_game_fixture.h"

namespace ShellTest {
namespace {

using Velmora::Localisation::LocaliseText;

class SetUpSequenceTest : public CustomGameTest {};

TEST_F(SetUpSequenceTest, AFirstStartRecordsTheDateCountsAndGivesDefaultLives) {
    // DefaultLives is set through the configure callback, which runs before the manager is
    // activated; the start is when default lives are handed out.
    CustomGameManager& game = StartGame([](CustomGameManager& m) { m.DefaultLives = 3; });
    EXPECT_EQ(PreferencesFactory::GetString("FirstAppStartDate"), "03/07/2018 10:00:00");
    EXPECT_EQ(PreferencesFactory::GetString("LastAppStartDate"), "03/07/2018 10:00:00");
    EXPECT_EQ(PreferencesFactory::GetInt("TimesAppStarted"), 1);
    EXPECT_EQ(PreferencesFactory::GetInt("NotificationsAllowed"), 1);
    EXPECT_EQ(game.Player()->Lives(), 3);
    // On disk at once, before any pause or quit.
    EXPECT_NE(FileText().find("\"TimesAppStarted\":1"), std::string::npos) << FileText();
}

TEST_F(SetUpSequenceTest, ALaterStartKeepsTheFirstDateAndLivesThatRanOut) {
    // Zero lives is a stored value, not a missing one: the restart must keep it and not hand out
    // the three default lives again.
    StartGame().Player()->SetLives(0);
    // Moves only the clock, so the last start date becomes 03/08 while the first must stay 03/07.
    clock.Advance(24h);

    CustomGameManager& game = RestartGame([](CustomGameManager& m) { m.DefaultLives = 3; });
    EXPECT_EQ(PreferencesFactory::GetString("FirstAppStartDate"), "03/07/2018 10:00:00");
    EXPECT_EQ(PreferencesFactory::GetString("LastAppStartDate"), "03/08/2018 10:00:00");
    EXPECT_EQ(PreferencesFactory::GetInt("TimesAppStarted"), 2);
    EXPECT_EQ(game.Player()->Lives(), 0);
}

TEST_F(SetUpSequenceTest, LevelsAddedEarlierJoinTheConfiguredOnesOnceEvenWhenSetUpAgain) {
    // Saved before the start because StartGame() has the document read from the folder again.
    PreferencesFactory::SetInt("NumberOfAdditionalCreatedLevels", 16);
    PreferencesFactory::Save();
    CustomGameManager& game =
        RestartGame([](CustomGameManager& m) { m.NumberOfAutoCreatedLevels = 96; });
    EXPECT_EQ(game.StartupLevels, 96);
    // The 96 configured levels and the 16 stored ones. Generating more adds another 16, which
    // gives 128 levels and a stored count of 32, while StartupLevels stays at the configured 96.
    EXPECT_EQ(game.Levels->Items().size(), 112u);
    LevelController::GenerateMoreLevels();
    EXPECT_EQ(game.Levels->Items().size(), 128u);
    EXPECT_EQ(PreferencesFactory::GetInt("NumberOfAdditionalCreatedLevels"), 32);
    // Setting up again must start from 96 and add the stored 32 once. Adding them to the 128
    // already there would give 160.
    game.ResetGame();
    EXPECT_EQ(game.StartupLevels, 96);
    EXPECT_EQ(game.Levels->Items().size(), 128u);
}

TEST_F(SetUpSequenceTest, StoredScoresOfAnOlderVersionBecomeTheStarsWon) {
    CustomGameManager& first = StartGame();
    auto* level = first.Levels->GetItem(2);
    level->IsUnlocked = true;
    // The number holds one bit per star, not a count: 3 is binary 11, so two stars are won and the
    // score after the restart is 2, not 3.
    level->SetStarsWon(3);  // two stars
    // Writes the level's values to the preferences; the score is not set here, so the next start
    // has to derive it from the stars.
    level->UpdatePlayerPrefs();
    CustomGameManager& game = RestartGame();
    EXPECT_EQ(game.Levels->GetItem(2)->Score(), 2);
    EXPECT_EQ(game.Player()->Score(), 2);
    EXPECT_EQ(game.Player()->HighScore(), 2);
}

struct VolumeCase {
    const char* name;
    // Without a value the key is not written at all, which keeps a volume never stored apart from
    // one stored as 0.
    std::optional<float> stored;
    float expected;
};

class VolumeCapTest : public CustomGameTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeCapTest, VolumesAreCappedAtStart) {
    const VolumeCase& c = GetParam();
    if (c.stored) {
        PreferencesFactory::SetFloat("BackGroundAudioVolume", *c.stored, false);
        PreferencesFactory::SetFloat("EffectAudioVolume", *c.stored, false);
        PreferencesFactory::Save();
    }
    CustomGameManager& game = RestartGame();
    EXPECT_FLOAT_EQ(game.BackGroundAudioVolume(), c.expected);
    EXPECT_FLOAT_EQ(game.EffectAudioVolume(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, VolumeCapTest,
                         ::testing::Values(VolumeCase{"Nothing", std::nullopt, 0.25f},
                                           VolumeCase{"Full", 1.0f, 0.25f},
                                           VolumeCase{"Quiet", 0.1f, 0.1f},
                                           VolumeCase{"Silent", 0.0f, 0.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SetUpSequenceTest, SilentMusicIsStoppedAndTheCapReachesThePlayers) {
    PreferencesFactory::SetFloat("BackGroundAudioVolume", 0.0f, false);
    PreferencesFactory::Save();
    world.reset();
    world = std::make_unique<Engine::World>(resources, registry, 7);
    Engine::GameObject& object = world->CreateObject("Players");
    object.SetActive(false);
    // The first source on the object becomes the music player and the next one plays effects, so
    // the order of these additions matters.
    auto& music = object.AddComponent<Engine::AudioSource>();
    music.clip = "Audio/Effects/Collect";
    music.loop = true;
    // Would start the clip on activation, so finding it silent afterwards means the manager
    // stopped it.
    music.playOnAwake = true;
    auto& effect = object.AddComponent<Engine::AudioSource>();
    auto& game = object.AddComponent<CustomGameManager>();
    Velmora::Preferences::JSONPrefs::SetDataFolder(data.Path());
    object.SetActive(true);
    EXPECT_EQ(game.BackGroundAudioSource.Get(), &music);
    EXPECT_FALSE(music.IsPlaying());
    // Shows that the clip can be played, so the silence before came from the stored volume of 0
    // and not from a missing sound.
    music.Play();
    EXPECT_TRUE(music.IsPlaying()) << "the clip plays at all";
    EXPECT_FLOAT_EQ(effect.volume, 0.25f);
}

struct LanguageCase {
    const char* name;
    const char* locale;
    int manualChoice;
    const char* stored;
    const char* expected;
};

// The locale is read from the environment, which the whole process shares, so the old LC_ALL is
// put back after each case. Otherwise later tests would start in the wrong language.
class DeviceLanguageTest : public CustomGameTest,
                           public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        CustomGameTest::SetUp();
        // Kept as a string because setenv may invalidate the pointer from getenv. The optional
        // stays empty when the variable was not set, and TearDown() then removes it instead of
        // setting it.
        if (const char* old = std::getenv("LC_ALL")) saved_ = old;
        setenv("LC_ALL", GetParam().locale, 1);
    }
    void TearDown() override {
        if (saved_)
            setenv("LC_ALL", saved_->c_str(), 1);
        else
            unsetenv("LC_ALL");
        CustomGameTest::TearDown();
    }

private:
    std::optional<std::string> saved_;
};

TEST_P(DeviceLanguageTest, TheDeviceLanguageIsFollowedUntilThePlayerChoosesOne) {
    const LanguageCase& c = GetParam();
    // With 1 the player has chosen by hand and the stored language wins over the device's; with 0
    // the device's language is taken if it is supported.
    enginePreferences.SetInt("ManualChangedLanguage", c.manualChoice);
    if (*c.stored != '\0') {
        PreferencesFactory::SetString("Language", c.stored, false);
        PreferencesFactory::Save();
    }
    RestartGame();
    EXPECT_EQ(LocaliseText::Language().value_or("<none>"), c.expected);
    // The outcome must be stored as well as used. In the Japanese case the device's language is
    // not among the four supported ones, so Spanish remains in both places.
    EXPECT_EQ(PreferencesFactory::GetString("Language", "<none>", false), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceLanguageTest,
    ::testing::Values(
        LanguageCase{"NoneStoredTakesTheDevices", "de_DE.UTF-8", 0, "", "German"},
        LanguageCase{"TheDeviceChangedSinceLastTime", "fr_FR.UTF-8", 0, "German", "French"},
        LanguageCase{"AChoiceByHandStays", "fr_FR.UTF-8", 1, "Spanish", "Spanish"},
        LanguageCase{"ALanguageNotAllowedIsNotTaken", "ja_JP.UTF-8", 0, "Spanish", "Spanish"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SetUpSequenceTest, DeviceLanguageNamesTheLocalesLanguage) {
    const char* old = std::getenv("LC_ALL");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    EXPECT_EQ(CustomGameManager::DeviceLanguage(), "Spanish");
    // Reached even if the expectation fails, since EXPECT_EQ does not end the test, so the locale
    // does not leak into others.
    saved ? setenv("LC_ALL", saved->c_str(), 1) : unsetenv("LC_ALL");
}

TEST_F(SetUpSequenceTest, SecureModeStoresScrambledKeysAndValuesButKeepsVolumesPlain) {
    CustomGameManager& game = StartGame([](CustomGameManager& m) {
        m.SecurePreferences = true;
        m.PreferencesPassPhrase = "Sandstone#42";
    });
    game.SaveState();
    const std::string text = FileText();
    // Neither the names of the keys nor, with them, the plain entries may appear in the file once
    // secure mode is on.
    EXPECT_EQ(text.find("TimesAppStarted"), std::string::npos) << text;
    EXPECT_EQ(text.find("FirstAppStartDate"), std::string::npos) << text;
    // "TimesGamePlayed" and its value 1 under that pass phrase.
    EXPECT_NE(text.find("\"BwgDAQAzDgMAc1hTKgQK\":\"AQBSYW5k\""), std::string::npos) << text;
    // Volumes are exempt: key and number stand in the file as they are.
    EXPECT_NE(text.find("\"BackGroundAudioVolume\":0.25"), std::string::npos) << text;
    // Read back through the store they are the plain values.
    EXPECT_EQ(RestartGame([](CustomGameManager& m) {
                  m.SecurePreferences = true;
                  m.PreferencesPassPhrase = "Sandstone#42";
              }).TimesGamePlayed,
              2);
}

}  // namespace
}  // namespace ShellTest
