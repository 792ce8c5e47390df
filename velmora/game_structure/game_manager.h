#pragma once
// The central persistent singleton of the start scene: owns the message bus, configures the
// preferences store, builds the game item managers, keeps the play counters and audio volumes,
// measures the screen in world units and watches for resolution and orientation changes.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/audio/audio_source.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/characters/object_model/character_game_item_manager.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"
#include "velmora/game_structure/levels/object_model/level_game_item_manager.h"
#include "velmora/game_structure/players/object_model/player_game_item_manager.h"
#include "velmora/game_structure/resource_readers.h"
#include "velmora/game_structure/worlds/object_model/world_game_item_manager.h"
#include "velmora/messaging/messenger.h"
#include "velmora/scene_objects/singleton.h"

namespace Velmora::GameStructure {

using PlayerManager = Players::ObjectModel::PlayerGameItemManager;
using LevelItemManager = Levels::ObjectModel::LevelGameItemManager;
using WorldManager = Worlds::ObjectModel::WorldGameItemManager;
using CharacterManager = Characters::ObjectModel::CharacterGameItemManager;
using PlayerItem = Players::ObjectModel::Player;
using UnlockModeType = GameItems::ObjectModel::GameItem::UnlockModeType;

// The first and last level number of one world.
struct MinMax {
    int Min = 0;
    int Max = 0;
};

}  // namespace Velmora::GameStructure

namespace Engine {

template <>
struct SettingTraits<Velmora::GameStructure::MinMax> {
    static constexpr const char* kName = "{\"Min\": integer, \"Max\": integer}";
    static bool Read(const nlohmann::json& v, Velmora::GameStructure::MinMax& out,
                     SettingContext& context);
};

}  // namespace Engine

namespace Velmora::GameStructure {

class GameManager : public SceneObjects::SingletonPersistant<GameManager> {
public:
    static constexpr std::string_view TypeNameFull = "Velmora::GameStructure::GameManager";

    enum class DebugLevelType { Information = 0, Warning = 1, Error = 2, None = 99 };

    // Settings (the start scene configures them).
    std::string GameName;
    std::string PlayWebUrl;
    std::string PlayMarketUrl;
    std::string iOSWebUrl;
    std::string IdentifierBase;
    DebugLevelType DebugLevel = DebugLevelType::Warning;
    bool SecurePreferences = false;
    std::string PreferencesPassPhrase;
    bool AutoConvertUnsecurePrefs = false;
    float ReferencePhysicalScreenHeightInInches = 4.0f;
    float DisplayChangeCheckDelay = 0.5f;
    int DefaultLives = 3;
    int PlayerCount = 1;
    bool AutoCreateWorlds = false;
    int NumberOfAutoCreatedWorlds = 0;
    bool LoadWorldDatafromResources = false;
    UnlockModeType WorldUnlockMode = UnlockModeType::Custom;
    int CoinsToUnlockWorlds = 10;
    std::vector<MinMax> WorldLevelNumbers;
    bool AutoCreateLevels = false;
    int NumberOfAutoCreatedLevels = 10;
    bool LoadLevelDatafromResources = false;
    UnlockModeType LevelUnlockMode = UnlockModeType::Custom;
    int CoinsToUnlockLevels = 10;
    bool AutoCreateCharacters = false;
    int NumberOfAutoCreatedCharacters = 10;
    bool LoadCharacterDatafromResources = false;
    UnlockModeType CharacterUnlockMode = UnlockModeType::Custom;
    int CoinsToUnlockCharacters = 10;
    std::vector<std::string> SupportedLanguages;
    // How long the screen takes to cover, and again to uncover, around a scene change; 0 loads
    // without a transition.
    float SceneTransitionSeconds = 0.25f;

    // A template so that a game's own manager declares these and then its own.
    template <class C>
    requires std::is_base_of_v<GameManager, C>
    static void DeclareSettings(Engine::Settings<C>& s);

    // Run-time state.
    bool IsInitialised = false;
    bool IsUserInteractionEnabled = false;
    bool IsSplashScreenShown = false;
    int TimesGamePlayed = 0;
    int TimesLevelsPlayed = 0;
    int TimesPlayedForRatingPrompt = 0;
    Engine::Vector3 WorldBottomLeftPosition;
    Engine::Vector3 WorldTopRightPosition;
    Engine::Vector3 WorldBottomLeftPositionXYPlane;
    Engine::Vector3 WorldTopRightPositionXYPlane;
    Engine::Vector3 WorldSize;
    float AspectRatioMultiplier = 0.0f;
    float PhysicalScreenHeightMultiplier = 0.0f;
    std::unique_ptr<PlayerManager> Players;
    // With worlds, the selected world's level list, shared with the world.
    std::shared_ptr<LevelItemManager> Levels;
    std::unique_ptr<WorldManager> Worlds;
    std::unique_ptr<CharacterManager> Characters;
    // The first audio player on the game manager's object plays the music, the others effects.
    Engine::Ref<Engine::AudioSource> BackGroundAudioSource;
    std::vector<Engine::Ref<Engine::AudioSource>> EffectAudioSources;
    std::vector<std::function<void(Engine::Vector2)>> OnResolutionChange;
    std::vector<std::function<void(Engine::DeviceOrientation)>> OnOrientationChange;

    GameManager();
    ~GameManager() override;

    // The bus and its guarded access points: without an active game manager they do nothing
    // and report false.
    [[nodiscard]] static Messaging::Messenger* Messenger();
    // An inactive subscription when there is no bus; the handler is bool(const T&).
    template <Messaging::MessageClass T, class Handler>
    [[nodiscard]] static Messaging::Subscription SafeSubscribe(Handler handler) {
        Messaging::Messenger* bus = Messenger();
        return bus != nullptr ? bus->Subscribe<T>(std::move(handler)) : Messaging::Subscription();
    }
    // A member function of the subscriber, taking T or a base class of it.
    template <Messaging::MessageClass T, class Receiver, class M>
    [[nodiscard]] static Messaging::Subscription SafeSubscribe(Receiver* receiver,
                                                               bool (Receiver::*handle)(const M&)) {
        return SafeSubscribe<T>(
            [receiver, handle](const T& message) { return (receiver->*handle)(message); });
    }
    template <Messaging::MessageClass T>
    static bool SafeQueueMessage(T message) {
        Messaging::Messenger* bus = Messenger();
        return bus != nullptr && bus->QueueMessage(std::move(message));
    }
    static bool SafeTriggerMessage(const Messaging::BaseMessage& message);

    // Looks the name up under the identifier base, then (with fallback) plain and under
    // "Default/"; none when nothing is found or no game manager is active.
    template <class T>
    [[nodiscard]] static std::optional<T> LoadResource(std::string_view name, bool fallback) {
        std::optional<T> found;
        VisitResourceCandidates(
            name, fallback, [&found](Engine::Resources& resources, const std::string& candidate) {
                found = ResourceReader<T>::Read(resources, candidate);
                return found.has_value();
            });
        return found;
    }
    [[nodiscard]] static std::optional<std::string> GetIdentifierBase();
    [[nodiscard]] static std::string GetIdentifierScene(std::string_view sceneName);
    // Through the screen fade; a request while a fade runs is dropped (the first one wins).
    static void LoadSceneWithTransitions(std::string_view sceneName);

    [[nodiscard]] PlayerItem* Player() const { return GetPlayer(); }
    void SetPlayer(PlayerItem* player);
    [[nodiscard]] PlayerItem* GetPlayer() const;
    [[nodiscard]] PlayerItem* GetPlayer(int playerNumber) const;
    void SetPlayerByNumber(int playerNumber);

    [[nodiscard]] float BackGroundAudioVolume() const { return backGroundAudioVolume_; }
    void SetBackGroundAudioVolume(float volume);
    [[nodiscard]] float EffectAudioVolume() const { return effectAudioVolume_; }
    void SetEffectAudioVolume(float volume);
    // On the first free effect player, at a random pitch between the two; when all are busy a
    // new player joins for this and later calls. A missing clip only logs a warning.
    void PlayEffect(std::string_view clip, float pitchLow = 1.0f, float pitchHigh = 1.0f);

    void GameSetup() override;
    void SaveState() override;
    void GameDestroy() override;
    void SetDisplayProperties();
    // Puts the game's own background tune back in the music player; a game that has one says
    // which.
    virtual void ResetDefaultSound() {}

protected:
    // Applies the data folder handed over by the program (once) and the secure mode settings;
    // a subclass whose set-up reads the store before this class's calls it first.
    void ConfigurePreferences() const;
    // Lets the localisation store read the game's tables and announce changes on this bus, with
    // the device's language; undone when the game manager goes. Tests of the framework that
    // bring their own host leave it out.
    void InstallLocalisationHost();

    void Update() override;

private:
    using CandidateVisit = std::function<bool(Engine::Resources&, const std::string&)>;
    static void VisitResourceCandidates(std::string_view name, bool fallback,
                                        const CandidateVisit& visit);

    class LocalisationHost;

    void ReadCounters();
    void FindAudioPlayers();
    void ReadVolumes();
    Engine::AudioSource& AddEffectPlayer();
    void BuildItemManagers();
    void BuildWorlds(int levelPrice);
    [[nodiscard]] int PriceFor(UnlockModeType mode, int coins) const;
    void WarnOfDeprecatedUnlockModes() const;
    Engine::Routine DisplayChangeCheck();
    void CheckResolution(Engine::Vector2& remembered);
    void CheckOrientation(Engine::DeviceOrientation& remembered);

    std::unique_ptr<Messaging::Messenger> messenger_;
    std::unique_ptr<LocalisationHost> localisationHost_;
    float backGroundAudioVolume_ = 1.0f;
    float effectAudioVolume_ = 1.0f;
    Engine::RoutineHandle displayCheck_;
};

template <class C>
requires std::is_base_of_v<GameManager, C>
void GameManager::DeclareSettings(Engine::Settings<C>& s) {
    s.Field("GameName", &GameManager::GameName)
        .Field("PlayWebUrl", &GameManager::PlayWebUrl)
        .Field("PlayMarketUrl", &GameManager::PlayMarketUrl)
        .Field("iOSWebUrl", &GameManager::iOSWebUrl)
        .Field("IdentifierBase", &GameManager::IdentifierBase)
        .Field("DebugLevel", &GameManager::DebugLevel)
        .Field("SecurePreferences", &GameManager::SecurePreferences)
        .Field("PreferencesPassPhrase", &GameManager::PreferencesPassPhrase)
        .Field("AutoConvertUnsecurePrefs", &GameManager::AutoConvertUnsecurePrefs)
        .Field("ReferencePhysicalScreenHeightInInches",
               &GameManager::ReferencePhysicalScreenHeightInInches)
        .Field("DisplayChangeCheckDelay", &GameManager::DisplayChangeCheckDelay)
        .Field("DefaultLives", &GameManager::DefaultLives)
        .Field("PlayerCount", &GameManager::PlayerCount)
        .Field("AutoCreateWorlds", &GameManager::AutoCreateWorlds)
        .Field("NumberOfAutoCreatedWorlds", &GameManager::NumberOfAutoCreatedWorlds)
        .Field("LoadWorldDatafromResources", &GameManager::LoadWorldDatafromResources)
        .Field("WorldUnlockMode", &GameManager::WorldUnlockMode)
        .Field("CoinsToUnlockWorlds", &GameManager::CoinsToUnlockWorlds)
        .Field("WorldLevelNumbers", &GameManager::WorldLevelNumbers)
        .Field("AutoCreateLevels", &GameManager::AutoCreateLevels)
        .Field("NumberOfAutoCreatedLevels", &GameManager::NumberOfAutoCreatedLevels)
        .Field("LoadLevelDatafromResources", &GameManager::LoadLevelDatafromResources)
        .Field("LevelUnlockMode", &GameManager::LevelUnlockMode)
        .Field("CoinsToUnlockLevels", &GameManager::CoinsToUnlockLevels)
        .Field("AutoCreateCharacters", &GameManager::AutoCreateCharacters)
        .Field("NumberOfAutoCreatedCharacters", &GameManager::NumberOfAutoCreatedCharacters)
        .Field("LoadCharacterDatafromResources", &GameManager::LoadCharacterDatafromResources)
        .Field("CharacterUnlockMode", &GameManager::CharacterUnlockMode)
        .Field("CoinsToUnlockCharacters", &GameManager::CoinsToUnlockCharacters)
        .Field("SupportedLanguages", &GameManager::SupportedLanguages)
        .Field("SceneTransitionSeconds", &GameManager::SceneTransitionSeconds);
}

}  // namespace Velmora::GameStructure
