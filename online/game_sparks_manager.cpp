/*
 * Keeps the player's progress, levels, awards, language and push registration in step with a
 * backend client. GameSetup installs the client's handlers and the message subscriptions, and
 * GameDestroy takes them down. A cold start or a login runs SyncRestore, whose answer may replace
 * the local store and then fetches awards; SyncProgress goes the other way and uploads the store.
 * The two directions meet in a sync date, held both in the document and in the engine preferences,
 * which Restore compares. Answers come later through callbacks, and those that need the manager
 * reach it through an Engine::Ref they check first.
 */
#include "online/game_sparks_manager.h"

#include <utility>

#include "online/friends_results_list.h"
#include "online/messages/user_login_message.h"
#include "online/messages/user_logout_message.h"
#include "online/messages/user_register_message.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "progression/boosts/boost_controller.h"
#include "progression/free_prize/custom_free_prize_manager.h"
#include "progression/levels/level_controller.h"
#include "progression/lives/lifes_controller.h"
#include "progression/results/level_completed.h"
#include "progression/results/open_level_results.h"
#include "puzzle/level_play/game_controller.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"
#include "velmora/ui/dialogs/scene_reload.h"

namespace {

using Json = nlohmann::json;
using Velmora::GameStructure::GameManager;
using Velmora::Localisation::Messages::LocalisationChangedMessage;
using Velmora::Preferences::JSONPrefs;
using Velmora::Preferences::PreferencesFactory;

// The sync date stays a plain entry of the document, also in secure mode: the restore reads it
// from the document the backend sends back, before that document is the store's.
constexpr bool kPlain = false;

// A missing name and a value that is not a string both give an empty string, so callers need only
// one test for a field they cannot use.
std::string TextOf(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Friends' results fill the results dialog's list once it has one.
void ShowFriendsResults(const std::vector<UserLevelInfo>& friends) {
    // An empty list leaves the dialog as it is, and makes the front() below valid.
    if (friends.empty()) return;
    LevelCompleted* results = LevelCompleted::Instance();
    if (results == nullptr) return;
    Engine::GameObject* playing = results->Owner().FindInChildren("FriendsPlaying");
    if (playing == nullptr) return;
    playing->SetActive(true);
    Engine::GameObject* list = playing->FindInChildren("Friends");
    // The first friend's level serves for the whole list, because FriendsFromAnswer gives every
    // entry the level that was asked for.
    if (auto* shown = list != nullptr ? list->GetComponent<FriendsResultsList>() : nullptr)
        shown->Populate(friends, friends.front().level);
}

// Looks the manager up at each call, since the results dialog keeps this as a plain function. A
// score made while signed out is not sent or queued for later.
void SubmitScore(int score, int levelScore) {
    GameSparksManager* manager = GameSparksManager::Instance();
    if (manager == nullptr || !GameSparksManager::IsUserLoggedIn()) return;
    if (Backend::Client* client = manager->GetWorld().Service<ProgramServices>().BackendClient())
        client->Event("SubmitScore", {{"score", score}, {"levelScore", levelScore}}, {});
}

}  // namespace

// May be null, so the methods here test it before use.
Backend::Client* GameSparksManager::Client() const {
    return GetWorld().Service<ProgramServices>().BackendClient();
}

std::string GameSparksManager::UserID() {
    return PreferencesFactory::GetString(Constants::ProfileUserId);
}

// Static, so it goes through the instance: without a manager or a client there is no token. The
// text "0" counts as no token, just like an empty one.
bool GameSparksManager::IsTokenAvailable() {
    const GameSparksManager* manager = Instance();
    Backend::Client* client = manager != nullptr ? manager->Client() : nullptr;
    if (client == nullptr) return false;
    const std::string token = client->AccessToken();
    return !token.empty() && token != "0";
}

// Needs both the token and a stored user id. AnonymousLogin stores its id under
// ProfileAnonymousUserId, which is not looked at here.
bool GameSparksManager::IsUserLoggedIn() {
    return IsTokenAvailable() && PreferencesFactory::HasKey(Constants::ProfileUserId);
}

// Each account gets its own entry, so an award left unclaimed by one is not shown to the next:
// user "u1" gives the base key followed by ".u1", and no user gives the base key alone.
std::string GameSparksManager::PendingAwardKey() {
    const std::string user = UserID();
    return user.empty() ? std::string(KeyPendingAward) : std::string(KeyPendingAward) + "." + user;
}

std::string GameSparksManager::CurrentLanguage() {
    return Velmora::Localisation::LocaliseText::Language().value_or("");
}

void GameSparksManager::GameSetup() {
    SingletonPersistant::GameSetup();
    // Set before the handler is installed, so the first authentication it reports takes the cold
    // start path in OnAuthenticated.
    coldStart = true;
    if (Backend::Client* client = Client()) {
        Engine::Ref<GameSparksManager> self(this);
        client->SetAuthenticatedHandler([self](const std::string& /*playerId*/) {
            if (GameSparksManager* manager = self.Get()) manager->OnAuthenticated();
        });
        client->SetMessageHandler([](const Json& /*message*/) {});
    }
    // A login brings the stored progress down, while a registration below sends the local progress
    // up; both then report the played levels.
    userLogin_ = GameManager::SafeSubscribe<UserLoginMessage>([this](const UserLoginMessage&) {
        SyncRestore();
        SyncLevels();
        return true;
    });
    userRegister_ =
        GameManager::SafeSubscribe<UserRegisterMessage>([this](const UserRegisterMessage&) {
            SyncProgress();
            SyncLevels();
            return true;
        });
    userLogout_ = GameManager::SafeSubscribe<UserLogoutMessage>([this](const UserLogoutMessage&) {
        Logout();
        return true;
    });
    localisationChanged_ = GameManager::SafeSubscribe<LocalisationChangedMessage>(
        [this](const LocalisationChangedMessage& message) {
            SetLanguage(message.NewLocalisation);
            return true;
        });
}

void GameSparksManager::GameDestroy() {
    // The subscriptions capture a bare `this`, so they must end before the object does.
    userLogin_.Reset();
    userRegister_.Reset();
    userLogout_.Reset();
    localisationChanged_.Reset();
    // The client outlives the scene objects.
    if (Backend::Client* client = Client()) {
        client->SetAuthenticatedHandler({});
        client->SetMessageHandler({});
    }
    SingletonPersistant::GameDestroy();
}

void GameSparksManager::Update() {
    // Tried every frame because the game controller may appear, or be replaced, at any time; once
    // its seams are filled the call changes nothing.
    ConnectLevelPlay();
}

void GameSparksManager::LateUpdate() {
    if (!syncAtFrameEnd_) return;
    // Cleared before the upload starts, so a request made while SyncProgress runs is kept for the
    // next frame instead of being wiped.
    syncAtFrameEnd_ = false;
    SyncProgress();
}

// Fills only the seams that are empty, so a handler set by other code stays. The lambdas capture
// nothing and may outlive this manager: what they call looks up the instance when it runs.
void GameSparksManager::ConnectLevelPlay() const {
    GameController* game = GameController::Instance();
    if (game == nullptr || Client() == nullptr) return;
    if (!game->seams.RequestFriendsResults)
        game->seams.RequestFriendsResults = [](int level, float time) {
            FriendsForLevel(level, time, ShowFriendsResults);
        };
    if (!game->seams.ShowLevelResults)
        game->seams.ShowLevelResults = [](bool won, float time) {
            OpenLevelResults(won, time, [](LevelCompleted& results) {
                if (!results.SubmitScore) results.SubmitScore = SubmitScore;
            });
        };
}

// The flag is read twice and so is cleared last. A first authentication restores and leaves the
// awards to the restore's answer; a later one, such as after a reconnect, skips the restore and
// asks for awards directly. Push token and language are sent either way.
void GameSparksManager::OnAuthenticated() {
    if (coldStart) {
        SyncRestore();
        SyncLevels();
    }
    if (_pushToken) SetupPushToken();
    // On a cold start the restore's answer fetches the awards.
    if (!coldStart) GetAwards();
    SetLanguage(CurrentLanguage());
    coldStart = false;
}

void GameSparksManager::AnonymousLogin() {
    Backend::Client* client = Client();
    if (client == nullptr) return;
    if (!client->Available()) client->Reconnect();
    // Asked for straight after Reconnect, without waiting for it to finish. The id is stored only
    // from an answer without errors, so a failed sign-in leaves the earlier id in place.
    client->DeviceSignIn([](const Backend::Answer& answer) {
        if (answer.HasErrors() || answer.userId.empty()) return;
        PreferencesFactory::SetString(Constants::ProfileAnonymousUserId, answer.userId);
        PreferencesFactory::Save();
    });
}

void GameSparksManager::SetupPushToken() {
    Backend::Client* client = Client();
    if (client == nullptr || !_pushToken) return;
    Engine::Ref<GameSparksManager> self(this);
    client->RegisterPush(PushDeviceOs, *_pushToken, [self](const Backend::Answer& answer) {
        GameSparksManager* manager = self.Get();
        if (manager == nullptr || answer.HasErrors() || answer.registrationId.empty()) return;
        if (Engine::EnginePreferences* engine =
                manager->GetWorld().Service<ProgramServices>().EnginePreferences()) {
            // Kept so that Logout can name this registration to the backend.
            engine->SetString(KeyPushRegistrationId, answer.registrationId);
            engine->Save();
        }
    });
}

// Runs in a fixed order: check that the dialog can be shown, stop if an award is already held,
// show one saved earlier, and only then ask the backend. `_awards` is the gate, and while it is
// filled no request goes out.
void GameSparksManager::GetAwards() {
    using Velmora::UI::Dialogs::Components::DialogManager;
    Backend::Client* client = Client();
    if (client == nullptr) return;
    // The backend hands each award out once: a game that cannot show the awards leaves them
    // there rather than lose them.
    const DialogManager* dialogs = DialogManager::Instance();
    if (dialogs == nullptr || !dialogs->LoadTemplate(AwardDialog)) {
        Engine::Log().info("no {} to show awards in: they stay with the backend", AwardDialog);
        return;
    }
    // One award at a time: the next is fetched once this one is claimed.
    if (_awards) return;
    Engine::EnginePreferences* engine = GetWorld().Service<ProgramServices>().EnginePreferences();
    // Handed out but not claimed when the game last ended: shown again before the next.
    // The account asked for: the answer may come after another one signed in.
    const std::string pendingKey = PendingAwardKey();
    if (engine != nullptr && engine->HasKey(pendingKey)) {
        // Parsing without exceptions turns damaged text into a value that is not an object. The
        // entry is then deleted and the method goes on to ask the backend, so a bad entry cannot
        // block awards for good.
        Json pending = Json::parse(engine->GetString(pendingKey), nullptr, false);
        if (pending.is_object()) {
            _awards = std::move(pending);
            DialogManager::Instance()->Show(AwardDialog);
            return;
        }
        engine->DeleteKey(pendingKey);
    }
    Engine::Ref<GameSparksManager> self(this);
    client->Event("Awards", {}, [self, engine, pendingKey](const Backend::Answer& answer) {
        GameSparksManager* manager = self.Get();
        if (manager == nullptr || answer.HasErrors() || manager->_awards) return;
        const auto data = answer.scriptData.find("data");
        if (data == answer.scriptData.end() || !data->is_object()) return;
        manager->_awards = *data;
        if (engine != nullptr) {
            // Written before the dialog opens, so if the game ends before the claim, the next
            // GetAwards for this account finds the award here.
            engine->SetString(pendingKey, data->dump());
            engine->Save();
        }
        if (DialogManager* shown = DialogManager::Instance()) shown->Show(AwardDialog);
    });
}

void GameSparksManager::SyncProgress() {
    SyncProgress({});
}

// `done` may be empty. Without a client or a signed-in user it is called with false before this
// method returns; otherwise it waits for the answer and tells whether that had no errors.
void GameSparksManager::SyncProgress(std::function<void(bool uploaded)> done) {
    Backend::Client* client = Client();
    if (client == nullptr || !IsUserLoggedIn()) {
        if (done) done(false);
        return;
    }
    const std::string now =
        Services::FormatDateText(GetWorld().Service<ProgramServices>().Clock().Now());
    // The controllers write their state into the store first, because the document sent below is
    // the store's text. A SaveState moved after the parse would miss the upload.
    if (BoostController* boosts = BoostController::Instance()) boosts->SaveState();
    if (CustomFreePrizeManager* prize = CustomFreePrizeManager::Instance()) prize->SaveState();
    if (LevelController* levels = LevelController::Instance()) levels->SaveState();
    PreferencesFactory::SetString(KeyLastProgressSyncDate, now, kPlain);
    PreferencesFactory::Save();
    Json document = Json::parse(JSONPrefs::String(), nullptr, false);
    // A store that cannot be parsed is sent as an empty object, so "data" is an object in every
    // upload.
    if (!document.is_object()) document = Json::object();
    // The engine preferences outlast the scene objects: the answer to the upload at quit,
    // which arrives after the game manager has gone, still records its date.
    Engine::EnginePreferences* engine = GetWorld().Service<ProgramServices>().EnginePreferences();
    client->Event("PlayerProgress", {{"data", std::move(document)}},
                  [engine, now, done = std::move(done)](const Backend::Answer& answer) {
                      // The local date moves only once the backend has the document. If the
                      // backend holds 10:00 and an upload at 11:00 fails, both sides still say
                      // 10:00, so the next Restore returns early and the newer local progress
                      // survives.
                      if (engine != nullptr && !answer.HasErrors()) {
                          engine->SetString(KeyLastProgressSyncDate, now);
                          engine->Save();
                      }
                      if (done) done(!answer.HasErrors());
                  });
}

void GameSparksManager::SyncProgressAtFrameEnd() {
    // Only raises a flag, so several requests in one frame end in a single upload from LateUpdate.
    syncAtFrameEnd_ = true;
}

void GameSparksManager::SyncRestore() {
    Backend::Client* client = Client();
    if (client == nullptr || !IsUserLoggedIn()) return;
    Engine::Ref<GameSparksManager> self(this);
    client->Event("LoadPlayerProgress", {}, [self](const Backend::Answer& answer) {
        GameSparksManager* manager = self.Get();
        if (manager == nullptr || answer.HasErrors() || !answer.scriptData.is_object()) return;
        if (const auto data = answer.scriptData.find("data");
            data != answer.scriptData.end() && data->is_object())
            manager->Restore(*data);
        // Follows the restore, so that an award claimed from here on is not overwritten by the
        // incoming document. It also runs when the answer has no "data", but not when the answer
        // has errors.
        manager->GetAwards();
    });
}

// Replaces the local store with the backend's document unless both carry the same sync date. The
// dates are compared for equality, not age: with 12:00 in the document, a local 11:00 and a local
// 13:00 both lead to a replacement.
void GameSparksManager::Restore(const Json& document) {
    ProgramServices& services = GetWorld().Service<ProgramServices>();
    const Services::LocalTime now = services.Clock().Now();
    Engine::EnginePreferences* engine = services.EnginePreferences();
    const Services::LocalTime serverDate =
        Services::ParseDateText(TextOf(document, KeyLastProgressSyncDate.data())).value_or(now);
    const std::string localText =
        engine != nullptr ? engine->GetString(KeyLastProgressSyncDate) : std::string();
    // With no readable local date, now is used after a trip through text and back, which gives it
    // the same precision as a date read from a document.
    const Services::LocalTime localDate = Services::ParseDateText(localText).value_or(
        Services::ParseDateText(Services::FormatDateText(now)).value_or(now));
    if (serverDate == localDate) return;
    // If the store refuses the document, the local date stays as it was, so a later restore tries
    // again.
    if (!JSONPrefs::Replace(document.dump())) return;
    if (engine != nullptr) {
        // Recorded so that the next restore of the same dated document finds equal dates and does
        // not reload the scene again.
        engine->SetString(KeyLastProgressSyncDate, Services::FormatDateText(serverDate));
        engine->Save();
    }
    // The game manager's set-up again, on the restored store.
    if (GameManager* game = GameManager::Instance()) game->GameSetup();
    if (BoostController* boosts = BoostController::Instance()) boosts->Reload();
    if (LevelController* levels = LevelController::Instance()) levels->Reload();
    if (LifesController* lives = LifesController::Instance()) lives->Reload();
    // Comes last, after the controllers have reloaded from the restored store.
    Velmora::UI::Dialogs::ReloadCurrentScene(GetWorld());
}

nlohmann::ordered_json GameSparksManager::PlayedLevels() {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    int max = 1;
    GameManager* game = GameManager::Instance();
    if (game != nullptr && game->Levels) {
        for (const auto& level : game->Levels->Items()) {
            // A level counts as played when it is unlocked and has a best time above zero.
            if (!level->IsUnlocked || level->TimeBest <= 0.0f) continue;
            levels.push_back(
                {{"level", level->Number()}, {"time", static_cast<double>(level->TimeBest)}});
            // Takes the number of the last level listed, so it is the highest only while Items()
            // runs in ascending order. With levels 1 and 3 played and 2 locked, two entries go out
            // and max is 3; with none played it stays 1.
            max = level->Number();
        }
    }
    return {{"levels", std::move(levels)}, {"max", max}};
}

void GameSparksManager::SyncLevels() {
    Backend::Client* client = Client();
    if (client == nullptr || !IsUserLoggedIn()) return;
    client->Event("UserPlayedLevels", {{"levels", PlayedLevels()}}, {});
}

void GameSparksManager::SetLanguage(std::string_view language) {
    Backend::Client* client = Client();
    // CurrentLanguage gives an empty string when no language is chosen, and that is not sent.
    if (client == nullptr || language.empty() || !IsUserLoggedIn()) return;
    client->Event("Language", {{"language", language}}, {});
}

// Separates no friends from a bad answer: a "friends" that is missing or not an array gives an
// empty list, while one entry without a numeric "time" rejects the whole answer. A first entry
// with time 12 and a second with time "x" give nullopt, not a list of one.
std::optional<std::vector<UserLevelInfo>> GameSparksManager::FriendsFromAnswer(
    int level, const Json& scriptData) {
    std::vector<UserLevelInfo> friends;
    const auto list = scriptData.find("friends");
    if (list == scriptData.end() || !list->is_array()) return friends;
    for (const Json& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        const auto time = entry.find("time");
        if (time == entry.end() || !time->is_number()) return std::nullopt;
        UserLevelInfo info;
        info.level = level;
        info.time = time->get<float>();
        info.displayName = TextOf(entry, "displayName");
        info.id = TextOf(entry, "id");
        if (const auto ids = entry.find("externalIds"); ids != entry.end() && ids->is_object())
            if (const std::string fb = TextOf(*ids, "FB"); !fb.empty()) info.FBUserId = fb;
        friends.push_back(std::move(info));
    }
    return friends;
}

// The callback runs only for a usable answer, possibly with an empty list. Without a client, on
// errors or after a rejected list it is not called, so a caller must not wait on it.
void GameSparksManager::FriendsForLevel(int level, float /*time*/, FriendsCallback callback) {
    GameSparksManager* manager = Instance();
    Backend::Client* client = manager != nullptr ? manager->Client() : nullptr;
    if (client == nullptr) return;
    client->Event("FriendsPlayedLevel", {{"level", level}},
                  [level, callback = std::move(callback)](const Backend::Answer& answer) {
                      if (answer.HasErrors() || !callback) return;
                      if (const auto friends = FriendsFromAnswer(level, answer.scriptData))
                          callback(*friends);
                  });
}

void GameSparksManager::Logout() {
    Backend::Client* client = Client();
    if (client == nullptr) return;
    Engine::EnginePreferences* engine = GetWorld().Service<ProgramServices>().EnginePreferences();
    // Read before the key is deleted below, as the backend is told which push registration the
    // logout concerns.
    const std::string registration =
        engine != nullptr ? engine->GetString(KeyPushRegistrationId) : std::string();
    client->Event("Logout", {{"PushRegistrationId", registration}},
                  [client](const Backend::Answer& /*answer*/) {
                      // The connection is dropped only once the answer is in, because the logout
                      // event itself has to travel over it. The answer is not examined, so an
                      // error also ends the session here. The captured client outlives the scene
                      // objects.
                      client->Disconnect();
                      client->Reset();
                  });
    if (engine == nullptr) return;
    engine->DeleteKey(KeyPushRegistrationId);
    // With the date gone, the next login's Restore falls back to now as the local date, so a
    // document saved earlier differs from it and replaces the local store.
    engine->DeleteKey(KeyLastProgressSyncDate);
    engine->Save();
}
