#pragma once
// Simulated players against one server: each signs in as a new device, then plays rounds of a
// progress upload, a score and (when the server offers it) a leaderboard read, and after a few
// rounds starts over as a new device. Every request is timed.
#include <array>
#include <atomic>
#include <cstddef>
#include <string>

namespace ServerLoad {

enum class Step { SignIn, Upload, Score, Leaderboard };
inline constexpr std::array<const char*, 4> kStepNames = {"device sign-in", "progress upload",
                                                          "submit score", "leaderboard read"};

struct LoadSettings {
    int players = 200;
    double seconds = 10.0;  // measured
    double warmUp = 2.0;    // run before the measured time, not counted
    int thinkMs = 0;        // mean pause of a player between two requests; 0: none
    int roundsPerSession = 5;
    std::string progressDocument;  // the "data" object of every upload, as JSON text
    std::string leaderboardPath;   // empty: the server offers no leaderboard read
    std::string leaderboardBody;
};

struct Figures {
    std::size_t requests = 0;
    std::size_t failures = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    // The tail beyond the 99th percentile: a few requests that wait for a dropped connection
    // attempt to be repeated (a second and more) move the mean far more than the percentiles.
    double p999Ms = 0;
    double maxMs = 0;
    double meanMs = 0;
};

struct LoadResult {
    double seconds = 0;  // the measured time actually run (shorter when interrupted)
    Figures all;
    std::array<Figures, kStepNames.size()> steps;
    std::string firstFailure;  // empty when every request was answered with 200
    [[nodiscard]] double RequestsPerSecond() const {
        return seconds > 0 ? static_cast<double>(all.requests) / seconds : 0;
    }
};

// The players against 127.0.0.1:port for the warm-up and the measured time, or until `stop`.
// Requests are counted when they start within the measured time.
LoadResult RunLoad(int port, const LoadSettings& settings, const std::atomic<bool>& stop);

// A progress document of the game's shape (per-level stars and times, coins, boosts) whose
// compact JSON text is at least `bytes` long.
std::string ProgressDocument(std::size_t bytes);

}  // namespace ServerLoad
