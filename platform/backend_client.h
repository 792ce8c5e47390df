#pragma once
// The game's backend as the game sees it: a connection that comes and goes, an access token,
// account requests, named events and leaderboards. Every answer arrives later, on the main
// thread, through the callback given with the request; nothing blocks and nothing is retried.
// An answer that never reached the service (no connection, a timeout) comes with errors too.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

// Error key to text, e.g. {"authentication": "the access token is unknown, revoked or expired"}.
using Errors = std::map<std::string, std::string>;

struct Answer {
    Errors errors;
    // An object; null when the service sent none.
    nlohmann::json scriptData;
    std::string userId;
    std::string displayName;
    // Of a push registration.
    std::string registrationId;

    [[nodiscard]] bool HasErrors() const { return !errors.empty(); }
};

struct LeaderboardEntry {
    int rank = 0;
    std::string userName;
    std::map<std::string, std::string> externalIds;
    nlohmann::json data = nlohmann::json::object();
};

struct LeaderboardAnswer {
    Errors errors;
    std::vector<LeaderboardEntry> entries;

    [[nodiscard]] bool HasErrors() const { return !errors.empty(); }
};

// An answer of the social network's requests: the service's JSON object as it came.
struct SocialAnswer {
    Errors errors;
    // The service's status (404: what was named is not there); 0 when it did not answer.
    int status = 0;
    nlohmann::json body = nlohmann::json::object();

    [[nodiscard]] bool HasErrors() const { return !errors.empty(); }
};

struct PictureAnswer {
    Errors errors;
    // The PNG file's bytes.
    std::string png;

    [[nodiscard]] bool HasErrors() const { return !errors.empty(); }
};

using AnswerCallback = std::function<void(const Answer&)>;
using LeaderboardCallback = std::function<void(const LeaderboardAnswer&)>;
using SocialCallback = std::function<void(const SocialAnswer&)>;
using PictureCallback = std::function<void(const PictureAnswer&)>;
// Attributes keep the order in which they were set.
using Attributes = nlohmann::ordered_json;

class Client {
public:
    virtual ~Client() = default;

    // Whether the service answered the last time it was asked. Requests are sent either way.
    [[nodiscard]] virtual bool Available() const = 0;
    // Asks the service at once whether it is there (and whether the stored token still holds)
    // instead of waiting for the next attempt of the backoff.
    virtual void Reconnect() = 0;
    // Called with the player's id whenever the connection becomes authenticated: a stored token
    // the service still accepts, or a successful sign-in, registration or device sign-in.
    virtual void SetAuthenticatedHandler(std::function<void(const std::string& playerId)>) = 0;
    // Messages the service pushes on its own.
    virtual void SetMessageHandler(std::function<void(const nlohmann::json& message)>) = 0;

    // Empty when not signed in to the service.
    [[nodiscard]] virtual std::string AccessToken() const = 0;
    // The player the access token belongs to; empty without one.
    [[nodiscard]] virtual std::string PlayerId() const = 0;

    virtual void DeviceSignIn(AnswerCallback done) = 0;
    // scriptData: none, or an object.
    virtual void SignIn(std::string_view userName, std::string_view password,
                        const std::optional<nlohmann::json>& scriptData, AnswerCallback done) = 0;
    virtual void Register(std::string_view userName, std::string_view displayName,
                          std::string_view password, AnswerCallback done) = 0;
    virtual void ChangeAccountDetails(std::string_view userName, std::string_view displayName,
                                      std::string_view newPassword, AnswerCallback done) = 0;
    virtual void RegisterPush(std::string_view deviceOs, std::string_view pushId,
                              AnswerCallback done) = 0;
    virtual void Event(std::string_view eventKey, const Attributes& attributes,
                       AnswerCallback done) = 0;
    virtual void Leaderboard(std::string_view shortCode, int entryCount,
                             LeaderboardCallback done) = 0;

    // The social network the service keeps between its accounts. `request` names one of its
    // requests ("friends/code", "friends/accept", "requests/send", "requests/inbox", …) and
    // `body` is its JSON object; a refusal comes with the service's errors.
    virtual void Social(std::string_view request, const nlohmann::json& body,
                        SocialCallback done) = 0;
    // Replaces the player's profile picture with these PNG bytes.
    virtual void UploadPicture(std::string png, SocialCallback done) = 0;
    // An account's profile picture; errors when it has none.
    virtual void Picture(std::string_view userId, PictureCallback done) = 0;

    // Stops talking to the service until Reconnect: requests meanwhile are answered with errors
    // at once. Answers to requests sent before still arrive.
    virtual void Disconnect() = 0;
    // Forgets the access token (also in the stored preferences).
    virtual void Reset() = 0;

protected:
    Client() = default;
    Client(const Client&) = default;
    Client& operator=(const Client&) = default;
};

}  // namespace Backend
