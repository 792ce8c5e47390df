#include "platform/services/network_reachability.h"

#include <utility>

namespace NetworkReachability {

namespace {
std::function<bool()> registered;
}  // namespace

void SetProbe(std::function<bool()> probe) {
    registered = std::move(probe);
}

bool IsReachable() {
    return registered && registered();
}

}  // namespace NetworkReachability
