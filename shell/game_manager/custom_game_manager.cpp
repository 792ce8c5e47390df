/*
 * Brings the game up from its stored preferences and keeps that state in step while it runs.
 * GameSetup does the work in a fixed order: preferences are configured before the steps that read
 * them, the level count is grown before the framework's own set-up runs, and lives, scores and
 * volumes are put right after it. ResetGame sends the same path through again, so the steps must
 * bear being repeated. The two subscriptions made on the way lead later language and notification
 * changes back to the reminder scheduling. SaveState goes the other way, from player to store to
 * backend.
 */
#include "shell/game_manager/custom_game_manager.h"

#include <string>

#include "online/game_sparks_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "platform/services/system_language.h"
#include "progression/free_prize/custom_free_prize_manager.h"
#include "progression/lives/lifes_controller.h"
#include "progression/notifications/local_notifications.h"
#include "shell/game_manager/come_back_reminders.h"
#include "shell/menu/language_controller.h"
#include "shell/menu/settings_messages.h"
#include "velmora/game_structure/banner_height.h"
#include "velmora/game_structure/constants.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

using Velmora::GameStructure::PlayerItem;
using Velmora::Localisation::LocaliseText;
using Velmora::Localisation::Messages::LocalisationChangedMessage;
using Velmora::Preferences::PreferencesFactory;

// The language stays a plain entry, also in secure mode.
constexpr bool kPlain = false;
constexpr std::string_view kLanguageKey = "Language";

}  // namespace

void CustomGameManager::DeclareSettings(Engine::Settings<CustomGameManager>& s) {
    GameManager::DeclareSettings(s);
    s.Field("defaultAudio", &CustomGameManager::defaultAudio)
        .Field("FirstScene", &CustomGameManager::FirstScene);
}

CustomGameManager* CustomGameManager::Instance() {
    return dynamic_cast<CustomGameManager*>(GameManager::Instance());
}

void CustomGameManager::GameSetup() {
    InstallLocalisationHost();
    ConfigurePreferences();
    CountLevels();
    // Asked once and kept for RestoreLives: RecordStart writes the first start date, so a second
    // call would answer false.
    const bool firstStart = RecordStart();
    GameManager::GameSetup();
    FollowDeviceLanguage();
    Subscribe();
    RegisterReminders();
    // Before the migration writes the player: that would store the fresh player's default lives
    // over a player whose lives ran out.
    RestoreLives(firstStart);
    MigrateScores();
    CapVolumes();
    if (BackGroundAudioVolume() <= SilentVolume)
        if (Engine::AudioSource* music = BackGroundAudioSource.Get()) music->Stop();
    // The start is on disk even if the program never pauses or quits cleanly.
    PreferencesFactory::Save();
    startScene_ = GetWorld().SceneName();
}

void CustomGameManager::Start() {
    if (!FirstScene.empty() && GetWorld().SceneName() == startScene_)
        LoadSceneWithTransitions(FirstScene);
}

void CustomGameManager::SaveState() {
    // The player's values go in before the counters flush the store.
    if (PlayerItem* player = GetPlayer()) player->UpdatePlayerPrefs();
    GameManager::SaveState();
    if (GameSparksManager* backend = GameSparksManager::Instance()) {
        backend->SyncProgress();
        backend->SyncLevels();
    }
}

void CustomGameManager::GameDestroy() {
    GameManager::GameDestroy();
    Unsubscribe();
}

void CustomGameManager::ResetGame() {
    // Both subscriptions are dropped first because GameSetup makes them anew. Until it does, a
    // language change during the set-up does not reach OnLocalisationChanged, which is why
    // RegisterReminders is also called there directly.
    Unsubscribe();
    GameSetup();
}

void CustomGameManager::ResetDefaultSound() {
    Engine::AudioSource* music = BackGroundAudioSource.Get();
    if (defaultAudio.empty() || music == nullptr || music->clip == defaultAudio) return;
    music->SetClip(defaultAudio);
    // The clip is changed even when the volume is too low to play it: at 0.1 or less the source
    // just holds the default clip, at 0.2 it starts.
    if (BackGroundAudioVolume() > SilentVolume) music->Play();
}

int CustomGameManager::CalculateBannerHeight() const {
    const Engine::Screen& screen = GetWorld().GetScreen();
    return Velmora::GameStructure::BannerHeight(screen.Height(), screen.Dpi());
}

std::string CustomGameManager::DeviceLanguage() {
    return std::string(Services::SystemLanguageName(Services::DeviceSystemLanguage()));
}

void CustomGameManager::CountLevels() {
    // A second set-up starts again from the configured count, not from the grown one.
    if (!levelsCounted_) StartupLevels = NumberOfAutoCreatedLevels;
    levelsCounted_ = true;
    // Worked from StartupLevels and not from its own last value: 20 configured and 5 added give
    // 25, and a second set-up with 10 added gives 30, not 35.
    NumberOfAutoCreatedLevels =
        StartupLevels +
        PreferencesFactory::GetInt(Constants::KeyNumberOfAdditionalCreatedLevels, 0);
}

bool CustomGameManager::RecordStart() const {
    const std::string now =
        Services::FormatDateText(GetWorld().Service<ProgramServices>().Clock().Now());
    // The key has to be looked up before it is written. The first date is written only when it is
    // missing, whereas the last date and the counter change on each call.
    const bool firstStart = !PreferencesFactory::HasKey(Constants::KeyFirstAppStartDate);
    if (firstStart) PreferencesFactory::SetString(Constants::KeyFirstAppStartDate, now);
    PreferencesFactory::SetString(Constants::KeyLastAppStartDate, now);
    PreferencesFactory::SetInt(Constants::KeyTimesAppStarted,
                               PreferencesFactory::GetInt(Constants::KeyTimesAppStarted, 0) + 1);
    return firstStart;
}

// A manual choice, marked by a value other than 0, ends this at once. Otherwise only a difference
// leads to a change: "German" on the device and "English" stored switches to German, equal names
// leave the language as it is.
void CustomGameManager::FollowDeviceLanguage() const {
    if (GetWorld().Service<ProgramServices>().EngineInt(Constants::KeyManualChangedLanguage) != 0)
        return;
    const std::string device = DeviceLanguage();
    if (device == PreferencesFactory::GetString(kLanguageKey, "", kPlain)) return;
    if (!LocaliseText::IsLocalisationLoaded()) LocaliseText::LoadDictionary();
    LanguageController::ChangeLanguage(device);
}

void CustomGameManager::Subscribe() {
    localisationChanged_ =
        SafeSubscribe<LocalisationChangedMessage>(this, &CustomGameManager::OnLocalisationChanged);
    // The handler captures the bare this, so the subscription has to be gone before the manager
    // is; GameDestroy resets it.
    notificationsChanged_ = SafeSubscribe<UserNotificationsChangedMessage>(
        [this](const UserNotificationsChangedMessage& message) {
            if (!message.Enabled) {
                // Off means that no reminder comes any more, not only the come-back ones.
                LocalNotifications::CancelAllNotifications(
                    GetWorld().Service<ProgramServices>().Notifications());
                return true;
            }
            // Switching off cancelled more than the come-back reminders, so switching on has three
            // sources to schedule again: these, the free prize and the lives.
            RegisterReminders();
            if (CustomFreePrizeManager* prize = CustomFreePrizeManager::Instance())
                prize->RescheduleNotifications();
            if (LifesController* lives = LifesController::Instance())
                lives->RescheduleNotification();
            return true;
        });
}

void CustomGameManager::Unsubscribe() {
    localisationChanged_.Reset();
    notificationsChanged_.Reset();
}

bool CustomGameManager::OnLocalisationChanged(const Velmora::Messaging::BaseMessage& /*message*/) {
    RegisterReminders();
    return true;
}

void CustomGameManager::RegisterReminders() const {
    const ProgramServices& services = GetWorld().Service<ProgramServices>();
    // Cancelling first keeps one set of reminders however often this runs, and both calls take the
    // same day offsets.
    ComeBackReminders::Cancel(services.Notifications(), notificationDays);
    ComeBackReminders::Schedule(services.Notifications(), services.Clock(), GetWorld().Rand(),
                                notificationDays);
}

void CustomGameManager::MigrateScores() const {
    PlayerItem* player = GetPlayer();
    if (player == nullptr || player->HighScore() != 0 || !Levels) return;
    int total = 0;
    for (const auto& level : Levels->Items()) {
        const int stars = level->StarsWonCount();
        // Locked levels and levels without stars keep the score they have. Unlocked levels with 3,
        // 2 and 0 stars get the scores 3 and 2, and the player 5 points.
        if (!level->IsUnlocked || stars < 1) continue;
        level->SetScore(stars);
        level->UpdatePlayerPrefs();
        total += stars;
    }
    player->AddPoints(total, 0);
    player->UpdatePlayerPrefs();
}

void CustomGameManager::RestoreLives(bool firstStart) const {
    // A first start has no earlier lives to bring back: it just allows notifications and leaves
    // the lives as the set-up made them.
    if (firstStart) {
        PreferencesFactory::SetInt(Constants::KeyNotificationsAllowed, 1);
        return;
    }
    // A player whose lives ran out has no stored key, and must not get the default lives back.
    if (PlayerItem* player = GetPlayer()) player->SetLives(player->GetSettingInt("Lives", 0));
    // After restored progress, a running refill counts from the restored date.
    if (LifesController* lives = LifesController::Instance()) lives->Reload();
}

void CustomGameManager::CapVolumes() {
    if (BackGroundAudioVolume() > Constants::DefaultAudioVolume)
        SetBackGroundAudioVolume(Constants::DefaultAudioVolume);
    if (EffectAudioVolume() > Constants::DefaultAudioVolume)
        SetEffectAudioVolume(Constants::DefaultAudioVolume);
}
