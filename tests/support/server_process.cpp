/*
 * Runs the server program as a child process and gives tests ways to talk to it and look into its
 * storage. Each child writes to a pipe: short commands are read to the end of their output, while
 * a long-running server is read only until the line that tells its port. The storage is either
 * SQLite in the data directory or a PostgreSQL schema, and the address chosen at construction is
 * used by the server, the administration commands and the direct database reads. Start must come
 * before a client is made, since the port is unknown until then.
 */
#include "tests/support/server_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <pqxx/pqxx>
#include <sstream>
#include <stdexcept>

#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace ServerTest {
namespace {

// The test program's own server program, with these arguments; it dies with the test program,
// so that one that crashes leaves no server behind holding its output open (ctest would wait for
// it until its time-out).
pid_t Spawn(const std::vector<std::string>& arguments, int outFd,
            const std::filesystem::path& errFile = {}) {
    std::vector<std::string> all = {ServerProgram().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return TestSupport::SpawnTiedToParent(std::move(all), outFd, errFile);
}

using TestSupport::ExitStatus;

// Reads what the child writes until it closes its end (then `closed` is set), or one line when
// `oneLine`, or until the time is up.
std::string ReadFrom(int fd, bool oneLine, std::chrono::milliseconds limit,
                     bool* closed = nullptr) {
    // In one-line mode the text may hold more than the line, because whatever arrived in the same
    // read is kept. At the time limit, what has been read so far is returned and `closed` stays as
    // it was.
    std::string text;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        pollfd poll_fd{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        // At least 1 ms is passed, because poll takes a negative timeout as waiting without limit.
        // A timeout or an interrupted poll goes back to the loop's check of the deadline.
        if (::poll(&poll_fd, 1, static_cast<int>(std::max<long>(left.count(), 1))) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            if (closed != nullptr) *closed = true;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (oneLine && text.find('\n') != std::string::npos) break;
    }
    return text;
}

}  // namespace

std::filesystem::path ServerProgram() {
    return std::filesystem::path(TANGRAM_BIN_DIR) / "tangram-server";
}

CommandRun RunServer(const std::vector<std::string>& arguments) {
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the started program; the copy that
    // dup2 puts on standard output does not carry the flag. The parent closes its write end after
    // the start, otherwise the read would never see the end of the output.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    const pid_t pid = Spawn(arguments, pipeFds[1]);
    ::close(pipeFds[1]);
    CommandRun run;
    bool closed = false;
    run.out = ReadFrom(pipeFds[0], false, std::chrono::seconds(60), &closed);
    ::close(pipeFds[0]);
    // A command that should have ended but serves on is stopped, not waited for forever.
    if (!closed) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A command killed at the 60 second limit gives 128 + 9 = 137.
    run.exitCode = ExitStatus(status);
    return run;
}

std::optional<std::string> PostgresCluster() {
    const char* folder = std::getenv("TANGRAM_TEST_POSTGRES");
    // A variable that is set but empty counts as unset, so the tests then run on SQLite.
    if (folder == nullptr || *folder == '\0') return std::nullopt;
    return std::string(folder);
}

namespace {

// A schema of its own for each server of a test, so that tests running at once never meet;
// schemas cost far less than databases, which copy a template each.
std::string NewPostgresSchema(const std::string& cluster) {
    static int made = 0;
    // The process id separates test programs running at once and the counter separates servers
    // within one: process 4242 makes test_4242_1, then test_4242_2.
    const std::string name = "test_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
    const std::string base = "postgresql://tangram@/postgres?host=" + cluster;
    pqxx::connection admin(base);
    // Without a surrounding transaction the schema exists as soon as the statement has run, so the
    // server's own connections find it.
    pqxx::nontransaction work(admin);
    work.exec("CREATE SCHEMA " + work.quote_name(name));
    // %3D is an encoded equals sign, so each connection opened with this address starts with its
    // search_path set to the new schema, and unqualified table names resolve there.
    return base + "&options=-csearch_path%3D" + name;
}

}  // namespace

ServerProcess::ServerProcess(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
    if (const auto cluster = PostgresCluster()) database_ = NewPostgresSchema(*cluster);
}

ServerProcess::ServerProcess(std::filesystem::path dataDir, std::vector<std::string> options)
    : ServerProcess(std::move(dataDir)) {
    // The delegated constructor has already chosen the database; these options only extend the
    // command line built in Start.
    options_ = std::move(options);
}

ServerProcess::ServerProcess(std::filesystem::path dataDir, std::string level,
                             std::filesystem::path logFile)
    : ServerProcess(std::move(dataDir)) {
    logLevel_ = std::move(level);
    logFile_ = std::move(logFile);
}

ServerProcess::~ServerProcess() {
    // Wait sets the id to -1, so a server already stopped is not signalled again. The check
    // matters because kill with -1 addresses every process the user may signal.
    if (pid_ > 0) Kill();
}

void ServerProcess::Start() {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> arguments = {"--listen",        "127.0.0.1:0", "--data-dir",
                                          dataDir_.string(), "--db",        database_,
                                          "--log-level",     logLevel_};
    arguments.insert(arguments.end(), options_.begin(), options_.end());
    pid_ = Spawn(arguments, pipeFds[1], logFile_);
    ::close(pipeFds[1]);
    // A server that exits early closes the pipe, so this returns at once with what it wrote
    // instead of using up the 30 seconds.
    const std::string line = ReadFrom(pipeFds[0], true, std::chrono::seconds(30));
    ::close(pipeFds[0]);
    const std::string prefix = "listening on 127.0.0.1:";
    if (line.rfind(prefix, 0) != 0) {
        // Ends and reaps the child before throwing, which also leaves the destructor nothing to
        // do.
        Kill();
        throw std::runtime_error("the server did not start: " + line);
    }
    port_ = std::stoi(line.substr(prefix.size()));
}

void ServerProcess::SendSignal(int signal) const {
    ::kill(pid_, signal);
}

int ServerProcess::Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return ExitStatus(status);
}

int ServerProcess::Stop() {
    SendSignal(SIGTERM);
    return Wait();
}

void ServerProcess::Kill() {
    ::kill(pid_, SIGKILL);
    // Reaps the killed child, so that no zombie remains, and resets the id.
    Wait();
}

std::unique_ptr<httplib::Client> ServerProcess::Client() const {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client->set_connection_timeout(5);
    client->set_read_timeout(10);
    return client;
}

CommandRun ServerProcess::Admin(std::vector<std::string> arguments) const {
    // The storage options go in front of the command's name, so {"outbox"} becomes --data-dir, its
    // path, --db, its address, outbox.
    arguments.insert(arguments.begin(), {"--data-dir", dataDir_.string(), "--db", database_});
    return RunServer(arguments);
}

namespace {

class SharedServerEnvironment : public testing::Environment {
public:
    ServerProcess& Server() {
        // Created on first use, so a run whose tests never ask for the shared server starts none.
        if (!server_) {
            folder_ = std::make_unique<TestSupport::TemporaryFolder>("server");
            server_ = std::make_unique<ServerProcess>(folder_->Path() / "data");
            server_->Start();
        }
        return *server_;
    }
    void TearDown() override {
        if (server_) {
            EXPECT_EQ(server_->Stop(), 0) << "the server did not stop cleanly";
        }
        // The server goes before the folder that its data directory lies in.
        server_.reset();
        folder_.reset();
    }

private:
    std::unique_ptr<TestSupport::TemporaryFolder> folder_;
    std::unique_ptr<ServerProcess> server_;
};

// Registered during static initialisation, before the tests run. GoogleTest owns the object and
// deletes it, so this pointer must not be deleted; the cast is needed because the registration
// returns the base type.
SharedServerEnvironment* const environment = dynamic_cast<SharedServerEnvironment*>(
    testing::AddGlobalTestEnvironment(new SharedServerEnvironment));

}  // namespace

ServerProcess& SharedServer() {
    return environment->Server();
}

Reply Post(httplib::Client& client, const std::string& path, const std::string& body,
           const std::optional<std::string>& authorization) {
    httplib::Headers headers;
    if (authorization) headers.emplace("Authorization", *authorization);
    const auto result = client.Post(path.c_str(), headers, body, "application/json");
    if (!result) return {};
    Reply reply{result->status, Json()};
    // With exceptions turned off, a body that is not JSON becomes a discarded value, and the
    // status can still be checked.
    reply.body = Json::parse(result->body, nullptr, false);
    return reply;
}

DeviceAccount SignIn(httplib::Client& client) {
    const Reply reply = Post(client, "/v1/device-sign-in", "{}");
    if (reply.status != 200)
        throw std::runtime_error("device sign-in failed: " + reply.body.dump());
    return {reply.body.at("userId").get<std::string>(),
            reply.body.at("accessToken").get<std::string>()};
}

Reply Event(httplib::Client& client, const std::string& token, const std::string& key,
            const Json& attributes) {
    return Post(client, "/v1/event", Json{{"eventKey", key}, {"attributes", attributes}}.dump(),
                "Bearer " + token);
}

std::string OnDatabase(const ServerProcess& server, const std::string& sql) {
    std::string last;
    if (server.Database() != "sqlite") {
        pqxx::connection connection(server.Database());
        pqxx::work work(connection);
        const pqxx::result rows = work.exec(sql);
        // No rows, or a null in that column, gives an empty string, as on the SQLite path.
        if (!rows.empty() && !rows.back()[0].is_null()) last = rows.back()[0].as<std::string>();
        // Without the commit, the destructor of the transaction would roll back what the statement
        // changed.
        work.commit();
        return last;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open((server.DataDir() / "tangram-server.sqlite3").c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be released
        // too.
        sqlite3_close(db);
        throw std::runtime_error("cannot open the server's database");
    }
    // Called once for each row, each overwriting the one before, so the last row remains. It
    // captures nothing because SQLite takes a plain function pointer; the result string comes in
    // through `out`.
    auto keep = [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
        return 0;
    };
    const int result = sqlite3_exec(db, sql.c_str(), keep, &last, nullptr);
    // Copied before the close, since the message belongs to the connection.
    const std::string error = sqlite3_errmsg(db);
    sqlite3_close(db);
    if (result != SQLITE_OK) throw std::runtime_error(sql + ": " + error);
    return last;
}

std::string DatabaseText(const ServerProcess& server) {
    std::string text;
    if (server.Database() != "sqlite") {
        pqxx::connection connection(server.Database());
        pqxx::work work(connection);
        for (const auto& table : work.exec("SELECT table_name FROM information_schema.tables "
                                           "WHERE table_schema = current_schema()")) {
            const std::string name = table[0].as<std::string>();
            // Casting the table's alias to text gives the whole row as one string, whatever its
            // columns are.
            for (const auto& row : work.exec("SELECT t::text FROM " + work.quote_name(name) + " t"))
                text += row[0].as<std::string>() + "\n";
        }
        return text;
    }
    // Recent commits may be only in the write-ahead log until a checkpoint copies them to the main
    // file. A log that does not exist adds nothing.
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream in(server.DataDir() / (std::string("tangram-server.sqlite3") + suffix),
                         std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        text += bytes.str();
    }
    return text;
}

std::vector<Json> Outbox(const ServerProcess& server) {
    const CommandRun run = server.Admin({"outbox"});
    if (run.exitCode != 0) throw std::runtime_error("outbox failed");
    std::vector<Json> mails;
    std::istringstream lines(run.out);
    // The command prints one JSON document per line; no output gives an empty list, and a line
    // that is not JSON throws.
    for (std::string line; std::getline(lines, line);) mails.push_back(Json::parse(line));
    return mails;
}

Json AccountSummary(const ServerProcess& server, const std::string& userId) {
    const CommandRun run = server.Admin({"account", userId});
    if (run.exitCode != 0) throw std::runtime_error("account " + userId + " failed");
    return Json::parse(run.out);
}

}  // namespace ServerTest
