// tangram-leaderboard-bench: how long reading the top 100 of a leaderboard takes once the board
// holds many accounts, through the server's own storage classes on SQLite and on PostgreSQL, and
// through tangram-server's HTTP endpoint on loopback on the same database. Each read is timed on
// its own, one after another, so the figures are the latency a player waits for, not throughput.
#include <sqlite3.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <pqxx/pqxx>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/server_load/load_targets.h"
#include "server/leaderboards.h"
#include "server/postgres_storage.h"
#include "server/sqlite_storage.h"

namespace {

using Clock = std::chrono::steady_clock;
using TangramServer::BoardEntry;
using TangramServer::Storage;

std::filesystem::path OwnFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

struct Options {
    int accounts = 100000;
    int reads = 2000;
    int warmUp = 100;
    int top = 100;
    bool http = true;
    bool analyse = true;
    std::vector<std::string> storages = {"sqlite", "postgresql"};
    std::filesystem::path server = OwnFolder() / "tangram-server";
    std::filesystem::path clusterScript = TANGRAM_POSTGRES_CLUSTER_SCRIPT;
};

// The filling writes the rows the storage's own AddScore writes (a device account, its score and
// its best on the all-time and this month's board), but for every account at once in one
// transaction: 100,000 calls of the storage would be 100,000 synced commits. Scores repeat (a
// few accounts share each), so ties are read as they will be.
constexpr int kDistinctScores = 40000;
constexpr int kScoreStep = 7919;  // prime to kDistinctScores: every score comes round in turn

std::string FillSql(bool postgres, int accounts, const std::string& month, std::int64_t now) {
    const std::string n = std::to_string(accounts);
    const std::string at = std::to_string(now);
    const std::string series =
        postgres ? "generate_series(1, " + n + ") AS n(i)"
                 : "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                       n + ") SELECT i FROM n)";
    const std::string publicId = postgres ? "lpad(to_hex(i), 32, '0')" : "printf('%032x', i)";
    std::string sql = "INSERT INTO accounts (public_id, kind, display_name, created_at) SELECT " +
                      publicId + ", 'device', 'Player ' || i, " + at + " FROM " + series + ";";
    const std::string score =
        "(id * " + std::to_string(kScoreStep) + ") % " + std::to_string(kDistinctScores);
    sql += "INSERT INTO scores (account_id, score, level_score, submitted_at) SELECT id, " + score +
           ", 0, " + at + " FROM accounts;";
    for (const std::string& board : {std::string(TangramServer::kAllTimeBoard), month}) {
        sql += "INSERT INTO board_entries (board, account_id, score, reached) SELECT '" + board +
               "', account_id, score, id FROM scores;";
    }
    return sql;
}

void FillSqlite(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_busy_timeout(db, 10000);
    char* error = nullptr;
    const std::string whole = "BEGIN IMMEDIATE;" + sql + "COMMIT;";
    if (sqlite3_exec(db, whole.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : "?";
        sqlite3_free(error);
        sqlite3_close(db);
        throw std::runtime_error("filling the SQLite board failed: " + message);
    }
    sqlite3_close(db);
}

void FillPostgres(const std::string& address, const std::string& sql, bool analyse) {
    pqxx::connection connection(address);
    {
        pqxx::work work(connection);
        work.exec(sql);
        work.commit();
    }
    // What autovacuum does within a minute of such a load; a board that grew over months has
    // had its statistics all along.
    if (analyse) pqxx::nontransaction(connection).exec("ANALYZE");
}

struct Figures {
    std::size_t count = 0;
    double medianMs = 0.0;
    double p99Ms = 0.0;
    double maxMs = 0.0;
    double meanMs = 0.0;
};

Figures Summarise(std::vector<double> ms) {
    Figures figures;
    if (ms.empty()) return figures;
    std::sort(ms.begin(), ms.end());
    const auto rank = [&](double share) {
        // Nearest rank: the smallest time at least `share` of the reads did not exceed.
        const auto place =
            static_cast<std::size_t>(std::ceil(share * static_cast<double>(ms.size())));
        return ms[std::max<std::size_t>(place, 1) - 1];
    };
    figures.count = ms.size();
    figures.medianMs = rank(0.5);
    figures.p99Ms = rank(0.99);
    figures.maxMs = ms.back();
    double sum = 0.0;
    for (const double one : ms) sum += one;
    figures.meanMs = sum / static_cast<double>(ms.size());
    return figures;
}

// Times `read` `reads` times after `warmUp` untimed ones; `read` throws when an answer is wrong,
// so that a read that fails fast never passes for a fast read.
Figures Measure(const Options& options, const std::function<void()>& read) {
    for (int i = 0; i < options.warmUp; ++i) read();
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(options.reads));
    for (int i = 0; i < options.reads; ++i) {
        const auto start = Clock::now();
        read();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return Summarise(std::move(ms));
}

// The scores the filling gives, best first: the ones a correct read of the top must show.
std::vector<std::int64_t> ExpectedTop(int accounts, int top) {
    std::vector<std::int64_t> scores;
    for (std::int64_t id = 1; id <= accounts; ++id)
        scores.push_back(id * kScoreStep % kDistinctScores);
    const auto cut = scores.begin() + std::min<std::ptrdiff_t>(top, accounts);
    std::partial_sort(scores.begin(), cut, scores.end(), std::greater<>());
    scores.erase(cut, scores.end());
    return scores;
}

void CheckTop(const std::vector<BoardEntry>& entries, const std::vector<std::int64_t>& expected) {
    std::vector<std::int64_t> scores;
    for (const BoardEntry& entry : entries) scores.push_back(entry.score);
    if (scores != expected) throw std::runtime_error("the read is not the board's top");
}

void PrintRow(const std::string& storage, const std::string& path, const Figures& figures) {
    std::printf("  %-11s %-8s %7zu %9.3f %9.3f %9.3f %9.3f\n", storage.c_str(), path.c_str(),
                figures.count, figures.medianMs, figures.p99Ms, figures.maxMs, figures.meanMs);
}

void PrintHeader() {
    std::printf("  %-11s %-8s %7s %9s %9s %9s %9s\n", "storage", "through", "reads", "median ms",
                "p99 ms", "max ms", "mean ms");
}

Figures MeasureStorage(const Options& options, Storage& storage) {
    const std::vector<std::int64_t> expected = ExpectedTop(options.accounts, options.top);
    return Measure(options, [&] {
        CheckTop(
            storage.TopOfBoard(TangramServer::kAllTimeBoard, static_cast<std::size_t>(options.top)),
            expected);
    });
}

// The same read as a game makes it: POST /v1/leaderboard with an access token, a new connection
// each time (the server serves one request per connection).
Figures MeasureHttp(const Options& options, const std::string& database,
                    const std::filesystem::path& dataDir) {
    const ServerLoad::ServerProcess server(options.server,
                                           {"--data-dir", dataDir.string(), "--db", database},
                                           dataDir / "tangram-server.log");
    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(10);
    const auto signIn = client.Post("/v1/device-sign-in", "{}", "application/json");
    if (!signIn || signIn->status != 200) throw std::runtime_error("the device sign-in failed");
    const std::string token =
        nlohmann::json::parse(signIn->body, nullptr, false).value("accessToken", "");
    const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
    const std::string body = nlohmann::json{
        {"shortCode", TangramServer::kAllTimeBoard},
        {"entryCount",
         options.top}}.dump();
    const std::vector<std::int64_t> expected = ExpectedTop(options.accounts, options.top);
    return Measure(options, [&] {
        const auto answer = client.Post("/v1/leaderboard", headers, body, "application/json");
        if (!answer || answer->status != 200)
            throw std::runtime_error("the leaderboard read failed");
        const auto entries = nlohmann::json::parse(answer->body).at("entries");
        std::vector<BoardEntry> rows;
        for (const auto& entry : entries)
            rows.push_back({entry.at("userId").get<std::string>(),
                            entry.at("userName").get<std::string>(),
                            entry.at("data").at("score").get<std::int64_t>()});
        CheckTop(rows, expected);
    });
}

// Fills a fresh database through `fill`, reads it through `storage` and then through the server.
void MeasureOn(const std::string& name, const Options& options,
               const std::function<std::unique_ptr<Storage>()>& open,
               const std::function<void(const std::string&)>& fill, const std::string& database,
               const std::filesystem::path& dataDir) {
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    const std::string sql =
        FillSql(name == "postgresql", options.accounts, TangramServer::MonthlyBoard(now), now);
    std::unique_ptr<Storage> storage = open();  // brings the schema up first
    const auto start = Clock::now();
    fill(sql);
    const double fillSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%s: %d accounts on two boards filled in %.2f s; the read's plan:\n", name.c_str(),
                options.accounts, fillSeconds);
    for (const std::string& line : storage->ExplainTopOfBoard(TangramServer::kAllTimeBoard))
        std::printf("    %s\n", line.c_str());
    PrintHeader();
    PrintRow(name, "storage", MeasureStorage(options, *storage));
    storage.reset();
    if (options.http) PrintRow(name, "HTTP", MeasureHttp(options, database, dataDir));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Reads the top of a leaderboard holding many accounts, on each storage");
    app.add_option("--accounts", options.accounts, "accounts on the board")
        ->check(CLI::Range(101, 10000000));
    app.add_option("--reads", options.reads, "timed reads per storage and path")
        ->check(CLI::PositiveNumber);
    app.add_option("--warm-up", options.warmUp, "untimed reads before them")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("!--no-http", options.http, "only through the storage, not the server's endpoint");
    app.add_flag("!--no-analyse", options.analyse,
                 "on PostgreSQL, read before the planner has statistics of the filled tables");
    app.add_option("--storage", options.storages, "sqlite, postgresql or both")
        ->delimiter(',')
        ->check(CLI::IsMember({"sqlite", "postgresql"}));
    app.add_option("--server", options.server, "the tangram-server program for the HTTP reads");
    app.add_option("--cluster-script", options.clusterScript,
                   "the script that makes the throwaway PostgreSQL cluster");
    CLI11_PARSE(app, argc, argv);

    try {
        for (const std::string& storage : options.storages) {
            const ServerLoad::TemporaryFolder folder("tangram-leaderboard-bench");
            if (storage == "sqlite") {
                const auto file = folder.Path() / "tangram-server.sqlite3";
                MeasureOn(
                    storage, options,
                    [&] { return std::make_unique<TangramServer::SqliteStorage>(file); },
                    [&](const std::string& sql) { FillSqlite(file, sql); },
                    "sqlite:" + file.string(), folder.Path());
            } else {
                const ServerLoad::PostgresCluster cluster(options.clusterScript);
                const std::string address = cluster.Address();
                MeasureOn(
                    storage, options,
                    [&] { return std::make_unique<TangramServer::PostgresStorage>(address); },
                    [&](const std::string& sql) { FillPostgres(address, sql, options.analyse); },
                    address, folder.Path());
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "tangram-leaderboard-bench: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
