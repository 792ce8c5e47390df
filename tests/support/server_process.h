#pragma once
// The real tangram-server as a child process on a free loopback port, and its administration
// commands, for the tests of the server and of the game against it.
#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ServerTest {

using Json = nlohmann::json;

std::filesystem::path ServerProgram();

struct CommandRun {
    int exitCode = -1;
    std::string out;
};

// tangram-server with these arguments, run to its end; standard error goes to the test's own.
CommandRun RunServer(const std::vector<std::string>& arguments);

// The server ends with the thread that started it (the test program's crash included), so start
// it from a thread that lives as long as it is needed.
class ServerProcess {
public:
    // On SQLite in `dataDir`, or on a new database of the test cluster when the tests run on
    // PostgreSQL.
    explicit ServerProcess(std::filesystem::path dataDir);
    // With more options for the server, e.g. {"--threads", "2"}.
    ServerProcess(std::filesystem::path dataDir, std::vector<std::string> options);
    // Logs at `level` into `logFile` instead of the test's standard error.
    ServerProcess(std::filesystem::path dataDir, std::string level, std::filesystem::path logFile);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts the server on port 0 and reads the port it chose; throws when it does not come up.
    void Start();
    // SIGTERM, then the exit status (128 + signal when a signal ended it).
    int Stop();
    // SIGKILL: the server gets no chance to finish anything.
    void Kill();
    void SendSignal(int signal) const;
    // The exit status once the server has ended.
    int Wait();

    [[nodiscard]] int Port() const { return port_; }
    [[nodiscard]] pid_t Pid() const { return pid_; }
    [[nodiscard]] const std::filesystem::path& DataDir() const { return dataDir_; }
    // The --db option the server runs with: "sqlite" or a PostgreSQL address.
    [[nodiscard]] const std::string& Database() const { return database_; }
    [[nodiscard]] std::unique_ptr<httplib::Client> Client() const;
    // An administration command on this server's database.
    [[nodiscard]] CommandRun Admin(std::vector<std::string> arguments) const;

private:
    std::filesystem::path dataDir_;
    std::string database_ = "sqlite";
    std::string logLevel_ = "warn";
    std::filesystem::path logFile_;
    std::vector<std::string> options_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// The test cluster's socket folder when the tests run on PostgreSQL.
std::optional<std::string> PostgresCluster();

// One server for the whole test program, started when first asked for and stopped at the end,
// where the test program also checks that it stopped cleanly.
ServerProcess& SharedServer();

struct Reply {
    int status = 0;  // 0: no answer at all
    Json body;
};

Reply Post(httplib::Client& client, const std::string& path, const std::string& body,
           const std::optional<std::string>& authorization = std::nullopt);

struct DeviceAccount {
    std::string userId;
    std::string token;
};

DeviceAccount SignIn(httplib::Client& client);
Reply Event(httplib::Client& client, const std::string& token, const std::string& key,
            const Json& attributes = Json::object());
// Runs one SQL statement on the server's database and gives the first column of its last row.
std::string OnDatabase(const ServerProcess& server, const std::string& sql);

// Everything the server's database holds, as text: every row of every table, and for SQLite
// the raw bytes of its files too (free pages and the write-ahead log included). Tests look for
// secrets in it.
std::string DatabaseText(const ServerProcess& server);

// The outbox's mails, from the `outbox` command.
std::vector<Json> Outbox(const ServerProcess& server);

// What the server stores for an account, from its `account` command.
Json AccountSummary(const ServerProcess& server, const std::string& userId);

}  // namespace ServerTest
