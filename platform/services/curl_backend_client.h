#pragma once
// The backend client of the desktop: HTTP and JSON to tangram-server through libcurl's multi
// interface on one worker thread of its own. The main thread hands requests over and, once a
// frame (DeliverAnswers), calls the callbacks of the answers that came back meanwhile, so every
// callback runs on the main thread between the components' moments.
//
// Whether the service is there is learnt from every answer; while it is not, a connection check
// goes out after a delay that doubles from the first to the longest one. A check also tells
// whether the stored access token still holds. The token and its player id live in the engine
// preferences, so a sign-in outlasts the program.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend_client.h"
#include "platform/engine/engine_preferences.h"

namespace Services {

struct CurlBackendSettings {
    // Scheme, host and port, e.g. "http://127.0.0.1:8787"; the paths go below it.
    std::string serverUrl = "http://127.0.0.1:8787";
    std::chrono::milliseconds connectTimeout{5000};
    // For the whole request, answer included.
    std::chrono::milliseconds requestTimeout{15000};
    std::chrono::milliseconds firstReconnectDelay{1000};
    std::chrono::milliseconds longestReconnectDelay{60000};
    // How long the end of the client waits for the answers to requests still on their way (a
    // progress upload at quit), delivering them as they come, before it drops them.
    std::chrono::milliseconds closingGrace{3000};
    // The time the reconnect delays count in; empty: the steady clock.
    std::function<std::chrono::steady_clock::time_point()> now;
};

class CurlBackendClient final : public Backend::Client {
public:
    static constexpr std::string_view KeyAccessToken = "Backend.AccessToken";
    static constexpr std::string_view KeyPlayerId = "Backend.PlayerId";
    static constexpr std::size_t kLongestAnswerBytes = 8u << 20u;

    // Without preferences the token lasts as long as the client. A connection check goes out
    // at once.
    CurlBackendClient(CurlBackendSettings settings, Engine::EnginePreferences* preferences);
    ~CurlBackendClient() override;
    CurlBackendClient(const CurlBackendClient&) = delete;
    CurlBackendClient& operator=(const CurlBackendClient&) = delete;

    // Calls the callbacks of the answers that have arrived, oldest first, and sends the
    // connection check when one is due. The frame loop calls it once a frame.
    void DeliverAnswers();
    // Delivers answers as they come until none is awaited or the time is up.
    void DeliverRemainingAnswers(std::chrono::milliseconds limit);
    // Requests sent whose answers have not been delivered yet.
    [[nodiscard]] std::size_t AnswersAwaited() const { return awaited_.size(); }
    // Connection checks sent so far.
    [[nodiscard]] int ConnectionChecks() const { return connectionChecks_; }

    [[nodiscard]] bool Available() const override { return available_; }
    void Reconnect() override;
    void SetAuthenticatedHandler(
        std::function<void(const std::string& playerId)> handler) override {
        authenticated_ = std::move(handler);
    }
    void SetMessageHandler(std::function<void(const nlohmann::json& message)> handler) override {
        messages_ = std::move(handler);
    }
    [[nodiscard]] std::string AccessToken() const override { return token_; }
    [[nodiscard]] std::string PlayerId() const override {
        return token_.empty() ? std::string() : playerId_;
    }

    void DeviceSignIn(Backend::AnswerCallback done) override;
    void SignIn(std::string_view userName, std::string_view password,
                const std::optional<nlohmann::json>& scriptData,
                Backend::AnswerCallback done) override;
    void Register(std::string_view userName, std::string_view displayName,
                  std::string_view password, Backend::AnswerCallback done) override;
    void ChangeAccountDetails(std::string_view userName, std::string_view displayName,
                              std::string_view newPassword, Backend::AnswerCallback done) override;
    void RegisterPush(std::string_view deviceOs, std::string_view pushId,
                      Backend::AnswerCallback done) override;
    void Event(std::string_view eventKey, const Backend::Attributes& attributes,
               Backend::AnswerCallback done) override;
    void Leaderboard(std::string_view shortCode, int entryCount,
                     Backend::LeaderboardCallback done) override;
    void Social(std::string_view request, const nlohmann::json& body,
                Backend::SocialCallback done) override;
    void UploadPicture(std::string png, Backend::SocialCallback done) override;
    void Picture(std::string_view userId, Backend::PictureCallback done) override;

    void Disconnect() override;
    void Reset() override;

    // What came back for one request, as the worker saw it.
    struct Reply {
        long status = 0;  // 0: no answer from the service
        std::string body;
        std::string failure;  // why there was no answer
        bool timedOut = false;
    };

private:
    class Worker;
    using ReplyHandler = std::function<void(const Reply&)>;
    enum class Method { Post, Put, Get };

    [[nodiscard]] std::chrono::steady_clock::time_point Now() const;
    // Hands the request to the worker; while disconnected it is answered with errors instead.
    void Send(std::string_view path, std::string body, bool withToken, ReplyHandler handle);
    void Send(std::string_view path, std::string body, bool withToken, Method method,
              std::string contentType, ReplyHandler handle);
    // Answers a request that never leaves the device with a reply of no answer.
    void Refuse(ReplyHandler handle);
    // A request whose answer may carry an access token (the sign-ins and the registration).
    void SendSignIn(std::string_view path, const nlohmann::json& body,
                    Backend::AnswerCallback done);
    void SendConnectionCheck();
    void DeliverOne(std::uint64_t id, const Reply& reply);
    void Heard(const Reply& reply, const std::string& tokenUsed);
    void KeepToken(const std::string& token, const std::string& playerId);
    void DropToken();

    CurlBackendSettings settings_;
    Engine::EnginePreferences* preferences_;
    std::unique_ptr<Worker> worker_;
    // Main thread only.
    std::map<std::uint64_t, ReplyHandler> awaited_;
    std::vector<std::uint64_t> refused_;
    std::uint64_t nextId_ = 1;
    std::function<void(const std::string&)> authenticated_;
    std::function<void(const nlohmann::json&)> messages_;
    std::string token_;
    std::string playerId_;
    bool available_ = false;
    bool disconnected_ = false;
    bool checkInFlight_ = false;
    int failedChecks_ = 0;
    int connectionChecks_ = 0;
    std::chrono::steady_clock::time_point nextCheck_{};
};

}  // namespace Services
