/*
 * Sets up the state the running game shares (preferences, counters, volumes, screen measurements,
 * and the managers of players, worlds, levels and characters) and passes its messages on.
 * GameSetup runs its steps in a fixed order, because the later ones read what the earlier ones
 * prepared. From then on Update empties the message queue, while a routine compares the screen
 * with the values it remembers and announces changes. The static functions look up the active
 * manager on each call and do without it when there is none. SaveState writes the counters and
 * volumes back under the keys they were read from.
 */
#include "velmora/game_structure/game_manager.h"

#include <cmath>

#include "platform/engine/audio/audio_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/ui/transitions.h"
#include "platform/engine/view/camera.h"
#include "platform/services/system_language.h"
#include "velmora/audio/messages/background_volume_changed_message.h"
#include "velmora/audio/messages/effect_volume_changed_message.h"
#include "velmora/game_structure/game/messages/device_orientation_changed_message.h"
#include "velmora/game_structure/game/messages/resolution_changed_message.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/numbers/approximately.h"
#include "velmora/preferences/preferences_factory.h"

namespace Velmora::GameStructure {

using Preferences::PreferencesFactory;

namespace {

// The volumes stay plain entries of the document, also in secure mode.
constexpr bool kPlain = false;

// These readings do not tell portrait from landscape, so CheckOrientation passes over them.
bool IsFlat(Engine::DeviceOrientation orientation) {
    return orientation == Engine::DeviceOrientation::Unknown ||
           orientation == Engine::DeviceOrientation::FaceUp ||
           orientation == Engine::DeviceOrientation::FaceDown;
}

spdlog::level::level_enum LogThreshold(GameManager::DebugLevelType level) {
    switch (level) {
        case GameManager::DebugLevelType::Information:
            return spdlog::level::info;
        case GameManager::DebugLevelType::Warning:
            return spdlog::level::warn;
        case GameManager::DebugLevelType::Error:
            return spdlog::level::err;
        case GameManager::DebugLevelType::None:
            return spdlog::level::off;
    }
    // Reached when the setting holds a number that matches no enumerator. With no default label in
    // the switch, the compiler can still warn about an enumerator added later.
    return spdlog::level::warn;
}

}  // namespace

// Gives the localisation code access to resources and messages without it knowing the game
// manager. It keeps a reference to the world's resources, so it must not outlive them.
class GameManager::LocalisationHost final : public Localisation::ILocalisationHost {
public:
    explicit LocalisationHost(Engine::Resources& resources) : resources_(resources) {}

    [[nodiscard]] std::optional<std::string> ResourceText(std::string_view name) const override {
        return resources_.Text(name);
    }
    [[nodiscard]] std::optional<std::string> GameResourceText(
        std::string_view name) const override {
        return LoadResource<std::string>(name, true);
    }
    [[nodiscard]] std::string SystemLanguageName() const override {
        return std::string(Services::SystemLanguageName(Services::DeviceSystemLanguage()));
    }
    // Takes ownership of the message. With no active manager the message is destroyed on return
    // and nobody receives it.
    void SafeQueueMessage(std::unique_ptr<Messaging::BaseMessage> message) override {
        if (Messaging::Messenger* bus = Messenger()) bus->QueueMessage(std::move(message));
    }

private:
    Engine::Resources& resources_;
};

// The messenger exists from construction on, so messages can be queued before GameSetup has run.
GameManager::GameManager() : messenger_(std::make_unique<Messaging::Messenger>()) {}

// Defined here, where LocalisationHost is a complete type, which a unique_ptr to it needs for
// deletion.
GameManager::~GameManager() = default;

Messaging::Messenger* GameManager::Messenger() {
    GameManager* instance = Instance();
    return instance != nullptr ? instance->messenger_.get() : nullptr;
}

// Hands the message to the messenger at once instead of queueing it. False can mean that there is
// no manager or that TriggerMessage itself returned false; the caller cannot tell which.
bool GameManager::SafeTriggerMessage(const Messaging::BaseMessage& message) {
    Messaging::Messenger* bus = Messenger();
    return bus != nullptr && bus->TriggerMessage(message);
}

// Offers the possible names of a resource from the most specific to the most general until visit
// returns true. With base "Game1", name "Logo" and fallback set, these are "Game1/Logo", "Logo"
// and "Default/Logo"; without fallback, just "Game1/Logo". With no active manager visit is not
// called at all.
void GameManager::VisitResourceCandidates(std::string_view name, bool fallback,
                                          const CandidateVisit& visit) {
    GameManager* instance = Instance();
    if (instance == nullptr) return;
    Engine::Resources& resources = instance->GetWorld().GetResources();
    const std::string plain(name);
    if (!instance->IdentifierBase.empty() &&
        visit(resources, instance->IdentifierBase + "/" + plain))
        return;
    // Without an identifier base the plain name is the resource itself.
    if ((fallback || instance->IdentifierBase.empty()) && visit(resources, plain)) return;
    // The last candidate, so the result of visit no longer matters.
    if (fallback) visit(resources, "Default/" + plain);
}

std::optional<std::string> GameManager::GetIdentifierBase() {
    GameManager* instance = Instance();
    if (instance == nullptr || instance->IdentifierBase.empty()) return std::nullopt;
    return instance->IdentifierBase;
}

// With base "Game1" the scene "Menu" becomes "Game1-Menu"; without a base it stays "Menu". Scene
// files have to be named to match.
std::string GameManager::GetIdentifierScene(std::string_view sceneName) {
    std::optional<std::string> base = GetIdentifierBase();
    return base ? *base + "-" + std::string(sceneName) : std::string(sceneName);
}

void GameManager::LoadSceneWithTransitions(std::string_view sceneName) {
    GameManager* instance = Instance();
    if (instance == nullptr) {
        Engine::Log().warn("LoadSceneWithTransitions({}): no game manager is active", sceneName);
        return;
    }
    const std::string scene = GetIdentifierScene(sceneName);
    // A duration of zero or less means no fade: the scene is loaded directly.
    if (instance->SceneTransitionSeconds <= 0.0f) {
        instance->GetWorld().LoadScene(scene);
        return;
    }
    // A refused request is logged and dropped, not kept for later, so the scene change already
    // running wins.
    if (!Engine::FadeThenLoadScene(instance->GetWorld(), scene, instance->SceneTransitionSeconds))
        Engine::Log().warn("LoadSceneWithTransitions({}): another scene change is under way",
                           scene);
}

// Before BuildItemManagers has created Players, the setters here do nothing and the getters return
// null, so callers of GetPlayer must check the result.
void GameManager::SetPlayer(PlayerItem* player) {
    if (Players) Players->SetSelected(player);
}

PlayerItem* GameManager::GetPlayer() const {
    return Players ? Players->Selected() : nullptr;
}

PlayerItem* GameManager::GetPlayer(int playerNumber) const {
    return Players ? Players->GetItem(playerNumber) : nullptr;
}

void GameManager::SetPlayerByNumber(int playerNumber) {
    if (Players) Players->SetSelected(playerNumber);
}

void GameManager::SetBackGroundAudioVolume(float volume) {
    const float old = std::exchange(backGroundAudioVolume_, volume);
    if (Engine::AudioSource* player = BackGroundAudioSource.Get()) player->SetVolume(volume);
    // GameSetup clears IsInitialised while it reads the stored volumes, so restoring them sends no
    // message. Later calls send one if the value really differs, but the player's volume is set
    // either way.
    if (IsInitialised && !Numbers::Approximately(old, volume))
        SafeQueueMessage(Audio::Messages::BackgroundVolumeChangedMessage(old, volume));
}

void GameManager::SetEffectAudioVolume(float volume) {
    const float old = std::exchange(effectAudioVolume_, volume);
    // Reaches players that are sounding as well as idle ones. References whose player is gone give
    // null and are skipped.
    for (const auto& effect : EffectAudioSources)
        if (Engine::AudioSource* player = effect.Get()) player->SetVolume(volume);
    if (IsInitialised && !Numbers::Approximately(old, volume))
        SafeQueueMessage(Audio::Messages::EffectVolumeChangedMessage(old, volume));
}

// Plays on the first idle effect player and adds a new one when all are busy, so a running effect
// is not cut off. The list thus grows to the largest number of effects heard at once: with two
// players busy, a third effect adds a third player, which is reused afterwards.
void GameManager::PlayEffect(std::string_view clip, float pitchLow, float pitchHigh) {
    const float pitch = GetWorld().Rand().Range(pitchLow, pitchHigh);
    Engine::AudioSource* free = nullptr;
    for (const auto& effect : EffectAudioSources) {
        Engine::AudioSource* player = effect.Get();
        if (player != nullptr && !player->IsPlaying()) {
            free = player;
            break;
        }
    }
    Engine::AudioSource& player = free != nullptr ? *free : AddEffectPlayer();
    player.SetClip(std::string(clip));
    player.SetPitch(pitch);
    player.Play();
}

Engine::AudioSource& GameManager::AddEffectPlayer() {
    auto& player = Owner().AddComponent<Engine::AudioSource>();
    // SetEffectAudioVolume reaches just the players already in the list, so a new one must be
    // given the current volume here.
    player.SetVolume(effectAudioVolume_);
    // Being in the list lets PlayEffect reuse the player and later volume changes reach it.
    EffectAudioSources.emplace_back(player);
    return player;
}
void GameManager::GameSetup() {
    SingletonPersistant::GameSetup();
    Engine::Log().set_level(LogThreshold(DebugLevel));
    // Also matters when set-up runs again: it keeps the volume setters silent until the end of
    // this method.
    IsInitialised = false;
    // Must come before the counters, volumes and items are read, as it decides how the preferences
    // store is accessed.
    ConfigurePreferences();
    IsUserInteractionEnabled = true;
    IsSplashScreenShown = false;
    ReadCounters();
    // Must come before ReadVolumes, which takes its default volumes from the players found here
    // and applies the result to them.
    FindAudioPlayers();
    ReadVolumes();
    SetDisplayProperties();
    Localisation::LocaliseText::SetAllowedLanguages(SupportedLanguages);
    BuildItemManagers();
    // A check left from an earlier set-up is stopped first; otherwise two would run side by side
    // and report each change twice.
    StopRoutine(displayCheck_);
    // A delay of about zero turns the check off, and then resolution and orientation changes are
    // not announced.
    if (!Numbers::Approximately(DisplayChangeCheckDelay, 0.0f))
        displayCheck_ = StartRoutine(DisplayChangeCheck());
    IsInitialised = true;
}

void GameManager::SaveState() {
    PreferencesFactory::SetInt("TimesPlayedForRatingPrompt", TimesPlayedForRatingPrompt);
    PreferencesFactory::SetInt("TimesGamePlayed", TimesGamePlayed);
    PreferencesFactory::SetInt("TimesLevelsPlayed", TimesLevelsPlayed);
    // The kPlain argument must match the one in ReadVolumes, so that a volume is looked up the
    // same way it was stored.
    PreferencesFactory::SetFloat("BackGroundAudioVolume", backGroundAudioVolume_, kPlain);
    PreferencesFactory::SetFloat("EffectAudioVolume", effectAudioVolume_, kPlain);
    PreferencesFactory::Save();
}

void GameManager::GameDestroy() {
    SingletonPersistant::GameDestroy();
    // The engine's own default, for what runs after the game (and the next test).
    Engine::Log().set_level(spdlog::level::info);
    // LocaliseText holds a bare pointer to the host, so it is cleared before the host is
    // destroyed. A manager that installed no host leaves the current one alone.
    if (localisationHost_) Localisation::LocaliseText::SetHost(nullptr);
    localisationHost_.reset();
}

// Can be called repeatedly: the host is created once and then handed over again. Ownership stays
// with the manager, and GameDestroy takes the host back.
void GameManager::InstallLocalisationHost() {
    if (!localisationHost_)
        localisationHost_ = std::make_unique<LocalisationHost>(GetWorld().GetResources());
    Localisation::LocaliseText::SetHost(localisationHost_.get());
}

void GameManager::SetDisplayProperties() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    const Engine::CameraView view = Engine::CameraView::Of(GetWorld());
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    // An orthographic camera maps every depth to the same point, so the corners on the plane
    // z = 0 are the corners themselves.
    WorldBottomLeftPosition = view.ScreenToWorld({0.0f, 0.0f});
    WorldTopRightPosition = view.ScreenToWorld({width, height});
    WorldBottomLeftPositionXYPlane = WorldBottomLeftPosition;
    WorldTopRightPositionXYPlane = WorldTopRightPosition;
    WorldSize = WorldTopRightPosition - WorldBottomLeftPosition;
    // Relative to a 4:3 screen: 1024 x 768 gives 1.0, and 1920 x 1080 gives about 1.33. A height
    // of zero gives 0 instead of a division by zero.
    AspectRatioMultiplier = height > 0.0f ? width / height * 0.75f : 0.0f;
    // A screen that reports no density gets the default, which also keeps the next division valid.
    const float dpi = screen.Dpi() > 0.0f ? screen.Dpi() : Engine::Screen::kDefaultDpi;
    const float inches = height / dpi;
    // Above 1 on screens lower than the reference height, below 1 on taller ones. For example,
    // 1920 pixels at 320 dpi are 6 inches, so a reference of 3 inches gives 0.5.
    PhysicalScreenHeightMultiplier =
        inches > 0.0f ? ReferencePhysicalScreenHeightInInches / inches : 0.0f;
}

// Messages sent with SafeQueueMessage wait until this call, so their receivers run here and not
// inside the code that made the change.
void GameManager::Update() {
    messenger_->ProcessQueue();
}

void GameManager::ConfigurePreferences() const {
    PreferencesFactory::SetUseSecurePrefs(SecurePreferences);
    if (SecurePreferences) {
        // An empty phrase is not passed on to the factory; the warning is all that happens.
        if (PreferencesPassPhrase.empty())
            Engine::Log().warn(
                "You have not set a custom pass phrase in GameManager | Player Preferences. "
                "Please correct for improved security.");
        else
            PreferencesFactory::SetPassPhrase(PreferencesPassPhrase);
    }
    PreferencesFactory::SetAutoConvertUnsecurePrefs(AutoConvertUnsecurePrefs);
}

// The two counters raised by one include the run now starting, so a first run gives 1. The new
// values stay in memory until SaveState; set-up run again before that reads the same stored
// numbers and does not count twice.
void GameManager::ReadCounters() {
    TimesGamePlayed = PreferencesFactory::GetInt("TimesGamePlayed", 0) + 1;
    TimesLevelsPlayed = PreferencesFactory::GetInt("TimesLevelsPlayed", 0);
    TimesPlayedForRatingPrompt = PreferencesFactory::GetInt("TimesPlayedForRatingPrompt", 0) + 1;
}

// The order of the audio components on the owning object matters: the first plays the music and
// the rest play effects. Three components give one music player and two effect players; with none,
// the music reference is null.
void GameManager::FindAudioPlayers() {
    std::vector<Engine::AudioSource*> players = Owner().GetComponents<Engine::AudioSource>();
    BackGroundAudioSource = players.empty() ? nullptr : players.front();
    EffectAudioSources.clear();
    for (std::size_t i = 1; i < players.size(); ++i) EffectAudioSources.emplace_back(players[i]);
}

void GameManager::ReadVolumes() {
    // Without a stored choice the players keep the volumes the scene gave them.
    const Engine::AudioSource* music = BackGroundAudioSource.Get();
    // The first effect player speaks for all of them. If nothing is stored and the scene gives two
    // players 0.5 and 0.8, both end up at 0.5.
    const Engine::AudioSource* effect =
        EffectAudioSources.empty() ? nullptr : EffectAudioSources.front().Get();
    const float musicVolume = music != nullptr ? music->volume : 1.0f;
    const float effectVolume = effect != nullptr ? effect->volume : 1.0f;
    SetBackGroundAudioVolume(
        PreferencesFactory::GetFloat("BackGroundAudioVolume", musicVolume, kPlain));
    SetEffectAudioVolume(PreferencesFactory::GetFloat("EffectAudioVolume", effectVolume, kPlain));
}

void GameManager::BuildItemManagers() {
    // Managers of an earlier set-up go first: their items must not answer for the new player.
    Characters.reset();
    Levels.reset();
    Worlds.reset();
    Players = std::make_unique<PlayerManager>();
    // Player numbers start at 0, unlike the other items, which start at 1: a PlayerCount of 4
    // loads players 0 to 3. Players come first because the selections of the other managers are
    // kept with the current player, and ReadSelection answers -1 when there is none.
    Players->Load(0, PlayerCount - 1, -1, false);
    WarnOfDeprecatedUnlockModes();
    const int levelPrice = PriceFor(LevelUnlockMode, CoinsToUnlockLevels);
    // Worlds take precedence: with both options set, BuildWorlds creates levels for each world by
    // its own number range, and NumberOfAutoCreatedLevels is not used.
    if (AutoCreateWorlds) {
        BuildWorlds(levelPrice);
    } else if (AutoCreateLevels) {
        Levels = std::make_shared<LevelItemManager>();
        Levels->Load(1, NumberOfAutoCreatedLevels, levelPrice, LoadLevelDatafromResources);
    }
    if (AutoCreateCharacters) {
        Characters = std::make_unique<CharacterManager>();
        Characters->Load(1, NumberOfAutoCreatedCharacters,
                         PriceFor(CharacterUnlockMode, CoinsToUnlockCharacters),
                         LoadCharacterDatafromResources);
    }
}

void GameManager::BuildWorlds(int levelPrice) {
    Worlds = std::make_unique<WorldManager>();
    Worlds->Load(1, NumberOfAutoCreatedWorlds, PriceFor(WorldUnlockMode, CoinsToUnlockWorlds),
                 LoadWorldDatafromResources);
    if (!AutoCreateLevels) return;
    const auto& worlds = Worlds->Items();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        // Entries are matched by position, so world 1 uses entry 0. With ranges 1-10 and 11-20,
        // world 2 gets levels 11 to 20, and a third world is logged and gets no level manager
        // here.
        if (i >= WorldLevelNumbers.size()) {
            Engine::Log().warn("GameManager: WorldLevelNumbers has no entry for world {}", i + 1);
            continue;
        }
        worlds[i]->Levels = std::make_shared<LevelItemManager>();
        worlds[i]->Levels->Load(WorldLevelNumbers[i].Min, WorldLevelNumbers[i].Max, levelPrice,
                                LoadLevelDatafromResources);
    }
    // Levels shares the selected world's manager instead of copying it, so both see the same items
    // and selection. It stays null when no world is selected or the selected one had no entry.
    if (Worlds->Selected() != nullptr) Levels = Worlds->Selected()->Levels;
}

// The configured coins count just in Coins mode: 25 coins give 25 there and -1 in the other modes,
// the same value the players are loaded with.
int GameManager::PriceFor(UnlockModeType mode, int coins) const {
    return mode == UnlockModeType::Coins ? coins : -1;
}

void GameManager::WarnOfDeprecatedUnlockModes() const {
    if (WorldUnlockMode != UnlockModeType::Coins && LevelUnlockMode != UnlockModeType::Coins &&
        CharacterUnlockMode != UnlockModeType::Coins)
        return;
    Engine::Log().warn(
        "GameManager Unlock Modes are deprecated in favour of the more powerful UnlockXxx options "
        "in GameItem configuration files and will soon be removed. Change the GameManager "
        "settings to Custom to remove this warning and add / configure GameItem configuration "
        "files.");
}

Engine::Routine GameManager::DisplayChangeCheck() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    Engine::Vector2 resolution{static_cast<float>(screen.Width()),
                               static_cast<float>(screen.Height())};
    // If the device lies flat at the start, that reading is remembered, and the first upright or
    // sideways one then counts as a change.
    Engine::DeviceOrientation orientation = screen.Orientation();
    for (;;) {
        // Both locals live as long as the routine and are passed by reference, so each check
        // updates what the next round compares with.
        CheckResolution(resolution);
        CheckOrientation(orientation);
        co_await Engine::WaitSeconds{DisplayChangeCheckDelay};
    }
}

void GameManager::CheckResolution(Engine::Vector2& remembered) {
    const Engine::Screen& screen = GetWorld().GetScreen();
    const Engine::Vector2 current{static_cast<float>(screen.Width()),
                                  static_cast<float>(screen.Height())};
    if (Numbers::Approximately(remembered.x, current.x) &&
        Numbers::Approximately(remembered.y, current.y))
        return;
    // The new size is remembered before anyone is told, so one change is reported once.
    const Engine::Vector2 old = std::exchange(remembered, current);
    // Has to precede the message and the callbacks, so that receivers find the measurements of the
    // new resolution. The callbacks run right away, the queued message later.
    SetDisplayProperties();
    SafeQueueMessage(Game::Messages::ResolutionChangedMessage(old, current));
    for (const auto& callback : OnResolutionChange) callback(current);
}

void GameManager::CheckOrientation(Engine::DeviceOrientation& remembered) {
    const Engine::DeviceOrientation current = GetWorld().GetScreen().Orientation();
    // A flat reading leaves the remembered orientation untouched. Portrait, then face up, then
    // portrait reports nothing; portrait, then face up, then landscape reports one change from
    // portrait to landscape.
    if (IsFlat(current) || current == remembered) return;
    const Engine::DeviceOrientation old = std::exchange(remembered, current);
    SetDisplayProperties();
    SafeQueueMessage(Game::Messages::DeviceOrientationChangedMessage(old, current));
    for (const auto& callback : OnOrientationChange) callback(current);
}

}  // namespace Velmora::GameStructure

namespace Engine {

bool SettingTraits<Velmora::GameStructure::MinMax>::Read(const nlohmann::json& v,
                                                         Velmora::GameStructure::MinMax& out,
                                                         SettingContext& context) {
    // Needed before the lookups below, because value() throws on JSON that is not an object.
    if (!v.is_object()) return false;
    Velmora::GameStructure::MinMax read;
    // A missing bound counts as 0, so {"Max": 5} reads as 0 to 5, while a bound of the wrong kind
    // makes the whole read fail.
    if (!SettingTraits<int>::Read(v.value("Min", nlohmann::json(0)), read.Min, context) ||
        !SettingTraits<int>::Read(v.value("Max", nlohmann::json(0)), read.Max, context))
        return false;
    // Assigned after both bounds were read, so a failed read leaves the caller's value as it was.
    out = read;
    return true;
}

}  // namespace Engine
