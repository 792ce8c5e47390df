#pragma once
// Whether the device could reach the network: a network interface other than the loopback is up,
// running and has an address. It says nothing of whether a server answers; the game asks it
// before it offers what only a network can deliver (videos, the free coins).
namespace Services {

[[nodiscard]] bool NetworkInterfaceUp();

}  // namespace Services
