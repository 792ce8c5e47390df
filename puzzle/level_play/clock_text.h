#pragma once
// The level clock's face.
#include <string>

// "MM:SS" of the whole seconds elapsed. Minutes keep counting past the hour (61:05), so a
// long level never reads as a short one.
[[nodiscard]] std::string ClockText(float seconds);
