#pragma once
// Whether the game's backend can be reached: a short request to its address, answered with any
// status, says yes; a refused connection or no answer within the timeout says no. The probe goes
// out again every few seconds while Update is called (once a frame), and on demand when
// IsReachable is asked after the last answer has grown old. Asking never waits: it gives the
// last answer, and no until the first one has come.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/web_requests.h"

namespace Services {

struct ReachabilitySettings {
    // The address asked, e.g. "http://127.0.0.1:8787/version".
    std::string probeUrl;
    std::chrono::milliseconds timeout{2000};
    std::chrono::milliseconds interval{5000};
    // An answer younger than this is given without asking again.
    std::chrono::milliseconds freshness{1000};
    // The time the intervals count in; empty: the steady clock.
    std::function<std::chrono::steady_clock::time_point()> now;
};

class BackendReachability {
public:
    // The first probe goes out at once.
    BackendReachability(WebRequests& requests, ReachabilitySettings settings);
    ~BackendReachability();
    BackendReachability(const BackendReachability&) = delete;
    BackendReachability& operator=(const BackendReachability&) = delete;

    [[nodiscard]] bool IsReachable();
    // Sends a probe unless one is on its way.
    void CheckNow();
    // Sends the probe when the interval has passed since the last one.
    void Update();

    [[nodiscard]] int ProbesSent() const { return probesSent_; }
    [[nodiscard]] int AnswersHeard() const { return answersHeard_; }
    [[nodiscard]] bool Probing() const { return probing_; }

private:
    [[nodiscard]] std::chrono::steady_clock::time_point Now() const;

    WebRequests& requests_;
    ReachabilitySettings settings_;
    bool reachable_ = false;
    bool probing_ = false;
    int probesSent_ = 0;
    int answersHeard_ = 0;
    std::chrono::steady_clock::time_point lastSent_{};
    std::chrono::steady_clock::time_point lastAnswer_{};
    // Callbacks still on their way see through it whether this object is still there.
    std::shared_ptr<BackendReachability*> self_;
};

}  // namespace Services
