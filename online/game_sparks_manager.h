#pragma once
// The game's one client of its backend. It uploads the whole saved progress and the best times,
// restores the progress when the backend holds one this device did not upload or restore last,
// reports the language, fetches the awards the backend grants and asks which friends played a
// level. It reaches the backend through the program services; with none installed the game is
// offline and every operation here does nothing.
//
// Which progress wins is decided by one date: a device writes the same date text into the
// document it uploads and, once the upload succeeded, into its engine preferences. While the
// two agree the backend holds what this device sent; when they differ another device uploaded
// since, and its progress replaces this one.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/user_level_info.h"
#include "platform/backend_client.h"
#include "velmora/messaging/base_message.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/singleton.h"

class GameSparksManager : public Velmora::SceneObjects::SingletonPersistant<GameSparksManager> {
public:
    static constexpr std::string_view TypeNameFull = "GameSparksManager";
    // In the progress document and in the engine preferences.
    static constexpr std::string_view KeyLastProgressSyncDate = "LastProgressSyncDate";
    static constexpr std::string_view KeyPushRegistrationId = "PushRegistrationId";
    static constexpr std::string_view AwardDialog = "AwardDialog";
    // In the engine preferences: the award handed out and not yet claimed. Kept on the device
    // alone, so that another device's restore of the progress does not pay it twice, and under
    // the account it was handed to ("Awards.Pending.<user id>"), so that another account signed
    // in on the device is not paid it.
    static constexpr std::string_view KeyPendingAward = "Awards.Pending";
    static constexpr std::string_view PushDeviceOs = "FCM";

    using FriendsCallback = std::function<void(const std::vector<UserLevelInfo>&)>;

    // Until the first authenticated connection has been handled.
    bool coldStart = true;
    // The device's push-messaging token; nothing on the desktop gives one.
    std::optional<std::string> _pushToken;
    // The awards the backend handed out, until they are claimed (or their dialog goes).
    std::optional<nlohmann::json> _awards;

    // The "ProfileUserId" preference, empty when absent.
    [[nodiscard]] static std::string UserID();
    // The backend client holds an access token.
    [[nodiscard]] static bool IsTokenAvailable();
    // A token, and a player signed in to an account of the game.
    [[nodiscard]] static bool IsUserLoggedIn();
    // Where the signed-in account's unclaimed award is kept.
    [[nodiscard]] static std::string PendingAwardKey();

    // A device account; its id is kept as "ProfileAnonymousUserId".
    void AnonymousLogin();
    void SetupPushToken();
    void GetAwards();
    void SyncRestore();
    void SyncLevels();
    void SyncProgress();
    // Told whether the backend took the upload; false at once when there is nothing to upload
    // to (offline, not signed in).
    void SyncProgress(std::function<void(bool uploaded)> done);
    void SyncProgressAtFrameEnd();
    void SetLanguage(std::string_view language);
    // Not called when the answer has errors or an entry without a numeric time.
    static void FriendsForLevel(int level, float time, FriendsCallback callback);
    void Logout();

    void GameSetup() override;
    void GameDestroy() override;

    // The friends of an answer to "FriendsPlayedLevel"; none when an entry is not usable.
    [[nodiscard]] static std::optional<std::vector<UserLevelInfo>> FriendsFromAnswer(
        int level, const nlohmann::json& scriptData);
    // The best times as "UserPlayedLevels" sends them.
    [[nodiscard]] static nlohmann::ordered_json PlayedLevels();

protected:
    // Connects the level play's and the results' calls to the backend in the scene that has them.
    void Update() override;
    void LateUpdate() override;

private:
    [[nodiscard]] Backend::Client* Client() const;
    void OnAuthenticated();
    void Restore(const nlohmann::json& document);
    void ConnectLevelPlay() const;
    static std::string CurrentLanguage();

    Velmora::Messaging::Subscription userLogin_;
    Velmora::Messaging::Subscription userRegister_;
    Velmora::Messaging::Subscription userLogout_;
    Velmora::Messaging::Subscription localisationChanged_;
    bool syncAtFrameEnd_ = false;
};
