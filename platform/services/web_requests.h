#pragma once
// Plain web requests of the desktop (a GET, a PUT with headers and a form body) through
// libcurl's multi interface, driven from the main thread: Poll, once a frame, moves the
// transfers on without waiting and calls the callbacks of those that ended. Nothing blocks a
// frame and nothing is retried. Requests still on their way when the object ends are dropped
// without their callbacks.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Services {

struct WebRequest {
    std::string method = "GET";
    std::string url;
    // Each "Name: value".
    std::vector<std::string> headers;
    std::string body;
    std::chrono::milliseconds timeout{15000};
};

struct WebReply {
    long status = 0;  // 0: no answer (no connection, a timeout)
    std::string body;
    std::string failure;  // why there was no answer

    [[nodiscard]] bool Answered() const { return status != 0; }
};

using WebCallback = std::function<void(const WebReply&)>;

class WebRequests {
public:
    // An answer longer than this ends the transfer as a failure.
    static constexpr std::size_t kLongestAnswerBytes = 1u << 20u;

    WebRequests();
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    void Send(WebRequest request, WebCallback done);
    // Moves every transfer on without waiting; calls the callbacks of those that ended. A
    // callback may send new requests.
    void Poll();
    // Polls until nothing is on its way or the time is up; false on time up.
    bool WaitAll(std::chrono::milliseconds limit);
    [[nodiscard]] std::size_t Pending() const { return transfers_.size(); }

private:
    struct Transfer;
    void* multi_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

// The form encoding of application/x-www-form-urlencoded: the fields in their order, joined by
// &, each name=value with every byte but letters, digits and -._* percent-encoded, spaces as +.
[[nodiscard]] std::string FormEncode(
    const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace Services
