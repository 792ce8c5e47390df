#pragma once
// What the online tests share: the real tangram-server of the test program, a client of it on
// engine preferences in a folder of the test's own, pumping answers as the frame loop does, and
// loopback ports where no service answers.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/data_folder.h"
#include "platform/engine/engine_preferences.h"
#include "platform/services/curl_backend_client.h"
#include "tests/support/server_process.h"
#include "tests/support/temporary_folder.h"

namespace OnlineTest {

using namespace std::chrono_literals;

inline std::string ServerUrl() {
    return "http://127.0.0.1:" + std::to_string(ServerTest::SharedServer().Port());
}

// Delivers answers, as frames do, until `done` holds or the time is up; false on time up.
inline bool PumpUntil(Services::CurlBackendClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        client.DeliverAnswers();
        if (done()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

// Until every request sent so far has been answered.
inline bool PumpAll(Services::CurlBackendClient& client, std::chrono::milliseconds limit = 10s) {
    return PumpUntil(
        client, [&client] { return client.AnswersAwaited() == 0; }, limit);
}

// A loopback port on which nothing listens: every connection is refused.
inline int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Takes connections and never answers, counting them.
class SilentListener {
public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 16);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            for (;;) {
                const int connection = ::accept(fd_, nullptr, nullptr);
                if (connection < 0 || stopping_) {
                    if (connection >= 0) ::close(connection);
                    return;
                }
                ++accepted_;
                held_.push_back(connection);
            }
        });
    }
    ~SilentListener() {
        stopping_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
        for (const int connection : held_) ::close(connection);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] int Accepted() const { return accepted_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::vector<int> held_;  // the listener's thread only, until it has ended
    std::thread thread_;
};

// Engine preferences in a folder of the test's own.
struct DeviceStore {
    TestSupport::TemporaryFolder folder{"online"};
    Engine::DataFolder data{folder.Path()};
    Engine::EnginePreferences preferences{data};
};

}  // namespace OnlineTest
