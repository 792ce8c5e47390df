/*
 * Runs web requests side by side on one curl multi handle, without a thread of its own. Send
 * prepares a transfer and queues it, Poll moves the queued ones forward and calls back for those
 * that ended, and WaitAll repeats Poll until none is left or time runs out. Transfers advance only
 * inside Poll, and callbacks run on the thread that calls it. The map transfers_ owns each
 * Transfer under its curl handle until Poll takes it out. FormEncode stands apart and builds the
 * text of a form.
 */
#include "platform/services/web_requests.h"

#include <curl/curl.h>

#include <mutex>

namespace Services {

namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Explicit ASCII ranges keep the result independent of the C locale, unlike std::isalnum.
bool Unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '*';
}

// A space becomes '+', so a real '+' has to become "%2B". Other bytes are encoded one by one: the
// UTF-8 bytes C3 A9 give "%C3%A9".
void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Unsigned, so that both halves of the byte index kHex within 0 to 15.
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4u];
            out += kHex[c & 0xFu];
        }
    }
}

}  // namespace

// Curl holds pointers into this object (requestBody, error and the object itself), so it must stay
// at one address while the transfer runs. It lives on the heap, and only the unique_ptr to it
// moves.
struct WebRequests::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;
    std::string body;
    bool tooLong = false;
    char error[CURL_ERROR_SIZE] = {};
    WebCallback done;

    ~Transfer() {
        if (headers != nullptr) curl_slist_free_all(headers);
        if (easy != nullptr) curl_easy_cleanup(easy);
    }

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // An answer of exactly kLongestAnswerBytes still fits. Returning 0 for a non-empty block
        // makes curl abort the transfer, and tooLong lets Poll name the real cause.
        if (transfer->body.size() + bytes > kLongestAnswerBytes) {
            transfer->tooLong = true;
            return 0;
        }
        transfer->body.append(data, bytes);
        return bytes;
    }
};

WebRequests::WebRequests() {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
}

WebRequests::~WebRequests() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Handles leave the multi handle before clear() destroys them. Callbacks of unfinished
    // transfers are not run.
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi, easy);
    transfers_.clear();
    curl_multi_cleanup(multi);
}

void WebRequests::Send(WebRequest request, WebCallback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->requestBody = std::move(request.body);
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    // Curl copies this string, so request may go when Send returns.
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Only web addresses: a setting must not reach a local file or another protocol.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    // POSTFIELDS makes curl send a body, and CUSTOMREQUEST puts the wanted method name in place of
    // POST. Curl does not copy the body, hence the pointer into transfer. For GET the body is
    // ignored.
    if (request.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->requestBody.size()));
    }
    for (const std::string& header : request.headers)
        transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    if (transfer->headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.emplace(easy, std::move(transfer));
}

void WebRequests::Poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    std::vector<std::pair<std::unique_ptr<Transfer>, WebReply>> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = transfers_.find(message->easy_handle);
        if (found == transfers_.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        transfers_.erase(found);
        curl_multi_remove_handle(multi, transfer->easy);
        // An error status from the server, such as 404, still arrives as status and body; failure
        // is for transfers that curl could not complete.
        WebReply reply;
        if (message->data.result == CURLE_OK) {
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &reply.status);
            reply.body = std::move(transfer->body);
        } else {
            reply.failure = transfer->tooLong ? std::string("the answer is too long")
                            : transfer->error[0] != '\0'
                                ? std::string(transfer->error)
                                : std::string(curl_easy_strerror(message->data.result));
        }
        ended.emplace_back(std::move(transfer), std::move(reply));
    }
    // After the bookkeeping, so that a callback may send again.
    for (auto& [transfer, reply] : ended)
        if (transfer->done) transfer->done(reply);
}

// Requests sent by callbacks meanwhile are waited for too. Reaching the limit cancels nothing:
// what is unfinished stays queued for later Polls. A limit of 0 returns false at once if anything
// is pending.
bool WebRequests::WaitAll(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!transfers_.empty()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        int ready = 0;
        // Sleeps until there is network activity, at most 5 ms, so the loop does not spin.
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, 5, &ready);
        Poll();
    }
    return true;
}

// The pairs ("a", "1 2") and ("b", "x&y") give "a=1+2&b=x%26y"; no fields give an empty text.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        AppendEncoded(out, name);
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}

}  // namespace Services
