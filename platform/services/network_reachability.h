#pragma once
// Whether the device can reach the network. The platform registers how it finds out; until it
// does the game assumes no connection, so that nothing offers what only a network can deliver.
#include <functional>

namespace NetworkReachability {

// None (an empty function) goes back to "no connection".
void SetProbe(std::function<bool()> probe);
[[nodiscard]] bool IsReachable();

}  // namespace NetworkReachability
