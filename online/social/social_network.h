#pragma once
// The game's client of its own social network, kept by the backend between its accounts: the
// player's account there is the game account (a device account or a named one), friends are
// made with an invitation code, and friends ask each other for lives and send them through
// an inbox on the backend.
//
// Once the backend holds an account for the player, its user id is the social id: it is
// stored as "ProfileFBUserId" and `FacebookLoginMessage` (OK) goes out; another account
// (a sign-in, a sign-out) changes both again. What the player does before there is an account
// (asking for the code, accepting one, sending) starts a device sign-in and goes out once it is
// there; reading the friends or the inbox needs none, as nobody can be a friend yet.
//
// Every answer arrives later, on the main thread. With no backend (offline) nothing is sent
// and the callbacks are told of the failure at once.
#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend_client.h"
#include "platform/engine/settings.h"
#include "velmora/scene_objects/singleton.h"

class SocialNetwork : public Velmora::SceneObjects::SingletonPersistant<SocialNetwork> {
public:
    static constexpr std::string_view TypeNameFull = "SocialNetwork";
    static constexpr std::string_view AskLife = "asklife";
    static constexpr std::string_view SendLife = "sendlife";
    // The service takes at most this many recipients in one request.
    static constexpr std::size_t MostRecipients = 50;
    // Ids taken out per request at most.
    static constexpr std::size_t MostTakenOut = 100;
    // Below the data folder: the friends' pictures as the backend sent them.
    static constexpr std::string_view PictureFolder = "social";

    struct Friend {
        std::string id;
        std::string displayName;
    };

    enum class AcceptOutcome {
        Friends,      // friends now (or already)
        UnknownCode,  // no account has this code
        OwnCode,      // the player's own code
        Failed,       // no answer, or no account to accept with
    };
    struct AcceptResult {
        AcceptOutcome outcome = AcceptOutcome::Failed;
        Friend newFriend;  // when Friends
    };

    using CodeCallback = std::function<void(const std::optional<std::string>& code)>;
    using AcceptCallback = std::function<void(const AcceptResult&)>;
    // Not called when the list could not be read.
    using FriendsCallback = std::function<void(const std::vector<Friend>&)>;
    // The ids of the friends the request reached; none when it could not be sent.
    using SentCallback = std::function<void(const std::vector<std::string>& reached)>;

    // Seconds between two looks at whether the backend's account changed.
    float accountCheckSeconds = 0.5f;

    static void DeclareSettings(Engine::Settings<SocialNetwork>& s) {
        s.Field("accountCheckSeconds", &SocialNetwork::accountCheckSeconds);
    }

    // The player's social id ("ProfileFBUserId"), empty while there is no account.
    [[nodiscard]] static std::string UserId();
    [[nodiscard]] bool SignedIn() const { return !signedIn_.empty(); }

    // The player's invitation code: the same every time for one account.
    void InvitationCode(CodeCallback done);
    // Makes the player and the owner of the code friends (any case; blanks around it are
    // dropped).
    void AcceptCode(std::string_view code, AcceptCallback done);
    // Not called without an account.
    void Friends(FriendsCallback done);

    // Delivers {"type": asklife or sendlife} to each of these friends; repeated ids go once,
    // and more than MostRecipients go in several requests.
    void Send(std::string_view type, const std::vector<std::string>& to, SentCallback done = {});
    // Reads the inbox and posts it as `MessagesReceivedMessage` (requests in the shape the
    // inbox expects, oldest first). Nothing is posted when it could not be read or there is no
    // account.
    void LoadRequests();
    // Takes these requests out of the player's inbox on the backend. Until the game ends they
    // are left out of what the inbox reads, also when the backend did not hear of it.
    void TakeOut(const std::vector<std::string>& requestIds);

    // Fetches a friend's picture and posts `FacebookProfilePictureMessage` with the image
    // file it was written to. A picture fetched during this run is posted again at once;
    // an account without one posts nothing.
    void ProfilePicture(const std::string& userId);
    // Replaces the player's own picture with these PNG bytes.
    void UploadPicture(std::string png, std::function<void(bool uploaded)> done = {});

    // The requests of an inbox answer in the inbox's shape; entries that do not fit are left
    // out.
    [[nodiscard]] static nlohmann::json RequestsFromAnswer(const nlohmann::json& body);
    // An invitation code as the player may type or paste it: blanks dropped, upper case.
    [[nodiscard]] static std::string NormalisedCode(std::string_view code);

protected:
    void GameSetup() override;
    void GameDestroy() override;
    void Update() override;

private:
    [[nodiscard]] Backend::Client* Client() const;
    // Runs `action` now when there is an account, or after the device sign-in this starts;
    // `failed` when neither can happen (no backend).
    void WithAccount(std::function<void()> action, std::function<void()> failed);
    void CheckAccount();
    void AccountChanged(const std::string& id);
    [[nodiscard]] std::string PicturePath(const std::string& userId) const;
    void SendTakeOut(const std::vector<std::string>& requestIds);
    // None when the answer holds no list of friends.
    [[nodiscard]] static std::optional<std::vector<Friend>> FriendsFromAnswer(
        const nlohmann::json& body);
    // The requests of an inbox answer, less those taken out already, as MessagesReceivedMessage.
    void PostInbox(const nlohmann::json& body);

    std::string signedIn_;
    float sinceCheck_ = 0.0f;
    bool signingIn_ = false;
    std::vector<std::function<void()>> waiting_;
    std::vector<std::function<void()>> waitingFailed_;
    // Pictures written during this run, by user id; and those asked for and not yet come.
    std::map<std::string, std::string, std::less<>> pictures_;
    std::set<std::string, std::less<>> picturesAsked_;
    // Requests taken out during this run.
    std::set<std::string, std::less<>> takenOut_;
};
