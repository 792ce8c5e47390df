// The game manager: its set-up, the bus access points, saving, the display watch and scenes.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/audio/messages/background_volume_changed_message.h"
#include "velmora/audio/messages/effect_volume_changed_message.h"
#include "velmora/game_structure/game/messages/device_orientation_changed_message.h"
#include "velmora/game_structure/game/messages/resolution_changed_message.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/messaging/dummy_message.h"

namespace VelmoraTest {
namespace {

using namespace Velmora;
using GameStructure::GameManager;
using Preferences::PreferencesFactory;

class GameManagerTest : public GameTest {};

// The first half runs before StartGame, so each access point has to answer with its empty value: a
// null messenger, an inactive subscription, false or nullopt. The same calls are then repeated
// with a running game to show the difference.
TEST_F(GameManagerTest, WithoutAGameManagerTheAccessPointsDoNothing) {
    EXPECT_FALSE(GameManager::IsActive());
    EXPECT_EQ(GameManager::Messenger(), nullptr);
    EXPECT_FALSE(
        GameManager::SafeSubscribe<Messaging::DummyMessage>(&recorder, &MessageRecorder::Record)
            .Active());
    EXPECT_FALSE(GameManager::SafeQueueMessage(Messaging::DummyMessage()));
    EXPECT_FALSE(GameManager::SafeTriggerMessage(Messaging::DummyMessage()));
    EXPECT_EQ(GameManager::GetIdentifierBase(), std::nullopt);
    EXPECT_EQ(GameManager::LoadResource<nlohmann::json>("Anything", true), std::nullopt);

    StartGame();
    Messaging::Subscription subscription =
        GameManager::SafeSubscribe<Messaging::DummyMessage>(&recorder, &MessageRecorder::Record);
    EXPECT_TRUE(subscription.Active());
    EXPECT_TRUE(GameManager::SafeQueueMessage(Messaging::DummyMessage()));
    EXPECT_TRUE(recorder.Texts.empty()) << "queued until the next frame";
    // One frame is enough to deliver the queue, which is why the recorder was still empty a line
    // earlier.
    Frames(1);
    EXPECT_EQ(recorder.Texts, std::vector<std::string>{"DummyMessage: DummyMessage"});

    // The subscription object is held past the end of the world on purpose. It has to notice that
    // its bus is gone and report itself inactive.
    world.reset();
    EXPECT_FALSE(GameManager::IsActive()) << "gone with its world";
    EXPECT_FALSE(subscription.Active()) << "its bus went with the game manager";
    EXPECT_FALSE(GameManager::SafeQueueMessage(Messaging::DummyMessage()));
}

TEST_F(GameManagerTest, LoadingTheStartSceneAgainLeavesOneGameManager) {
    content.Write("Scenes/Start.json",
                  R"({"name": "Start", "children": [
                      {"name": "GameManager", "components": [{"type": "GameManager"}]}]})");
    world->LoadScene("Start");
    // Kept to compare identity after the second load: a replacement object would pass the count
    // check below but fail this one.
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    Frames(1);
    world->LoadScene("Start");
    Frames(2);
    // The second load brings the scene's own GameManager again, so for a moment there are two
    // candidates. Counting with Inactive::Include means that a duplicate which was merely switched
    // off would still fail the test.
    EXPECT_EQ(world->FindComponents<GameManager>(Engine::Inactive::Include).size(), 1u);
    EXPECT_EQ(GameManager::Instance(), first) << "the first one survives the scene change";
}

TEST_F(GameManagerTest, SettingsComeFromTheStartScene) {
    // Min and Max are both inclusive: 1 to 4 gives the first world four levels, and 5 to 6 gives
    // the second world two, numbered on from the first.
    content.Write("Scenes/Start.json", R"({"name": "Start", "children": [
        {"name": "GameManager", "components": [{"type": "GameManager", "DefaultLives": 5,
         "AutoCreateWorlds": true, "NumberOfAutoCreatedWorlds": 2, "AutoCreateLevels": true,
         "WorldLevelNumbers": [{"Min": 1, "Max": 4}, {"Min": 5, "Max": 6}],
         "SupportedLanguages": ["English", "German"], "LevelUnlockMode": 0}]}]})");
    world->LoadScene("Start");
    GameManager& game = *GameManager::Instance();
    EXPECT_EQ(game.DefaultLives, 5);
    EXPECT_EQ(game.GetPlayer()->Lives(), 5);
    EXPECT_EQ(game.SupportedLanguages, (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(Localisation::LocaliseText::AllowedLanguages(), game.SupportedLanguages);
    // The allowed languages are reached through static calls and not through the game manager, so
    // they are emptied here to keep English and German out of later tests.
    Localisation::LocaliseText::SetAllowedLanguages({});
    ASSERT_TRUE(game.Worlds);
    ASSERT_EQ(game.Worlds->Items().size(), 2u);
    EXPECT_EQ(game.Worlds->Items()[1]->Levels->Items().size(), 2u);
    EXPECT_EQ(game.Worlds->Items()[1]->Levels->Items().front()->Number(), 5);
    // This compares the pointers, so game.Levels has to be the very list of the selected world and
    // not a copy. Its four items show that the first world is the selected one.
    EXPECT_EQ(game.Levels, game.Worlds->Selected()->Levels) << "the selected world's levels";
    EXPECT_EQ(game.Levels->Items().size(), 4u);
}

TEST_F(GameManagerTest, AWorldWithoutLevelNumbersGetsNoLevelsAndAWarning) {
    // The capture has to exist before StartGame, because the warning is written while the game
    // sets itself up.
    Engine::LogCapture log;
    GameManager& game = StartGame([](GameManager& manager) {
        manager.AutoCreateWorlds = true;
        manager.NumberOfAutoCreatedWorlds = 2;
        manager.AutoCreateLevels = true;
        // Two worlds but one range: world 1 gets levels 1 to 3, and nothing is left for world 2.
        // The warning counts worlds from 1, while Items() counts from 0, so world 2 is Items()[1].
        manager.WorldLevelNumbers = {{1, 3}};
    });
    EXPECT_TRUE(log.Contains("WorldLevelNumbers has no entry for world 2"));
    EXPECT_FALSE(game.Worlds->Items()[1]->Levels);
    EXPECT_EQ(game.Levels->Items().size(), 3u);
}

TEST_F(GameManagerTest, ResourceLookUpTriesTheFallbacksOnlyWhenAsked) {
    content.Write("Note.txt", "plain");
    content.Write("Default/Only.txt", "default");
    content.Write("Blue/Note.txt", "blue");
    struct Case {
        std::string IdentifierBase;
        std::string Name;
        bool Fallback;
        std::optional<std::string> Found;
    };
    // Without the fallback just the base's own folder counts: Blue finds Blue/Note.txt, but Red
    // finds nothing although Note.txt exists. With it, Red reaches the plain Note.txt, and Only,
    // which has no plain file, is found under Default.
    const std::vector<Case> cases = {
        {"", "Note", false, "plain"},         {"", "Only", false, std::nullopt},
        {"", "Only", true, "default"},        {"Blue", "Note", false, "blue"},
        {"Red", "Note", false, std::nullopt}, {"Red", "Note", true, "plain"},
    };
    for (const Case& test : cases) {
        // A game manager goes with its world, so a fresh world lets each case start its own with
        // another IdentifierBase.
        world = std::make_unique<Engine::World>(resources, registry, 7);
        StartGame([&test](GameManager& manager) { manager.IdentifierBase = test.IdentifierBase; });
        EXPECT_EQ(GameManager::LoadResource<std::string>(test.Name, test.Fallback), test.Found)
            << "'" << test.IdentifierBase << "' " << test.Name << " " << test.Fallback;
    }
}

TEST_F(GameManagerTest, CountsStartsAndSavesOnPause) {
    GameManager& game = StartGame();
    EXPECT_EQ(game.TimesGamePlayed, 1);
    EXPECT_EQ(game.TimesPlayedForRatingPrompt, 1);
    EXPECT_EQ(game.TimesLevelsPlayed, 0);
    EXPECT_TRUE(game.IsInitialised);
    EXPECT_TRUE(game.IsUserInteractionEnabled);
    EXPECT_FALSE(game.IsSplashScreenShown);
    game.TimesLevelsPlayed = 4;
    // One half has an exact binary form, so the saved text holds the plain digits 0.5 that the
    // search below looks for.
    game.SetBackGroundAudioVolume(0.5f);

    world->ApplicationPause(true);
    const std::string saved = FileText();
    // The searches expect compact JSON, with no space after the colon. A change to the way the
    // document is written would break them even if the values were right.
    EXPECT_NE(saved.find(R"("TimesGamePlayed":1)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("TimesLevelsPlayed":4)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("BackGroundAudioVolume":0.5)"), std::string::npos) << saved;

    // A start adds one to both start counters, taking them from 1 to 2, while the level count and
    // the volume come back just as they were saved.
    GameManager& again = RestartGame();
    EXPECT_EQ(again.TimesGamePlayed, 2);
    EXPECT_EQ(again.TimesPlayedForRatingPrompt, 2);
    EXPECT_EQ(again.TimesLevelsPlayed, 4);
    EXPECT_FLOAT_EQ(again.BackGroundAudioVolume(), 0.5f);
}

TEST_F(GameManagerTest, QuittingSaves) {
    // Nothing here calls SaveState, so the 9 can reach the file only through the quit.
    StartGame().TimesLevelsPlayed = 9;
    world->ApplicationQuit();
    EXPECT_NE(FileText().find(R"("TimesLevelsPlayed":9)"), std::string::npos);
}

TEST_F(GameManagerTest, VolumesAreStoredPlainAndAnnouncedOnlyWhenChanged) {
    // The value is stored unencrypted before the game starts in secure mode. Reading 0.25 back
    // shows that the volume is looked up as a plain entry there too; the background volume has no
    // entry and falls back to 1.
    PreferencesFactory::SetFloat("EffectAudioVolume", 0.25f, false);
    GameManager& game = StartGame([](GameManager& manager) { manager.SecurePreferences = true; });
    EXPECT_FLOAT_EQ(game.EffectAudioVolume(), 0.25f);
    EXPECT_FLOAT_EQ(game.BackGroundAudioVolume(), 1.0f);
    recorder.Listen<Audio::Messages::BackgroundVolumeChangedMessage>();
    recorder.Listen<Audio::Messages::EffectVolumeChangedMessage>();
    // The volume is 1 already, so this call must stay silent. Three setters run but two messages
    // are expected, in the order of the calls that changed something.
    game.SetBackGroundAudioVolume(1.0f);
    game.SetEffectAudioVolume(0.0f);
    game.SetBackGroundAudioVolume(0.3f);
    Frames(1);
    EXPECT_EQ(recorder.Texts,
              (std::vector<std::string>{
                  "EffectVolumeChangedMessage: EffectVolumeChangedMessage Old: 0.25, New: 0",
                  "BackgroundVolumeChangedMessage: BackgroundVolumeChangedMessage Old: 1, New: "
                  "0.3"}));
    game.SaveState();
    EXPECT_NE(FileText().find(R"("EffectAudioVolume":0)"), std::string::npos)
        << "readable in the document even in secure mode: " << FileText();
}

TEST_F(GameManagerTest, SecureModeWithoutPassPhraseWarns) {
    struct Case {
        bool Secure;
        std::string PassPhrase;
        bool Warns;
    };
    // The warning needs both conditions: secure mode on and no phrase of the game's own. The third
    // case also checks that UseSecurePrefs goes back to false after two secure starts.
    for (const Case& test :
         {Case{true, "", true}, Case{true, "our own phrase", false}, Case{false, "", false}}) {
        world = std::make_unique<Engine::World>(resources, registry, 7);
        // A new capture for each case, or the warning from the first would still be found in the
        // second.
        Engine::LogCapture log;
        StartGame([&test](GameManager& manager) {
            manager.SecurePreferences = test.Secure;
            manager.PreferencesPassPhrase = test.PassPhrase;
        });
        EXPECT_EQ(log.Contains("You have not set a custom pass phrase"), test.Warns)
            << test.Secure << " '" << test.PassPhrase << "'";
        EXPECT_EQ(PreferencesFactory::UseSecurePrefs(), test.Secure);
    }
}

TEST_F(GameManagerTest, CoinUnlockModesWarnThatTheyAreDeprecated) {
    Engine::LogCapture log;
    StartGame([](GameManager& manager) {
        manager.AutoCreateLevels = true;
        manager.LevelUnlockMode = GameStructure::UnlockModeType::Coins;
        manager.CoinsToUnlockLevels = 25;
    });
    EXPECT_TRUE(log.Contains("GameManager Unlock Modes are deprecated"));
    // The deprecated mode still has to work besides warning: a created level takes its price of 25
    // from CoinsToUnlockLevels.
    EXPECT_EQ(GameManager::Instance()->Levels->GetItem(2)->ValueToUnlock, 25);
}

// After restoring progress the game sets up again; the restored document must not be read
// back from the file.
TEST_F(GameManagerTest, ASecondSetUpKeepsTheDocumentInMemory) {
    StartGame().SaveState();
    // Without a file on disk the second set-up would have nothing to read back, and the test would
    // prove nothing.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "playerprefs.json"));
    // Set after the save and not saved again, so the file does not hold it. If GameSetup loaded
    // the file once more, the value would be lost.
    PreferencesFactory::SetInt("Restored", 1);
    GameManager::Instance()->GameSetup();
    EXPECT_EQ(PreferencesFactory::GetInt("Restored"), 1);
}

TEST_F(GameManagerTest, IdentifierBasePrefixesScenes) {
    // Without a game manager there is no base, and the scene name comes back unchanged.
    EXPECT_EQ(GameManager::GetIdentifierScene("Menu"), "Menu");
    StartGame([](GameManager& manager) { manager.IdentifierBase = "Blue"; });
    EXPECT_EQ(GameManager::GetIdentifierBase(), std::optional<std::string>("Blue"));
    EXPECT_EQ(GameManager::GetIdentifierScene("Menu"), "Blue-Menu");

    content.Write("Scenes/Blue-Menu.json", R"({"name": "Blue-Menu"})");
    // The caller passes the bare name; the base and the hyphen are added on the way, so the scene
    // that opens is Blue-Menu.
    GameManager::LoadSceneWithTransitions("Menu");
    Frames(40);  // the screen fades out first
    EXPECT_EQ(world->SceneName(), "Blue-Menu");
    EXPECT_TRUE(GameManager::IsActive()) << "survives the scene change";
}

class DisplayTest : public GameTest {
protected:
    // Listening starts after StartGame because the bus belongs to the game manager. Both message
    // types go to one recorder, so a test can check their order as well.
    GameManager& Start() {
        GameManager& game = StartGame();
        recorder.Listen<GameStructure::Game::Messages::DeviceOrientationChangedMessage>();
        recorder.Listen<GameStructure::Game::Messages::ResolutionChangedMessage>();
        return game;
    }
};

TEST_F(DisplayTest, PropertiesMeasureTheScreenInWorldUnits) {
    world->GetScreen().Resize(720, 1280);
    GameManager& game = Start();
    // Without a camera the view is 10 units high around the origin.
    EXPECT_FLOAT_EQ(game.WorldSize.y, 10.0f);
    // The width follows from the height and the shape of the screen: 10 * 720 / 1280 = 5.625. The
    // right edge lies at half of that, 2.8125, as the view is centred on the origin.
    EXPECT_FLOAT_EQ(game.WorldSize.x, 5.625f);
    EXPECT_FLOAT_EQ(game.WorldBottomLeftPosition.y, -5.0f);
    EXPECT_FLOAT_EQ(game.WorldTopRightPositionXYPlane.x, 2.8125f);
    EXPECT_FLOAT_EQ(game.AspectRatioMultiplier, 720.0f / 1280.0f * 0.75f);
    // The figures fit 4 inches divided by the screen height in inches: 1280 / 160 is 8 inches,
    // giving 0.5, and at 320 per inch the height is 4 inches, giving 1.
    EXPECT_FLOAT_EQ(game.PhysicalScreenHeightMultiplier, 0.5f) << "no density: 160 per inch";
    world->GetScreen().SetDpi(320.0f);
    // Called by hand so that the new density is measured at once, without waiting for the display
    // watch.
    game.SetDisplayProperties();
    EXPECT_FLOAT_EQ(game.PhysicalScreenHeightMultiplier, 1.0f);
}

TEST_F(DisplayTest, TurningTheDeviceIsAnnouncedWithinTheCheckPeriod) {
    GameManager& game = Start();
    std::vector<Engine::DeviceOrientation> turns;
    game.OnOrientationChange.emplace_back(
        [&turns](Engine::DeviceOrientation orientation) { turns.push_back(orientation); });
    world->GetScreen().SetOrientation(Engine::DeviceOrientation::FaceUp);
    Frames(40);
    EXPECT_TRUE(recorder.Texts.empty()) << "lying flat changes nothing";

    world->GetScreen().SetOrientation(Engine::DeviceOrientation::LandscapeRight);
    Frames(31);
    // The old value is Portrait and not FaceUp, so lying flat was not even remembered as the last
    // orientation.
    EXPECT_EQ(recorder.Texts,
              std::vector<std::string>{"DeviceOrientationChangedMessage: "
                                       "DeviceOrientationChangedMessage Old: Portrait, New: "
                                       "LandscapeRight"});
    EXPECT_EQ(turns,
              std::vector<Engine::DeviceOrientation>{Engine::DeviceOrientation::LandscapeRight});
    // Further checks pass in these frames; a turn is announced once and not again at each check.
    Frames(60);
    EXPECT_EQ(recorder.Texts.size(), 1u);
}

TEST_F(DisplayTest, ResizingIsAnnouncedAndRemeasured) {
    GameManager& game = Start();
    std::vector<Engine::Vector2> sizes;
    game.OnResolutionChange.emplace_back([&sizes](Engine::Vector2 size) { sizes.push_back(size); });
    world->GetScreen().Resize(1280, 720);
    Frames(31);
    // The test never sets an orientation. With no turn of its own, the new shape, wider than it is
    // high, is what makes the watch report LandscapeLeft, after the resolution message.
    EXPECT_EQ(recorder.Texts,
              (std::vector<std::string>{
                  "ResolutionChangedMessage: ResolutionChangedMessage Old: (720, 1280), New: "
                  "(1280, 720)",
                  "DeviceOrientationChangedMessage: DeviceOrientationChangedMessage Old: "
                  "Portrait, New: LandscapeLeft"}));
    EXPECT_EQ(sizes, (std::vector<Engine::Vector2>{Engine::Vector2{1280, 720}}));
    // The view stays 10 units high, so the wider screen shows more to the sides: about 17.8 units
    // instead of 5.625.
    EXPECT_FLOAT_EQ(game.WorldSize.x, 10.0f * 1280.0f / 720.0f);
}

TEST_F(DisplayTest, ACheckDelayOfZeroTurnsTheWatchOff) {
    // The delay has to be in place when the game starts, so this test uses StartGame with a
    // setting and not Start. Zero means no checks at all, not a check on each frame.
    StartGame([](GameManager& manager) { manager.DisplayChangeCheckDelay = 0.0f; });
    recorder.Listen<GameStructure::Game::Messages::ResolutionChangedMessage>();
    world->GetScreen().Resize(1280, 720);
    Frames(120);
    EXPECT_TRUE(recorder.Texts.empty());
}

}  // namespace
}  // namespace VelmoraTest
