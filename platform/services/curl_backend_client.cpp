/*
 * Carries the game's backend requests over HTTP on a worker thread and hands the answers back on
 * the thread that calls DeliverAnswers. Send gives a request an id, keeps its handler in awaited_
 * and passes the rest to the Worker, which runs the transfers and queues the replies.
 * DeliverAnswers matches replies to handlers by id. Heard sees the reply first and updates
 * availability and the token, then the request's own handler turns it into an answer.
 * DeliverAnswers also sends the repeated connection checks, so it has to be called regularly.
 */
#include "platform/services/curl_backend_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/log.h"

namespace Services {

namespace {

using Backend::Answer;
using Json = nlohmann::json;

// Runs before the worker thread starts; further clients find the library already initialised and
// skip it.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An error that is not a string is kept as its JSON text, so the number 42 becomes "42".
std::string ErrorText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A missing field and one of another type both give an empty string.
std::string TextField(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The service's answer in the library's terms: its errors, or one naming why there was none.
Answer ToAnswer(const CurlBackendClient::Reply& reply) {
    Answer answer;
    if (reply.status == 0) {
        answer.errors[reply.timedOut ? "timeout" : "connection"] = reply.failure;
        return answer;
    }
    // With exceptions off, a malformed body gives a discarded value that is not an object, so it
    // ends as an error entry below instead of throwing.
    const Json body = Json::parse(reply.body, nullptr, false);
    if (body.is_object()) {
        if (const auto errors = body.find("errors"); errors != body.end() && errors->is_object())
            for (const auto& [key, text] : errors->items()) answer.errors[key] = ErrorText(text);
        if (const auto data = body.find("scriptData"); data != body.end() && data->is_object())
            answer.scriptData = *data;
        answer.userId = TextField(body, "userId");
        answer.displayName = TextField(body, "displayName");
        answer.registrationId = TextField(body, "registrationId");
    }
    // The service's own errors come first: a 400 that carries an "errors" object keeps it, while a
    // 503 with an HTML page gets "http" with "status 503". A 200 with an empty body gets the
    // "body" error.
    const bool success = reply.status >= 200 && reply.status < 300;
    if (!success && answer.errors.empty())
        answer.errors["http"] = "status " + std::to_string(reply.status);
    if (success && !body.is_object()) answer.errors["body"] = "the answer is not a JSON object";
    return answer;
}

// Parsing the body a second time needs no check: without errors the status is 2xx and the body is
// an object. The status stays 0 when no answer came.
Backend::SocialAnswer ToSocial(const CurlBackendClient::Reply& reply) {
    const Answer plain = ToAnswer(reply);
    Backend::SocialAnswer answer{plain.errors, static_cast<int>(reply.status), Json::object()};
    if (plain.HasErrors()) return answer;
    answer.body = Json::parse(reply.body, nullptr, false);
    return answer;
}

// Request names and user ids become parts of a path: nothing else may slip into it.
bool IsPathWord(std::string_view word) {
    // Slashes, dots, percent signs and question marks all fail here, so a word cannot add a path
    // step or a query.
    return !word.empty() && word.size() <= 64 && std::ranges::all_of(word, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// An answer without an "entries" array gives an empty list and no error. Rows that are not objects
// are skipped, and a field of the wrong type keeps its default while the rest of the row is used.
Backend::LeaderboardAnswer ToLeaderboard(const CurlBackendClient::Reply& reply) {
    const Answer plain = ToAnswer(reply);
    Backend::LeaderboardAnswer answer{plain.errors, {}};
    if (plain.HasErrors()) return answer;
    const Json body = Json::parse(reply.body, nullptr, false);
    const auto entries = body.find("entries");
    if (entries == body.end() || !entries->is_array()) return answer;
    for (const Json& entry : *entries) {
        if (!entry.is_object()) continue;
        Backend::LeaderboardEntry row;
        if (const auto rank = entry.find("rank"); rank != entry.end() && rank->is_number_integer())
            row.rank = rank->get<int>();
        row.userName = TextField(entry, "userName");
        if (const auto ids = entry.find("externalIds"); ids != entry.end() && ids->is_object())
            for (const auto& [key, id] : ids->items())
                if (id.is_string()) row.externalIds[key] = id.get<std::string>();
        if (const auto data = entry.find("data"); data != entry.end() && data->is_object())
            row.data = *data;
        answer.entries.push_back(std::move(row));
    }
    return answer;
}

}  // namespace

// The one thread that talks to the service. It shares with the main thread only the two
// queues below, under one lock.
class CurlBackendClient::Worker {
public:
    struct Request {
        std::uint64_t id = 0;
        std::string url;
        std::string body;
        std::string token;
        Method method = Method::Post;
        std::string contentType = "application/json";
    };
    struct Finished {
        std::uint64_t id = 0;
        Reply reply;
    };

    // The thread starts last because Run uses the multi handle at once.
    explicit Worker(const CurlBackendSettings& settings)
        : connectTimeout_(settings.connectTimeout), requestTimeout_(settings.requestTimeout) {
        InitialiseCurlOnce();
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Run(); });
    }
    // The order matters: the flag is set under the lock, the wakeup ends a poll that could
    // otherwise last a second, and the multi handle is cleaned up only after the join, since Run
    // uses it to the end.
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Submit(Request request) {
        {
            const std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(request));
        }
        // A wakeup sent while the worker is not polling makes its next poll return at once, so a
        // request added just after the queue was taken does not wait out the second.
        curl_multi_wakeup(multi_);
    }
    // Takes the whole queue under the lock, so the handlers run later without holding it.
    std::vector<Finished> TakeFinished() {
        const std::lock_guard lock(mutex_);
        return std::exchange(finished_, {});
    }

private:
    // Curl keeps pointers to the body, the headers, the error buffer and this object, so a
    // transfer has to stay at one address until its handle has left the multi handle. The
    // unique_ptr in active_ sees to that when the vector grows or shrinks.
    struct Transfer {
        std::uint64_t id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        std::string received;
        bool tooLong = false;
        char error[CURL_ERROR_SIZE] = {};

        ~Transfer() {
            curl_slist_free_all(headers);
            curl_easy_cleanup(easy);
        }
    };

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        // Checked before appending, so what is stored never passes the limit. Curl reports the
        // short count as a write error; the flag lets Collect name the real cause.
        if (transfer->received.size() + bytes > kLongestAnswerBytes) {
            transfer->tooLong = true;
            return 0;  // ends the transfer
        }
        transfer->received.append(data, bytes);
        return bytes;
    }

    void Start(Request request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = request.id;
        transfer->body = std::move(request.body);
        transfer->easy = curl_easy_init();
        const std::string contentType = "Content-Type: " + request.contentType;
        transfer->headers = curl_slist_append(nullptr, contentType.c_str());
        // An empty Expect header stops curl from announcing larger bodies with "100-continue" and
        // waiting for the server's consent before sending them.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        if (!request.token.empty()) {
            const std::string bearer = "Authorization: Bearer " + request.token;
            transfer->headers = curl_slist_append(transfer->headers, bearer.c_str());
        }
        CURL* easy = transfer->easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Without this curl may use signals for timeouts, which does not go with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        if (request.method == Method::Get) {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // Curl does not copy the data, hence the body held in the transfer. The size is given
            // explicitly because a picture contains zero bytes, at which a string length would
            // stop.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer->body.size()));
            // A PUT is a POST with another method name, so the body is sent the same way.
            if (request.method == Method::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        }
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(connectTimeout_.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(requestTimeout_.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        // A request that cannot start still gets a reply, with status 0, so its handler is not
        // left waiting. The transfer is freed on return.
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            Reply reply;
            reply.failure = "the request could not be started";
            Finish(transfer->id, std::move(reply));
            return;
        }
        active_.push_back(std::move(transfer));
    }

    void Finish(std::uint64_t id, Reply reply) {
        const std::lock_guard lock(mutex_);
        finished_.push_back({id, std::move(reply)});
    }

    void Collect() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message is no longer valid once the handle is removed, so the handle and the
            // result are copied out first.
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            const auto found = std::find_if(active_.begin(), active_.end(),
                                            [easy](const auto& t) { return t->easy == easy; });
            if (found == active_.end()) continue;
            Transfer& transfer = **found;
            Reply reply;
            // This means only that an HTTP answer arrived: a 404 or 500 comes this way too, with
            // its status and body. Failed transfers keep status 0, which the client reads as no
            // answer.
            if (result == CURLE_OK) {
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
                reply.body = std::move(transfer.received);
            } else {
                reply.timedOut = result == CURLE_OPERATION_TIMEDOUT;
                reply.failure = transfer.tooLong            ? "the answer is too long"
                                : transfer.error[0] != '\0' ? transfer.error
                                                            : curl_easy_strerror(result);
            }
            // The handle leaves the multi handle before erase destroys the transfer and cleans it
            // up. The erase comes last because the transfer reference points into active_.
            curl_multi_remove_handle(multi_, easy);
            Finish(transfer.id, std::move(reply));
            active_.erase(found);
        }
    }

    // Each round takes the new requests, starts them, moves all transfers on and collects the
    // finished ones. The lock is held only for the swap, so Submit never waits for network work.
    // The poll sleeps until a socket is ready, curl's own timer runs out, Submit or the destructor
    // wakes it, or a second has passed.
    void Run() {
        for (;;) {
            std::vector<Request> fresh;
            {
                const std::lock_guard lock(mutex_);
                if (closing_) break;
                fresh.swap(incoming_);
            }
            for (Request& request : fresh) Start(std::move(request));
            int running = 0;
            curl_multi_perform(multi_, &running);
            Collect();
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (const auto& transfer : active_) curl_multi_remove_handle(multi_, transfer->easy);
        active_.clear();
    }

    std::chrono::milliseconds connectTimeout_;
    std::chrono::milliseconds requestTimeout_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Request> incoming_;
    std::vector<Finished> finished_;
    // What is still on its way when the client closes is dropped.
    bool closing_ = false;
    // Worker thread only.
    std::vector<std::unique_ptr<Transfer>> active_;
    std::thread thread_;
};

CurlBackendClient::CurlBackendClient(CurlBackendSettings settings,
                                     Engine::EnginePreferences* preferences)
    : settings_(std::move(settings)), preferences_(preferences) {
    // Paths begin with a slash, so an address ending in "//" is cut back to give "/v1/event" and
    // not "///v1/event".
    while (!settings_.serverUrl.empty() && settings_.serverUrl.back() == '/')
        settings_.serverUrl.pop_back();
    // The saved token is read before the connection check, which sends it and so learns whether
    // the service still accepts it.
    if (preferences_ != nullptr) {
        token_ = preferences_->GetString(KeyAccessToken);
        playerId_ = preferences_->GetString(KeyPlayerId);
    }
    worker_ = std::make_unique<Worker>(settings_);
    SendConnectionCheck();
}

CurlBackendClient::~CurlBackendClient() {
    // The uploads at quit and at the game manager's end still record their dates.
    DeliverRemainingAnswers(settings_.closingGrace);
    // Handlers still waiting after the grace period are dropped without being called.
    awaited_.clear();
}

std::chrono::steady_clock::time_point CurlBackendClient::Now() const {
    return settings_.now ? settings_.now() : std::chrono::steady_clock::now();
}

void CurlBackendClient::DeliverAnswers() {
    // The list is taken out first: a handler that sends again while disconnected adds to a fresh
    // list, answered on the next delivery, and does not disturb this loop.
    for (const std::uint64_t id : std::exchange(refused_, {})) {
        Reply refused;
        refused.failure = "disconnected from the service";
        DeliverOne(id, refused);
    }
    for (const Worker::Finished& finished : worker_->TakeFinished())
        DeliverOne(finished.id, finished.reply);
    // While the service is away, this is what sends the next check; after Disconnect none goes out
    // until Reconnect.
    if (!available_ && !disconnected_ && !checkInFlight_ && Now() >= nextCheck_)
        SendConnectionCheck();
}

void CurlBackendClient::DeliverRemainingAnswers(std::chrono::milliseconds limit) {
    // Measured on the real clock, not settings_.now, since a supplied clock that stands still
    // would never end the wait. A limit of 0 delivers nothing.
    const auto end = std::chrono::steady_clock::now() + limit;
    // A connection check still out changes nothing worth waiting for.
    while (AnswersAwaited() > (checkInFlight_ ? 1u : 0u) &&
           std::chrono::steady_clock::now() < end) {
        DeliverAnswers();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The handler is moved out and its entry erased before it runs, because it may send a request
// itself and so change awaited_. An unknown id is ignored.
void CurlBackendClient::DeliverOne(std::uint64_t id, const Reply& reply) {
    const auto found = awaited_.find(id);
    if (found == awaited_.end()) return;
    ReplyHandler handle = std::move(found->second);
    awaited_.erase(found);
    handle(reply);
}

void CurlBackendClient::Reconnect() {
    disconnected_ = false;
    if (!checkInFlight_) SendConnectionCheck();
}

// Requests already with the worker still get their answers, but Heard keeps available_ false while
// disconnected_ is set. New ones are refused.
void CurlBackendClient::Disconnect() {
    disconnected_ = true;
    available_ = false;
}

// Signs out on this side only: the token and player id are forgotten, and nothing is sent to the
// service.
void CurlBackendClient::Reset() {
    DropToken();
}

void CurlBackendClient::Send(std::string_view path, std::string body, bool withToken,
                             ReplyHandler handle) {
    Send(path, std::move(body), withToken, Method::Post, "application/json", std::move(handle));
}

void CurlBackendClient::Send(std::string_view path, std::string body, bool withToken, Method method,
                             std::string contentType, ReplyHandler handle) {
    const std::uint64_t id = nextId_++;
    // The token is remembered with the request, since token_ may have changed by the time the
    // answer comes. Heard runs before the handler, so the handler already sees the new
    // availability and token.
    const std::string tokenUsed = withToken ? token_ : std::string();
    awaited_[id] = [this, tokenUsed, handle = std::move(handle)](const Reply& reply) {
        Heard(reply, tokenUsed);
        handle(reply);
    };
    if (disconnected_) {
        // Answered on the next delivery, as every answer is, never from inside the request.
        refused_.push_back(id);
        return;
    }
    worker_->Submit({id, settings_.serverUrl + std::string(path), std::move(body), tokenUsed,
                     method, std::move(contentType)});
}

void CurlBackendClient::Heard(const Reply& reply, const std::string& tokenUsed) {
    if (reply.status == 0) {
        // Only the step from available to unavailable starts the first delay. Later failures leave
        // the count alone, so that the connection checks can lengthen it.
        if (available_) {
            available_ = false;
            failedChecks_ = 0;
            nextCheck_ = Now() + settings_.firstReconnectDelay;
        }
        return;
    }
    // Any status counts as the service being there, even a 500.
    available_ = !disconnected_;
    failedChecks_ = 0;
    // The service no longer knows the token: the player is signed out of it.
    if (reply.status == 401 && !tokenUsed.empty() && tokenUsed == token_) DropToken();
}

void CurlBackendClient::SendConnectionCheck() {
    // An event without a key: a service that accepts the token refuses the body (400), one
    // that does not refuses the token (401); either way it is there.
    checkInFlight_ = true;
    ++connectionChecks_;
    const bool hadToken = !token_.empty();
    const std::string tokenSent = token_;
    Send("/v1/event", "{}", true, [this, hadToken, tokenSent](const Reply& reply) {
        checkInFlight_ = false;
        if (reply.status == 0) {
            ++failedChecks_;
            auto delay = settings_.firstReconnectDelay;
            // The delay doubles with each failed check up to the longest. With a first delay of 1
            // s and a longest of 10 s, the waits are 1, 2, 4, 8 and then 10 s.
            for (int i = 1; i < failedChecks_ && delay < settings_.longestReconnectDelay; ++i)
                delay *= 2;
            nextCheck_ = Now() + std::min(delay, settings_.longestReconnectDelay);
            return;
        }
        // A 400 to a check that carried a token means the token was accepted, so the player counts
        // as signed in again. If the token changed meanwhile, the answer says nothing about the
        // new one and is ignored.
        if (hadToken && reply.status == 400 && tokenSent == token_ && authenticated_)
            authenticated_(playerId_);
    });
}

void CurlBackendClient::SendSignIn(std::string_view path, const Json& body,
                                   Backend::AnswerCallback done) {
    // Sent without a token, as it is meant to fetch one. The new token is kept before done runs,
    // so that requests made in done already carry it; authenticated_ follows after done. A failed
    // sign-in leaves the former token in place.
    Send(path, body.dump(), false, [this, done = std::move(done)](const Reply& reply) {
        const Answer answer = ToAnswer(reply);
        const Json parsed = Json::parse(reply.body, nullptr, false);
        const std::string token = parsed.is_object() ? TextField(parsed, "accessToken") : "";
        const bool signedIn = !answer.HasErrors() && !token.empty();
        if (signedIn) KeepToken(token, answer.userId);
        if (done) done(answer);
        if (signedIn && authenticated_) authenticated_(answer.userId);
    });
}

void CurlBackendClient::DeviceSignIn(Backend::AnswerCallback done) {
    SendSignIn("/v1/device-sign-in", Json::object(), std::move(done));
}

void CurlBackendClient::SignIn(std::string_view userName, std::string_view password,
                               const std::optional<Json>& scriptData,
                               Backend::AnswerCallback done) {
    Json body = {{"userName", userName}, {"password", password}};
    if (scriptData) body["scriptData"] = *scriptData;
    SendSignIn("/v1/sign-in", body, std::move(done));
}

void CurlBackendClient::Register(std::string_view userName, std::string_view displayName,
                                 std::string_view password, Backend::AnswerCallback done) {
    SendSignIn("/v1/registration",
               {{"userName", userName}, {"displayName", displayName}, {"password", password}},
               std::move(done));
}

void CurlBackendClient::ChangeAccountDetails(std::string_view userName,
                                             std::string_view displayName,
                                             std::string_view newPassword,
                                             Backend::AnswerCallback done) {
    const Json body = {
        {"userName", userName}, {"displayName", displayName}, {"newPassword", newPassword}};
    Send("/v1/account-details", body.dump(), true, [done = std::move(done)](const Reply& reply) {
        if (done) done(ToAnswer(reply));
    });
}

void CurlBackendClient::RegisterPush(std::string_view deviceOs, std::string_view pushId,
                                     Backend::AnswerCallback done) {
    const Json body = {{"deviceOS", deviceOs}, {"pushId", pushId}};
    Send("/v1/push-registration", body.dump(), true, [done = std::move(done)](const Reply& reply) {
        if (done) done(ToAnswer(reply));
    });
}

void CurlBackendClient::Event(std::string_view eventKey, const Backend::Attributes& attributes,
                              Backend::AnswerCallback done) {
    Backend::Attributes body = {{"eventKey", eventKey}};
    // The field is left out when there are no attributes, not sent as an empty object.
    if (!attributes.empty()) body["attributes"] = attributes;
    Send("/v1/event", body.dump(), true, [done = std::move(done)](const Reply& reply) {
        if (done) done(ToAnswer(reply));
    });
}

void CurlBackendClient::Leaderboard(std::string_view shortCode, int entryCount,
                                    Backend::LeaderboardCallback done) {
    const Json body = {{"shortCode", shortCode}, {"entryCount", entryCount}};
    Send("/v1/leaderboard", body.dump(), true, [done = std::move(done)](const Reply& reply) {
        if (done) done(ToLeaderboard(reply));
    });
}

void CurlBackendClient::Social(std::string_view request, const Json& body,
                               Backend::SocialCallback done) {
    const auto slash = request.find('/');
    // The request must be exactly two words with one slash: "friends/list" goes to
    // "/v1/friends/list", while "friends" and "a/b/c" are refused, the latter because its second
    // part still holds a slash.
    const bool known = slash != std::string_view::npos && IsPathWord(request.substr(0, slash)) &&
                       IsPathWord(request.substr(slash + 1));
    if (!known || !body.is_object()) {
        Refuse([done = std::move(done)](const Reply&) {
            if (done)
                done({{{"request", "not a request of the social network"}}, 0, Json::object()});
        });
        return;
    }
    Send("/v1/" + std::string(request), body.dump(), true,
         [done = std::move(done)](const Reply& reply) {
             if (done) done(ToSocial(reply));
         });
}

void CurlBackendClient::UploadPicture(std::string png, Backend::SocialCallback done) {
    // The body is the raw picture, not JSON; only the answer is read as JSON.
    Send("/v1/picture", std::move(png), true, Method::Put, "image/png",
         [done = std::move(done)](const Reply& reply) {
             if (done) done(ToSocial(reply));
         });
}

void CurlBackendClient::Picture(std::string_view userId, Backend::PictureCallback done) {
    if (!IsPathWord(userId)) {
        Refuse([done = std::move(done)](const Reply&) {
            if (done) done({{{"id", "not a user id"}}, {}});
        });
        return;
    }
    Send("/v1/picture/" + std::string(userId), {}, true, Method::Get, "application/json",
         [done = std::move(done)](const Reply& reply) {
             Backend::PictureAnswer answer;
             // The start of the body is checked as well as the status, so a 200 that carries
             // something else is not handed on as a picture.
             const bool png = reply.status == 200 && reply.body.starts_with("\x89PNG");
             if (png)
                 answer.png = reply.body;
             else
                 answer.errors = ToAnswer(reply).errors;
             // A 200 with a JSON object such as {} gives no errors in ToAnswer, so without this
             // the caller would get neither picture nor error.
             if (!png && answer.errors.empty()) answer.errors["body"] = "the answer is not a PNG";
             if (done) done(answer);
         });
}

void CurlBackendClient::Refuse(ReplyHandler handle) {
    // Answered on the next delivery, as every answer is, never from inside the request.
    const std::uint64_t id = nextId_++;
    // Stored without the Heard step of Send: input refused here says nothing about the connection
    // and must not mark the service as unavailable.
    awaited_[id] = std::move(handle);
    refused_.push_back(id);
}

// Without preferences the token lasts only as long as this client. With them it is saved at once,
// for the constructor to read at the next start.
void CurlBackendClient::KeepToken(const std::string& token, const std::string& playerId) {
    token_ = token;
    playerId_ = playerId;
    if (preferences_ == nullptr) return;
    preferences_->SetString(KeyAccessToken, token);
    preferences_->SetString(KeyPlayerId, playerId);
    preferences_->Save();
}

// The stored keys go too, or the next start would sign in with the dropped token.
void CurlBackendClient::DropToken() {
    token_.clear();
    playerId_.clear();
    if (preferences_ == nullptr) return;
    preferences_->DeleteKey(KeyAccessToken);
    preferences_->DeleteKey(KeyPlayerId);
    preferences_->Save();
}

}  // namespace Services
