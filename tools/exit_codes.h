#pragma once

inline constexpr int kExitSuccess = 0;
// Unusable input or command line.
inline constexpr int kExitBadInput = 2;
