/*
 * Formats elapsed seconds as clock text: 125.9 gives 02:05, negative input 00:00.
 */
#include "puzzle/level_play/clock_text.h"

#include <fmt/format.h>

#include <cmath>

std::string ClockText(float seconds) {
    const long whole = seconds > 0.0f ? static_cast<long>(std::floor(seconds)) : 0;
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}
