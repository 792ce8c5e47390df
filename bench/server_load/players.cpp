/*
 * Plays the load and turns its timings into figures. RunLoad fixes the measured time window, gives
 * each Player a thread of its own and joins them all before it looks at a sample. A Player sends
 * one request after another and keeps its samples to itself, so recording a timing needs no lock.
 * What the threads share is the settings, the stop flag, the window and the text of the first
 * failure, of which the players change only the last, under a mutex.
 */
#include "bench/server_load/players.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>
#include <vector>

namespace ServerLoad {
namespace {

using Clock = std::chrono::steady_clock;

// One request that started in the measured time, failed ones included. 32 bits of microseconds
// reach about 71 minutes, far beyond the client's timeouts.
struct Sample {
    Step step;
    bool ok;
    std::uint32_t micros;
};

// The state of one run, seen by every player thread. The settings and the stop flag are
// references, so the caller's objects must outlive the run; the window is set before the threads
// start and then only read.
struct Shared {
    const LoadSettings& settings;
    const std::atomic<bool>& stop;
    int port;
    Clock::time_point measureFrom;
    Clock::time_point measureUntil;
    std::mutex failureLock;
    std::string firstFailure;

    // Keeps the first message and drops later ones. It is also called during the warm-up, so a
    // text can be there while no measured request failed.
    void Failed(Step step, const std::string& what) {
        const std::lock_guard lock(failureLock);
        if (firstFailure.empty())
            firstFailure = std::string(kStepNames.at(static_cast<int>(step))) + ": " + what;
    }
    // Asked between requests only: one already under way is never cut short, so a run can last a
    // little beyond the window.
    [[nodiscard]] bool Over() const { return stop || Clock::now() >= measureUntil; }
};

// Belongs to one thread while it plays; RunLoad reads the samples after the join.
class Player {
public:
    Player(Shared& shared, unsigned seed) : shared_(shared), random_(seed) {
        client_.set_connection_timeout(10);
        client_.set_read_timeout(30);
        client_.set_write_timeout(30);
        const auto& settings = shared.settings;
        // The document is pasted in as text, so it must be valid JSON itself. Building the body
        // once keeps that work out of the load loop.
        upload_ = R"({"eventKey":"PlayerProgress","attributes":{"data":)" +
                  settings.progressDocument + "}}";
    }

    void Play() {
        int rounds = 0;
        while (!shared_.Over()) {
            // The token is empty at the start and after a failed sign-in, which is then tried
            // again. With 5 rounds and a leaderboard, a device makes 1 + 5 * 3 = 16 requests.
            if (token_.empty() || rounds == shared_.settings.roundsPerSession) {
                SignIn();
                rounds = 0;
                continue;
            }
            Event(Step::Upload, upload_);
            if (shared_.Over()) break;
            // Each round adds 10 to 99 points, so the scores of one device always rise.
            const nlohmann::json score = {
                {"eventKey", "SubmitScore"},
                {"attributes",
                 {{"score", score_ += 10 + static_cast<int>(random_() % 90)},
                  {"levelScore", static_cast<int>(random_() % 4)}}}};
            Event(Step::Score, score.dump());
            if (shared_.Over()) break;
            if (!shared_.settings.leaderboardPath.empty()) {
                Request(Step::Leaderboard, shared_.settings.leaderboardPath,
                        shared_.settings.leaderboardBody);
            }
            ++rounds;
        }
    }

    std::vector<Sample>& Samples() { return samples_; }

private:
    void SignIn() {
        const auto answer = Request(Step::SignIn, "/v1/device-sign-in", "{}");
        // Cleared before the answer is looked at, so that a failed sign-in cannot leave the former
        // device's token in use.
        token_.clear();
        if (!answer) return;
        // With exceptions off, broken JSON gives a discarded value, which is no object and so ends
        // in the failure branch.
        const auto body = nlohmann::json::parse(*answer, nullptr, false);
        if (body.is_object() && body.contains("accessToken") && body["accessToken"].is_string()) {
            token_ = body["accessToken"].get<std::string>();
            score_ = 0;
        } else {
            // The request itself was counted as good because it came with 200; only this message
            // makes the run count as failed.
            shared_.Failed(Step::SignIn, "no accessToken in " + answer->substr(0, 200));
        }
    }

    void Event(Step step, const std::string& body) { Request(step, "/v1/event", body); }

    // The answer's body when it came with 200; the sample is kept when it started in the
    // measured time.
    std::optional<std::string> Request(Step step, const std::string& path,
                                       const std::string& body) {
        // The pause comes before the clock is read, so it is not part of the measured time.
        Think();
        httplib::Headers headers;
        if (step != Step::SignIn) headers.emplace("Authorization", "Bearer " + token_);
        const auto start = Clock::now();
        const auto result = client_.Post(path, headers, body, "application/json");
        const auto end = Clock::now();
        const bool ok = result && result->status == 200;
        // Only the start decides: a request begun in the warm-up is left out even if it ends in
        // the window, and one begun in the window counts however late it ends.
        if (start >= shared_.measureFrom && start < shared_.measureUntil) {
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(end - start);
            samples_.push_back({step, ok, static_cast<std::uint32_t>(micros.count())});
        }
        if (!ok) {
            shared_.Failed(step, result ? "status " + std::to_string(result->status) + " " +
                                              result->body.substr(0, 200)
                                        : "no answer (" + httplib::to_string(result.error()) + ")");
            // A refusing server would otherwise be hammered in a tight loop.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return std::nullopt;
        }
        return result->body;
    }

    // With thinkMs 50 the pause is 0 to 100 ms, 50 on average.
    void Think() {
        const int mean = shared_.settings.thinkMs;
        if (mean <= 0) return;
        // Uniform around the mean, so players do not fall into step with one another.
        const auto pause = std::uniform_int_distribution<int>(0, 2 * mean)(random_);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }

    Shared& shared_;
    std::mt19937 random_;
    // Initialised from shared_, which therefore has to be declared before it.
    httplib::Client client_{"127.0.0.1", shared_.port};
    std::string upload_;
    std::string token_;
    int score_ = 0;
    std::vector<Sample> samples_;
};

// Sorts the caller's vector in place. The failures come separately because the bare times do not
// show them; with no requests, every time stays 0.
Figures Summarise(std::vector<std::uint32_t>& micros, std::size_t failures) {
    Figures figures;
    figures.requests = micros.size();
    figures.failures = failures;
    if (micros.empty()) return figures;
    std::sort(micros.begin(), micros.end());
    // Nearest rank: of 5 samples, 0.50 gives ceil(2.5) = 3, so index 2, and 0.99 gives ceil(4.95)
    // = 5, the largest. The lower bound of 1 keeps the index from wrapping below zero.
    const auto at = [&](double quantile) {
        const auto rank =
            static_cast<std::size_t>(std::ceil(quantile * static_cast<double>(micros.size())));
        return static_cast<double>(micros[std::max<std::size_t>(rank, 1) - 1]) / 1000.0;
    };
    figures.p50Ms = at(0.50);
    figures.p99Ms = at(0.99);
    figures.p999Ms = at(0.999);
    figures.maxMs = static_cast<double>(micros.back()) / 1000.0;
    double sum = 0;
    for (const auto value : micros) sum += value;
    figures.meanMs = sum / static_cast<double>(micros.size()) / 1000.0;
    return figures;
}

}  // namespace

LoadResult RunLoad(int port, const LoadSettings& settings, const std::atomic<bool>& stop) {
    const auto begin = Clock::now();
    const auto toDuration = [](double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    Shared shared{settings,
                  stop,
                  port,
                  begin + toDuration(settings.warmUp),
                  begin + toDuration(settings.warmUp + settings.seconds),
                  {},
                  {}};

    std::vector<std::unique_ptr<Player>> players;
    players.reserve(static_cast<std::size_t>(settings.players));
    for (int i = 0; i < settings.players; ++i) {
        players.push_back(std::make_unique<Player>(shared, 1000u + static_cast<unsigned>(i)));
    }
    std::vector<std::thread> threads;
    threads.reserve(players.size());
    // The reference names the vector's element, so players must not grow or shrink while the
    // threads run.
    for (auto& player : players) threads.emplace_back([&player] { player->Play(); });
    for (auto& thread : threads) thread.join();
    // Normally the end of the window; after an interruption, the moment the last player stopped.
    const auto finished = std::min(Clock::now(), shared.measureUntil);

    LoadResult result;
    // With 2 s of warm-up, a stop after 6 s leaves 4 s; a stop after 1 s would give -1 and is
    // raised to 0.
    result.seconds =
        std::max(0.0, std::chrono::duration<double>(finished - shared.measureFrom).count());
    result.firstFailure = shared.firstFailure;
    std::vector<std::uint32_t> all;
    std::array<std::vector<std::uint32_t>, kStepNames.size()> perStep;
    std::size_t failures = 0;
    std::array<std::size_t, kStepNames.size()> stepFailures{};
    for (auto& player : players) {
        for (const Sample& sample : player->Samples()) {
            all.push_back(sample.micros);
            perStep.at(static_cast<std::size_t>(sample.step)).push_back(sample.micros);
            if (!sample.ok) {
                ++failures;
                ++stepFailures.at(static_cast<std::size_t>(sample.step));
            }
        }
    }
    result.all = Summarise(all, failures);
    for (std::size_t i = 0; i < perStep.size(); ++i) {
        result.steps.at(i) = Summarise(perStep.at(i), stepFailures.at(i));
    }
    return result;
}

std::string ProgressDocument(std::size_t bytes) {
    nlohmann::json document = {{"Coins", 1250},
                               {"CurrentLevel", 1},
                               {"Lives", 5},
                               {"FreeLivesDateTime", "01/03/2027 18:00:00"},
                               {"LastProgressSyncDate", "01/03/2027 18:00:00"},
                               {"Boosts", {{"Hint", 3}, {"Rotate", 2}, {"Time", 1}, {"Skip", 0}}}};
    // Adds whole levels until the text is long enough, so it overshoots by less than one level's
    // four entries. The values follow from the level number alone, so the same size gives the same
    // document: level 1 has a best time of 10 + 37 / 10.0 = 13.7.
    for (int level = 1; document.dump().size() < bytes; ++level) {
        const std::string key = "Level" + std::to_string(level);
        document[key + "Stars"] = level % 4;
        document[key + "BestTime"] = 10.0 + (level * 37 % 900) / 10.0;
        document[key + "Unlocked"] = true;
        document[key + "Coins"] = level * 3 % 50;
    }
    return document.dump();
}

}  // namespace ServerLoad
