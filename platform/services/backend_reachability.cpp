/*
 * Keeps a yes or no about the backend by sending short probes and remembering how the last one
 * ended. Construction, Update and IsReachable lead to CheckNow, which lets one probe out at a
 * time; its reply sets the state they read.
 */
#include "platform/services/backend_reachability.h"

#include <utility>

namespace Services {

BackendReachability::BackendReachability(WebRequests& requests, ReachabilitySettings settings)
    : requests_(requests),
      settings_(std::move(settings)),
      self_(std::make_shared<BackendReachability*>(this)) {
    CheckNow();
}

// A probe may outlive this object: its callback holds the shared pointer, finds null there and
// returns.
BackendReachability::~BackendReachability() {
    *self_ = nullptr;
}

std::chrono::steady_clock::time_point BackendReachability::Now() const {
    return settings_.now ? settings_.now() : std::chrono::steady_clock::now();
}

bool BackendReachability::IsReachable() {
    // The new probe's answer serves later calls; a stale answer is still returned now.
    if (!probing_ && answersHeard_ > 0 && Now() - lastAnswer_ >= settings_.freshness) CheckNow();
    return reachable_;
}

void BackendReachability::CheckNow() {
    if (probing_) return;
    probing_ = true;
    ++probesSent_;
    lastSent_ = Now();
    WebRequest probe;
    probe.url = settings_.probeUrl;
    probe.timeout = settings_.timeout;
    requests_.Send(std::move(probe), [self = self_](const WebReply& reply) {
        BackendReachability* reachability = *self;
        if (reachability == nullptr) return;
        reachability->probing_ = false;
        reachability->reachable_ = reply.Answered();
        ++reachability->answersHeard_;
        reachability->lastAnswer_ = reachability->Now();
    });
}

void BackendReachability::Update() {
    if (!probing_ && Now() - lastSent_ >= settings_.interval) CheckNow();
}

}  // namespace Services
