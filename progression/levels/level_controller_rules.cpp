// The class-wide rules of LevelController: they need no instance and no game state.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "progression/levels/level_controller.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::seconds;

// One-star, two-star and three-star limits.
using LimitRow = std::array<seconds, 3>;

constexpr seconds Limit(int minutes, int secondsPart) {
    return std::chrono::minutes(minutes) + seconds(secondsPart);
}

constexpr int kTiers = 4;
constexpr int kMaxPieces = 7;
constexpr int kFirstPieceRow = 3;  // piece counts 1..3 share the first row

// Rows: pieces 1..3, 4, 5, 6, 7. Columns: levels 1..16, 17..32, 33..48, 49 and up.
constexpr std::array<std::array<LimitRow, kTiers>, kMaxPieces - kFirstPieceRow + 1> kLimits{{
    {{{Limit(2, 10), Limit(1, 15), Limit(0, 43)},
      {Limit(0, 58), Limit(0, 27), Limit(0, 17)},
      {Limit(0, 58), Limit(0, 27), Limit(0, 17)},
      {Limit(0, 58), Limit(0, 27), Limit(0, 17)}}},
    {{{Limit(2, 10), Limit(1, 15), Limit(0, 43)},
      {Limit(1, 58), Limit(1, 4), Limit(0, 37)},
      {Limit(1, 44), Limit(0, 50), Limit(0, 29)},
      {Limit(1, 32), Limit(0, 43), Limit(0, 23)}}},
    {{{Limit(2, 37), Limit(1, 28), Limit(0, 51)},
      {Limit(2, 22), Limit(1, 13), Limit(0, 43)},
      {Limit(1, 53), Limit(1, 6), Limit(0, 37)},
      {Limit(1, 51), Limit(0, 56), Limit(0, 29)}}},
    {{{Limit(3, 3), Limit(1, 39), Limit(1, 0)},
      {Limit(3, 3), Limit(1, 26), Limit(0, 53)},
      {Limit(2, 22), Limit(1, 20), Limit(0, 48)},
      {Limit(2, 11), Limit(1, 8), Limit(0, 38)}}},
    {{{Limit(3, 27), Limit(1, 47), Limit(1, 5)},
      {Limit(3, 7), Limit(1, 33), Limit(0, 59)},
      {Limit(2, 31), Limit(1, 27), Limit(0, 55)},
      {Limit(2, 21), Limit(1, 25), Limit(0, 45)}}},
}};

// The fill of the progress bar, in percent, at each star's limit; key 0 is the end of the bar.
constexpr std::array<float, 4> kStarMarks{0.0f, 36.0f, 59.0f, 84.0f};
constexpr float kFullBar = 100.0f;
constexpr float kEmptyBarSeconds = 240.0f;

// No play lasts a day; clamping keeps the conversion to whole milliseconds defined for any float.
constexpr double kLongestSeconds = 24.0 * 60.0 * 60.0;

int TierForLevel(int level) {
    for (int tier = 0; tier < kTiers - 1; ++tier) {
        if (level <= (tier + 1) * LevelController::levelsPerPage) return tier;
    }
    return kTiers - 1;
}

// Half away from zero. A negative time counts as 0 and a time that is not a number as never
// finished, so neither can earn more than an instant finish.
milliseconds RoundedToMilliseconds(float time) {
    if (std::isnan(time)) return std::chrono::duration_cast<milliseconds>(24h);
    const double clamped = std::clamp(static_cast<double>(time), 0.0, kLongestSeconds);
    return milliseconds(std::llround(clamped * 1000.0));
}

std::int64_t WholeSecondsHalfToEven(milliseconds duration) {
    const std::int64_t whole = duration.count() / 1000;
    const std::int64_t rest = duration.count() % 1000;
    const bool roundUp = rest > 500 || (rest == 500 && whole % 2 != 0);
    return roundUp ? whole + 1 : whole;
}

float Seconds(seconds duration) {
    return static_cast<float>(duration.count());
}

}  // namespace

int LevelController::PackNumberForLevel(int level) {
    // Integer ceiling: a float quotient loses whole packs once level numbers pass 2^24.
    const int whole = level / levelsPerPage;
    return level % levelsPerPage > 0 ? whole + 1 : whole;
}

int LevelController::PiecesForLevel(int level) {
    if (level == 1) return 2;
    // 1..16 within the pack; written so that no level number can overflow.
    const int position = (level % levelsPerPage + levelsPerPage - 1) % levelsPerPage + 1;
    constexpr int levelsPerPieceCount = 4;
    constexpr int fewestPieces = 4;
    return fewestPieces + (position - 1) / levelsPerPieceCount;
}

TimeLimits LevelController::TimeForPieces(int pieces, int level) {
    if (pieces < 1 || pieces > kMaxPieces) return {};
    const LimitRow& row = kLimits[static_cast<std::size_t>(std::max(pieces - kFirstPieceRow, 0))]
                                 [static_cast<std::size_t>(TierForLevel(level))];
    return {{1, row[0]}, {2, row[1]}, {3, row[2]}};
}

int LevelController::StarsWonForTime(float time, int pieces, int level) {
    const milliseconds played = RoundedToMilliseconds(time);
    int stars = 0;
    for (const auto& [star, limit] : TimeForPieces(pieces, level)) {
        if (played < limit) stars += 1 << (star - 1);
    }
    return stars;
}

float LevelController::ProgressBarPercents(float time, int pieces, int level) {
    const TimeLimits limits = TimeForPieces(pieces, level);
    const int largestKey = static_cast<int>(limits.size());
    const float played = std::max(time, 0.0f);
    for (int key = largestKey; key >= 0; --key) {
        const float upper = key > 0 ? Seconds(limits.at(key)) : kEmptyBarSeconds;
        if (!(upper > played)) continue;
        const bool firstSegment = key == largestKey;
        const float lower = firstSegment ? 0.0f : Seconds(limits.at(key + 1));
        const float upperFill =
            firstSegment ? kFullBar : kStarMarks[static_cast<std::size_t>(key + 1)];
        const float mark = kStarMarks[static_cast<std::size_t>(key)];
        return (upperFill - (played - lower) * (upperFill - mark) / (upper - lower)) / kFullBar;
    }
    return 0.0f;
}

int LevelController::CoinsFromTime(float time, int pieces, int level) {
    const TimeLimits limits = TimeForPieces(pieces, level);
    const auto twoStarLimit = limits.find(2);
    if (twoStarLimit == limits.end()) return 0;
    const milliseconds left = twoStarLimit->second - RoundedToMilliseconds(time);
    if (left < 0ms) return 0;
    return static_cast<int>(WholeSecondsHalfToEven(left));
}

int LevelController::CoinsForLevel(int level, int oldStars, int starsWon, float time) {
    if (oldStars != 0) return 0;
    if (!StarGiveCoins(starsWon, ThirdStar) && !StarGiveCoins(starsWon, SecondStar)) return 0;
    return CoinsFromTime(time, PiecesForLevel(level), level);
}

bool LevelController::StarGiveCoins(int starsWon, int bitMask) {
    const int won = bitMask & starsWon;
    return won == ThirdStar || won == SecondStar;
}
