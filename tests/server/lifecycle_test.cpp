// The server as a process: how it starts, stops, restarts and survives being killed.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/server_process.h"
#include "tests/support/temporary_folder.h"

namespace ServerTest {
namespace {

// The newest schema version, and the tables that the steps after the first one made.
const std::string kSchema = "5";
// The migration test drops these to imitate schema 1. A later step that makes a table needs its
// name added, or that table would still be there when the steps run again.
const char* const kTablesAfterTheFirstRelease[] = {
    "push_registrations", "sign_in_failures", "credentials", "outbox",
    "board_entries",      "invitations",      "friends",     "social_requests",
    "pictures",           "contact_messages", "app_version"};

// Each test has a server and data folder of its own, so it may kill the process or alter the
// database. Nothing is started here; tests call Start themselves. folder_ must be declared before
// server_: its path is needed to build the server, and it is then destroyed after it.
class Lifecycle : public testing::Test {
protected:
    TestSupport::TemporaryFolder folder_{"server-life"};
    ServerProcess server_{folder_.Path() / "data"};
};

TEST_F(Lifecycle, ProgressAndTokensSurviveARestart) {
    server_.Start();
    auto client = server_.Client();
    const DeviceAccount player = SignIn(*client);
    const Json document = {{"Coins", 340}, {"LastProgressSyncDate", "01/02/2027 10:00:00"}};
    ASSERT_EQ(Event(*client, player.token, "PlayerProgress", {{"data", document}}).status, 200);
    ASSERT_EQ(server_.Stop(), 0);

    server_.Start();
    client = server_.Client();
    // Uses the token from before the restart without signing in again, so a 200 shows that the
    // sign-in was kept as well as the document.
    const Reply loaded = Event(*client, player.token, "LoadPlayerProgress");
    EXPECT_EQ(loaded.status, 200);
    EXPECT_EQ(loaded.body["scriptData"]["data"], document);
    EXPECT_EQ(server_.Stop(), 0);
}

TEST_F(Lifecycle, SigintStopsItCleanlyToo) {
    server_.Start();
    // Sent as a bare signal followed by Wait, so that the exit code comes from the server's
    // handling of SIGINT itself.
    server_.SendSignal(SIGINT);
    EXPECT_EQ(server_.Wait(), 0);
}

// Uploads from several players at once, a SIGKILL in the middle, then a fresh start on the same
// data: every upload the server acknowledged is there (or a later one that was in flight).
TEST_F(Lifecycle, AKillDuringUploadsLosesNoAcknowledgedUpload) {
    server_.Start();
    constexpr int kPlayers = 4;
    // Filled before any uploader starts, so the threads only read it and it never grows under
    // them.
    std::vector<DeviceAccount> players;
    {
        auto client = server_.Client();
        for (int player = 0; player < kPlayers; ++player) players.push_back(SignIn(*client));
    }
    // Two counters bracket what may be stored. sent is raised before a request goes out and
    // acknowledged after its reply, so at the kill the stored upload must lie between them. The
    // vector gets its size at once because atomics cannot be moved.
    std::vector<std::atomic<int>> acknowledged(kPlayers);
    std::vector<std::atomic<int>> sent(kPlayers);
    std::atomic<int> refused = 0;
    std::vector<std::thread> uploaders;
    for (int player = 0; player < kPlayers; ++player) {
        acknowledged[player] = 0;
        sent[player] = 0;
        // player is captured by value, since the loop changes it while the threads run.
        uploaders.emplace_back([&, player] {
            auto client = server_.Client();
            // The count is only an upper bound; the loop is meant to end when the kill cuts a
            // request short.
            for (int upload = 1; upload <= 10'000; ++upload) {
                sent[player] = upload;
                const Json document = {{"Upload", upload}, {"Padding", std::string(2000, 'p')}};
                const Reply reply =
                    Event(*client, players[player].token, "PlayerProgress", {{"data", document}});
                if (reply.status == 0) return;  // the server is gone
                if (reply.status != 200) ++refused;
                acknowledged[player] = upload;
            }
        });
    }
    // Kill once every player has had a few uploads acknowledged.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto fewest = [&] {
        // Starts above any count the uploaders can reach, so the first comparison replaces it.
        int least = 1 << 30;
        for (const auto& count : acknowledged) least = std::min(least, count.load());
        return least;
    };
    // Ends when the slowest player has 20 uploads acknowledged, or after 20 seconds so that a
    // stuck server cannot hang the test.
    while (fewest() < 20 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The kill must come before the joins, because the uploaders stop early only when the server
    // no longer answers.
    server_.Kill();
    for (auto& uploader : uploaders) uploader.join();
    // Checked after the joins: an ASSERT leaves the test at once, and destroying threads that are
    // still joinable would end the whole program.
    ASSERT_GE(fewest(), 20) << "too few uploads before the kill to show anything";
    EXPECT_EQ(refused, 0);

    server_.Start();
    auto client = server_.Client();
    for (int player = 0; player < kPlayers; ++player) {
        const Reply loaded = Event(*client, players[player].token, "LoadPlayerProgress");
        ASSERT_EQ(loaded.status, 200);
        const int stored = loaded.body["scriptData"]["data"]["Upload"].get<int>();
        // With 37 acknowledged and 38 sent, both 37 and 38 are right: the last one may have been
        // stored without its reply getting out. Finding 36 would mean an acknowledged upload was
        // lost.
        EXPECT_GE(stored, acknowledged[player].load()) << "player " << player;
        EXPECT_LE(stored, sent[player].load()) << "player " << player;
    }
    EXPECT_EQ(server_.Stop(), 0);
}

// Many players at once, each with its own sign-in, upload, best time and score, answered from
// writes committed together; then a SIGKILL. Each acknowledged write is there after the restart,
// and on its own player's account.
TEST_F(Lifecycle, WritesOfManyPlayersAtOnceAreAllKeptEachOnItsOwnAccount) {
    server_.Start();
    constexpr int kPlayers = 48;
    // Sized up front so that each thread writes only its own element, here and in failures, and no
    // lock is needed.
    std::vector<DeviceAccount> players(kPlayers);
    std::vector<int> failures(kPlayers, 0);
    std::atomic<int> ready = 0;
    std::vector<std::thread> threads;
    for (int player = 0; player < kPlayers; ++player) {
        threads.emplace_back([&, player] {
            auto client = server_.Client();
            // A starting line: each thread connects, counts itself in and spins until all 48 are
            // there, so that the sign-ins and writes fall together.
            ++ready;
            while (ready < kPlayers) std::this_thread::yield();
            players[player] = SignIn(*client);
            const std::string& token = players[player].token;
            const Json document = {{"Player", player}, {"Padding", std::string(4000, 'p')}};
            // The values are derived from the player's number, so data on the wrong account is
            // noticed: player 7 has a time of 17.0 and a score of 1007.
            const Json times = {
                {"levels", {{"levels", {{{"level", 1}, {"time", 10.0 + player}}}}, {"max", 2}}}};
            for (const auto& [key, attributes] :
                 {std::pair<std::string, Json>{"PlayerProgress", {{"data", document}}},
                  {"UserPlayedLevels", times},
                  {"SubmitScore", {{"score", 1000 + player}, {"levelScore", 1}}}}) {
                if (Event(*client, token, key, attributes).status != 200) ++failures[player];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int player = 0; player < kPlayers; ++player) {
        // Both checks come before the kill, so that a write that was never accepted is not
        // mistaken for one lost in the restart.
        ASSERT_FALSE(players[player].token.empty()) << "player " << player << " not signed in";
        ASSERT_EQ(failures[player], 0) << "player " << player;
    }
    // Each write has been answered by now, and SIGKILL leaves the server no chance to save
    // anything on its way out. What is found afterwards was already stored.
    server_.Kill();

    server_.Start();
    auto client = server_.Client();
    for (int player = 0; player < kPlayers; ++player) {
        const Reply loaded = Event(*client, players[player].token, "LoadPlayerProgress");
        ASSERT_EQ(loaded.status, 200) << "player " << player;
        EXPECT_EQ(loaded.body["scriptData"]["data"]["Player"], player);
        const Json summary = AccountSummary(server_, players[player].userId);
        EXPECT_EQ(summary["bestTimes"], (Json{{{"level", 1}, {"time", 10.0 + player}}}))
            << "player " << player;
        // Exactly one score, so a write that was repeated fails here just as a lost one does.
        ASSERT_EQ(summary["scores"].size(), 1u) << "player " << player;
        EXPECT_EQ(summary["scores"][0]["score"], 1000 + player);
    }
    EXPECT_EQ(server_.Stop(), 0);
}

// A plain socket is used because the test has to pause in the middle of a request body. Returns -1
// if the connection fails, with the socket already closed; otherwise the caller must close it.
int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// send may take only part of the text, so the loop continues from where the last call stopped. It
// returns void because gtest's ASSERT macros require that.
void SendAll(int socket, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // MSG_NOSIGNAL turns a connection closed by the server into an error return. Without it,
        // SIGPIPE would kill the test program.
        const ssize_t sent = ::send(socket, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        ASSERT_GT(sent, 0);
        done += static_cast<std::size_t>(sent);
    }
}

TEST_F(Lifecycle, AStopFinishesTheRequestInFlight) {
    server_.Start();
    auto client = server_.Client();
    const DeviceAccount player = SignIn(*client);
    const std::string body =
        Json{{"eventKey", "PlayerProgress"}, {"attributes", {{"data", {{"Coins", 77}}}}}}.dump();
    const int socket = Connect(server_.Port());
    ASSERT_GE(socket, 0);
    // Content-Length announces the whole body but only its first 10 bytes follow, so the server
    // has to wait for the rest. "Connection: close" makes it hang up after answering, which is
    // what ends the reading loop below.
    SendAll(socket, "POST /v1/event HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                        player.token + "\r\nContent-Type: application/json\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                        body.substr(0, 10));
    // The server has the request's head; it is told to stop before the rest of the body comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    server_.SendSignal(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    SendAll(socket, body.substr(10));
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(socket);
    // Searching backwards from position 0 can match only at the very start, so this means "begins
    // with".
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
    EXPECT_EQ(server_.Wait(), 0);

    // The restart shows that the late upload was stored and not merely answered.
    server_.Start();
    client = server_.Client();
    EXPECT_EQ(Event(*client, player.token, "LoadPlayerProgress").body["scriptData"]["data"],
              (Json{{"Coins", 77}}));
    EXPECT_EQ(server_.Stop(), 0);
}

TEST_F(Lifecycle, TheMigrationsAreRecordedAndAppliedOnce) {
    server_.Start();
    ASSERT_EQ(server_.Stop(), 0);
    EXPECT_EQ(OnDatabase(server_, "SELECT max(version) FROM schema_migrations"), kSchema);
    if (server_.Database() == "sqlite") {
        // SQLite records WAL mode in the database file itself, so it can be read here after the
        // server has stopped.
        EXPECT_EQ(OnDatabase(server_, "PRAGMA journal_mode"), "wal");
    }
    server_.Start();
    ASSERT_EQ(server_.Stop(), 0);
    // The count is compared as well as the highest version, since steps recorded again at the
    // second start would leave the highest unchanged.
    EXPECT_EQ(OnDatabase(server_, "SELECT count(*) FROM schema_migrations"), kSchema);
}

// A database left by the first release (schema 1) is brought up to date at start and keeps its
// players' progress.
TEST_F(Lifecycle, AnOlderDatabaseIsMigratedAndKeepsItsData) {
    server_.Start();
    auto client = server_.Client();
    const DeviceAccount player = SignIn(*client);
    ASSERT_EQ(Event(*client, player.token, "PlayerProgress", {{"data", {{"Coins", 9}}}}).status,
              200);
    ASSERT_EQ(
        Event(*client, player.token, "SubmitScore", {{"score", 40}, {"levelScore", 2}}).status,
        200);
    ASSERT_EQ(server_.Stop(), 0);
    // Done while the server is stopped. With these tables gone and only version 1 recorded, the
    // next start sees a first-release database. The submitted score stays, because its table is
    // not in the list, and is what the leaderboard must be rebuilt from.
    for (const char* table : kTablesAfterTheFirstRelease)
        OnDatabase(server_, std::string("DROP TABLE ") + table);
    OnDatabase(server_, "DELETE FROM schema_migrations WHERE version >= 2");

    server_.Start();
    client = server_.Client();
    EXPECT_EQ(OnDatabase(server_, "SELECT max(version) FROM schema_migrations"), kSchema);
    EXPECT_EQ(Event(*client, player.token, "LoadPlayerProgress").body["scriptData"]["data"],
              (Json{{"Coins", 9}}));
    // Scores kept before the leaderboards existed are on them.
    const Json board = Json::parse(server_.Admin({"leaderboard", "allTime"}).out);
    ASSERT_EQ(board["entries"].size(), 1u);
    EXPECT_EQ(board["entries"][0]["userId"], player.userId);
    EXPECT_EQ(board["entries"][0]["score"], 40);
    // Registrations live in one of the dropped tables, so a 200 shows that the table was made
    // again and can be used.
    EXPECT_EQ(Post(*client, "/v1/push-registration", R"({"deviceOS":"FCM","pushId":"p"})",
                   "Bearer " + player.token)
                  .status,
              200);
    EXPECT_EQ(server_.Stop(), 0);
}

TEST_F(Lifecycle, ADatabaseOfANewerSchemaIsRefused) {
    server_.Start();
    ASSERT_EQ(server_.Stop(), 0);
    // 99 lies far above the newest known version, so adding ordinary steps will not soon make this
    // row valid.
    OnDatabase(server_, "INSERT INTO schema_migrations VALUES (99, 0)");
    EXPECT_THROW(server_.Start(), std::runtime_error);
    // Administration commands must refuse such a database too, and not only the serving process.
    EXPECT_EQ(server_.Admin({"create-account"}).exitCode, 1);
}

TEST_F(Lifecycle, APortInUseIsReportedNotServed) {
    server_.Start();
    // The second server has a data folder of its own, which leaves the port as the only thing the
    // two can clash over.
    const CommandRun second = RunServer({"--listen", "127.0.0.1:" + std::to_string(server_.Port()),
                                         "--data-dir", (folder_.Path() / "other").string()});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(server_.Stop(), 0);
}

TEST(Logging, NoTokenEverReachesTheLog) {
    TestSupport::TemporaryFolder folder("server-log");
    const auto log = folder.Path() / "server.log";
    // Logs at trace level, so that detailed messages are searched too and not just the usual ones.
    ServerProcess server(folder.Path() / "data", "trace", log);
    server.Start();
    auto client = server.Client();
    const DeviceAccount player = SignIn(*client);
    EXPECT_EQ(Event(*client, player.token, "Language", {{"language", "English"}}).status, 200);
    EXPECT_EQ(Event(*client, player.token, "Nonsense").status, 400);
    // A made-up token of 43 characters, kept in a variable because the log is searched for it
    // below. A refused token must stay out of the log just like a valid one.
    const std::string wrong = std::string(42, 'Q') + "A";
    EXPECT_EQ(Post(*client, "/v1/event", R"({"eventKey":"Awards"})", "Bearer " + wrong).status,
              401);
    EXPECT_EQ(Event(*client, player.token, "Logout", {{"PushRegistrationId", ""}}).status, 200);
    // The logout ended the token, so the same request is now refused. This adds a once valid token
    // to the refusals that get logged.
    EXPECT_EQ(Event(*client, player.token, "Awards").status, 401);
    // The server is stopped before the log is read, so nothing is still being written to it.
    ASSERT_EQ(server.Stop(), 0);

    std::ifstream in(log);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    // Without this check an empty or missing log would pass the two searches below.
    EXPECT_NE(text.find("POST /v1/event 401"), std::string::npos) << "the log was not written";
    EXPECT_EQ(text.find(player.token), std::string::npos);
    EXPECT_EQ(text.find(wrong), std::string::npos);
}

// Players that keep their connection open after a request must not hold up the next player: the
// server has fewer request threads than there are such players here.
TEST(Connections, IdlePlayersDoNotHoldUpTheNextOne) {
    TestSupport::TemporaryFolder folder("server-idle");
    // Two request threads against four idle players: if each open connection held a thread, none
    // would be left for the fifth.
    ServerProcess server(folder.Path() / "data", std::vector<std::string>{"--threads", "2"});
    server.Start();
    std::vector<std::unique_ptr<httplib::Client>> idle;
    for (int player = 0; player < 4; ++player) {
        idle.push_back(server.Client());
        // The clients stay in the vector with keep-alive on, so their connections remain open
        // while the next player signs in.
        idle.back()->set_keep_alive(true);
        ASSERT_EQ(Post(*idle.back(), "/v1/device-sign-in", "{}").status, 200);
    }
    // The library keeps an idle connection's thread for 5 seconds; a request that waits for one
    // would take that long.
    const auto start = std::chrono::steady_clock::now();
    auto next = server.Client();
    EXPECT_EQ(Post(*next, "/v1/device-sign-in", "{}").status, 200);
    // Three seconds is well below the 5 that a blocked request would take, yet leaves room for a
    // slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // Closes the idle connections first, so that the stop is not measured against them.
    idle.clear();
    EXPECT_EQ(server.Stop(), 0);
}

struct BadStart {
    const char* name;
    std::vector<std::string> arguments;
};

class RefusedStart : public testing::TestWithParam<BadStart> {};

TEST_P(RefusedStart, EndsWithAnErrorAtOnce) {
    TestSupport::TemporaryFolder folder("server-start");
    // Each case gets a fresh, usable data folder, so that the arguments added after it are what
    // the start fails on.
    std::vector<std::string> arguments = {"--data-dir", (folder.Path() / "data").string()};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const CommandRun run = RunServer(arguments);
    EXPECT_NE(run.exitCode, 0);
    // An error exit alone could also come after serving for a while; the missing "listening" shows
    // that it never got that far.
    EXPECT_EQ(run.out.find("listening"), std::string::npos) << run.out;
}

// Ports end at 65535, so 70000 is out of range. A PostgreSQL host beginning with a slash is a
// folder for a local socket, so that case fails without touching the network. Names must be
// unique, as they end up in the test names.
const BadStart kBadStarts[] = {
    {"ListenWithoutPort", {"--listen", "127.0.0.1"}},
    {"ListenPortTooHigh", {"--listen", "127.0.0.1:70000"}},
    {"ListenPortNotANumber", {"--listen", "127.0.0.1:http"}},
    {"PostgresqlUnreachable", {"--db", "postgresql://tangram@/tangram?host=/nonexistent"}},
    {"UnknownDatabase", {"--db", "mysql"}},
    {"UnknownLogLevel", {"--log-level", "loud"}},
    {"NoThreads", {"--threads", "0"}},
    {"UnknownSubcommand", {"delete-everything"}},
    {"GrantWithoutAward", {"grant-award", "0123456789abcdef0123456789abcdef"}},
};

INSTANTIATE_TEST_SUITE_P(Server, RefusedStart, testing::ValuesIn(kBadStarts),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
}  // namespace ServerTest
