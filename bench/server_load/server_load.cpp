// tangram-server-bench: simulated players against tangram-server on loopback, on SQLite and on
// PostgreSQL, next to a bare endpoint of the same HTTP library as the ceiling. It starts every
// server it measures (in temporary folders, on free ports) and stops them at the end.
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/server_load/load_targets.h"
#include "bench/server_load/players.h"

namespace {

using namespace ServerLoad;

// Handed to RunLoad as its stop flag and never set back, so one signal ends the current
// measurement and keeps the later ones from starting.
std::atomic<bool> interrupted = false;

// Does no more than set the flag; the servers are ended by their destructors on the normal way out
// of main.
void OnStopSignal(int) {
    interrupted = true;
}

// The link names the running program, so the default server is looked for beside the benchmark
// whatever the current folder is. That folder is only the fallback when the link cannot be read.
std::filesystem::path OwnFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// The command line's values. The leaderboard path and body are kept apart from those in `load`,
// since main passes them on to the players only after asking the server.
struct Options {
    LoadSettings load;
    int threads = 32;         // the server's default
    int backlog = SOMAXCONN;  // as the server listens
    int documentKb = 20;
    std::vector<std::string> storages;
    std::filesystem::path server = OwnFolder() / "tangram-server";
    std::filesystem::path clusterScript = TANGRAM_POSTGRES_CLUSTER_SCRIPT;
    std::string leaderboardPath = "/v1/leaderboard";
    std::string leaderboardBody = R"({"shortCode":"allTime","entryCount":100})";
};

// Whether the server answers the leaderboard read; prints why not when it does not.
bool OffersLeaderboard(int port, const Options& options) {
    // Signs in first because the read is sent with a bearer token. Any outcome but a 200 for the
    // read counts as not offered.
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10);
    const auto signIn = client.Post("/v1/device-sign-in", "{}", "application/json");
    if (!signIn || signIn->status != 200) {
        std::cout << "  (the device sign-in failed, so the leaderboard read was not tried)\n";
        return false;
    }
    // An answer object without an accessToken gives an empty token, and the status of the read
    // then decides.
    const auto token = nlohmann::json::parse(signIn->body, nullptr, false).value("accessToken", "");
    const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
    const auto read =
        client.Post(options.leaderboardPath, headers, options.leaderboardBody, "application/json");
    if (read && read->status == 200) return true;
    std::cout << "  leaderboard read: not measured, POST " << options.leaderboardPath << " "
              << (read ? "answers " + std::to_string(read->status) + " " + read->body.substr(0, 160)
                       : std::string("gets no answer"))
              << "\n";
    return false;
}

// The column widths must match the heading printed by Report. The rate divides by the target's
// whole measured time for a single step too, so the rates of the steps add up to that of "all".
void PrintRow(const std::string& name, const Figures& figures, double seconds) {
    std::printf("  %-18s %9zu %9.0f %8.2f %8.2f %8.2f %9.2f %8.2f %7zu\n", name.c_str(),
                figures.requests,
                seconds > 0 ? static_cast<double>(figures.requests) / seconds : 0.0, figures.p50Ms,
                figures.p99Ms, figures.p999Ms, figures.maxMs, figures.meanMs, figures.failures);
}

bool Report(const std::string& target, const LoadResult& result) {
    std::printf("%s: %.1f s measured\n", target.c_str(), result.seconds);
    std::printf("  %-18s %9s %9s %8s %8s %8s %9s %8s %7s\n", "", "requests", "req/s", "p50 ms",
                "p99 ms", "p99.9 ms", "max ms", "mean ms", "failed");
    PrintRow("all", result.all, result.seconds);
    for (std::size_t i = 0; i < result.steps.size(); ++i) {
        // Leaves out steps that were never measured, such as the leaderboard read when the server
        // does not offer it.
        if (result.steps.at(i).requests > 0) {
            PrintRow(kStepNames.at(i), result.steps.at(i), result.seconds);
        }
    }
    if (!result.firstFailure.empty())
        std::printf("  first failure (warm-up included): %s\n", result.firstFailure.c_str());
    // Shows each target's table when it is done, even when the output goes to a file or a pipe and
    // is buffered.
    std::fflush(stdout);
    // Both are needed: the count knows only the measured time, while the message also covers the
    // warm-up and sign-ins answered without a token.
    return result.all.failures == 0 && result.firstFailure.empty();
}

bool Measure(const std::string& name, const Target& target, const LoadSettings& settings) {
    return Report(name, RunLoad(target.Port(), settings, interrupted));
}

// tangram-server on `database`, measured; false when it failed or stopped uncleanly.
bool MeasureServer(const std::string& name, const Options& options, const LoadSettings& settings,
                   const std::filesystem::path& folder, const std::string& database) {
    const auto log = folder / (name + ".log");
    ServerProcess server(options.server,
                         {"--data-dir", (folder / "data").string(), "--db", database, "--threads",
                          std::to_string(options.threads)},
                         log);
    bool ok = Measure(name, server, settings);
    // Stopped here rather than by the destructor, because only this way is the exit status seen;
    // the destructor then finds nothing left to end.
    const int status = server.Stop();
    if (status != 0) {
        std::printf("  tangram-server ended with status %d (its log: %s)\n", status, log.c_str());
        ok = false;
    }
    return ok;
}

bool Wanted(const Options& options, const std::string& storage) {
    return std::find(options.storages.begin(), options.storages.end(), storage) !=
           options.storages.end();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // A reference, so the values parsed into `load` land in `options` as well.
    LoadSettings& load = options.load;
    CLI::App app{"tangram-server-bench: simulated players against tangram-server on loopback",
                 "tangram-server-bench"};
    app.add_option("--players", load.players, "players playing at once")
        ->check(CLI::Range(1, 2000))
        ->capture_default_str();
    app.add_option("--seconds", load.seconds, "measured seconds per server")
        ->check(CLI::Range(1.0, 600.0))
        ->capture_default_str();
    app.add_option("--warm-up", load.warmUp, "seconds of play before the measured time")
        ->check(CLI::Range(0.0, 60.0))
        ->capture_default_str();
    app.add_option("--think-ms", load.thinkMs,
                   "mean pause of a player before each request (0: none, every player always "
                   "has a request in flight)")
        ->check(CLI::Range(0, 60000))
        ->capture_default_str();
    app.add_option(
           "--rounds", load.roundsPerSession,
           "rounds (upload, score, leaderboard) before a player starts over as a new device")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--document-kb", options.documentKb, "size of the progress document")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--threads", options.threads, "request threads of every server")
        ->check(CLI::Range(1, 256))
        ->capture_default_str();
    // BareServer calls listen again only for values above 0, so 0 keeps the backlog the library
    // set.
    app.add_option("--bare-backlog", options.backlog,
                   "listen backlog of the bare endpoint (the server's; 0: the HTTP library's own)")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    std::string storages = "bare,sqlite,postgresql";
    app.add_option("--storage", storages, "what to measure, of bare,sqlite,postgresql")
        ->capture_default_str();
    app.add_option("--server", options.server, "the tangram-server program")->capture_default_str();
    app.add_option("--cluster-script", options.clusterScript,
                   "the script that makes the throwaway PostgreSQL cluster")
        ->capture_default_str();
    app.add_option("--leaderboard-path", options.leaderboardPath, "the leaderboard read's endpoint")
        ->capture_default_str();
    app.add_option("--leaderboard-body", options.leaderboardBody, "the leaderboard read's body")
        ->capture_default_str();
    // Returns from main by itself on a bad option or a call for help. The range checks have passed
    // after this, so the numbers need no further test below.
    CLI11_PARSE(app, argc, argv);
    options.storages.clear();
    std::stringstream list(storages);
    // An empty name, as in "bare,,sqlite", is refused like an unknown one. Order and repeats do
    // not matter, since the list is only searched: the targets run in the fixed order below, each
    // at most once.
    for (std::string storage; std::getline(list, storage, ',');) {
        if (storage != "bare" && storage != "sqlite" && storage != "postgresql") {
            std::fprintf(stderr, "--storage: %s is none of bare, sqlite, postgresql\n",
                         storage.c_str());
            return 2;
        }
        options.storages.push_back(storage);
    }

    // Installed before the first server starts, so that a signal leads through the destructors
    // instead of ending the benchmark on the spot.
    signal(SIGINT, OnStopSignal);
    signal(SIGTERM, OnStopSignal);
    // Writing to a connection the other side has closed then fails with an error, where the signal
    // would end the whole benchmark.
    signal(SIGPIPE, SIG_IGN);
    // The default of 20 asks for at least 20 * 1024 = 20480 bytes; the real size is printed below.
    load.progressDocument = ProgressDocument(static_cast<std::size_t>(options.documentKb) * 1024);

    std::printf(
        "%d players for %.0f s (after %.0f s of warm-up), think time %d ms, %d server "
        "threads, progress document %zu bytes, %d rounds per device\n",
        load.players, load.seconds, load.warmUp, load.thinkMs, options.threads,
        load.progressDocument.size(), load.roundsPerSession);
    std::fflush(stdout);

    bool ok = true;
    try {
        // Declared before every server that keeps its data in it, so it is removed after they have
        // ended, also when an exception is thrown.
        const TemporaryFolder folder("tangram-server-bench");
        LoadSettings settings = load;
        settings.leaderboardPath = options.leaderboardPath;
        settings.leaderboardBody = options.leaderboardBody;
        // The mix is settled once, by what the server program offers, so that every target
        // (the bare endpoint too) answers the same requests.
        {
            // Has a data folder of its own, so its sign-in leaves nothing in the measured
            // server's. The block ends it before the first measurement, so it takes no processor
            // time from the targets.
            ServerProcess probe(options.server, {"--data-dir", (folder.Path() / "probe").string()},
                                folder.Path() / "probe.log");
            // An empty path makes the players skip the step.
            if (!OffersLeaderboard(probe.Port(), options)) settings.leaderboardPath.clear();
        }
        if (Wanted(options, "bare") && !interrupted) {
            const BareServer bare(options.threads, options.backlog);
            // The measurement stands on the left of && so that it runs even when an earlier target
            // failed.
            ok = Measure("bare endpoint (ceiling)", bare, settings) && ok;
        }
        if (Wanted(options, "sqlite") && !interrupted) {
            ok = MeasureServer("sqlite", options, settings, folder.Path(), "sqlite") && ok;
        }
        if (Wanted(options, "postgresql") && !interrupted) {
            // Outlives the server: MeasureServer stops that before it returns, and the cluster
            // goes at the end of this block.
            const PostgresCluster cluster(options.clusterScript);
            ok = MeasureServer("postgresql", options, settings, folder.Path(), cluster.Address()) &&
                 ok;
        }
    } catch (const std::exception& error) {
        // Reached when, for example, a server or the cluster does not start. The objects made in
        // the try block are already destroyed here, so their servers are stopped.
        std::fprintf(stderr, "tangram-server-bench: %s\n", error.what());
        return 2;
    }
    if (interrupted) std::printf("interrupted: the figures cover the time run\n");
    // 1 means that a target had failures or a server ended with a status other than 0, while 2
    // above means that the measuring could not be carried out. An interruption alone does not
    // change the result.
    return ok ? 0 : 1;
}
