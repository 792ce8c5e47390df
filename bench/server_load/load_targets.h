#pragma once
// The servers the load benchmark measures: tangram-server as a child process on a free loopback
// port (SQLite in a temporary folder, or PostgreSQL in a throwaway cluster), and a bare endpoint
// of the same HTTP library inside the benchmark as the ceiling.
#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace ServerLoad {

// A folder of its own under /tmp, removed with everything in it at the end.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Something that answers HTTP on 127.0.0.1:Port() for as long as it lives.
class Target {
public:
    virtual ~Target() = default;
    [[nodiscard]] virtual int Port() const = 0;
};

// tangram-server started with `--listen 127.0.0.1:0`; the port is read from its one line on
// standard output. Stopped with SIGTERM (SIGKILL when it has not ended after ten seconds), and
// killed with the benchmark when the benchmark dies first.
class ServerProcess : public Target {
public:
    ServerProcess(const std::filesystem::path& program, std::vector<std::string> options,
                  const std::filesystem::path& logFile);
    ~ServerProcess() override;
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    [[nodiscard]] int Port() const override { return port_; }
    // SIGTERM and the wait; the exit status, 128 + signal when a signal ended it.
    int Stop();

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// A PostgreSQL cluster made by tests/server/postgres_cluster.sh in a folder of /tmp (a Unix
// socket only), removed at the end.
class PostgresCluster {
public:
    explicit PostgresCluster(std::filesystem::path script);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;
    // The --db address of the cluster's "postgres" database.
    [[nodiscard]] std::string Address() const;

private:
    std::filesystem::path script_;
    std::filesystem::path folder_;
};

// The ceiling: the same library with the server's settings (thread count, one request per
// connection), answering every POST with a fixed small object, touching no storage. A `backlog`
// above 0 replaces the library's listen backlog (5) once bound.
class BareServer : public Target {
public:
    BareServer(int threads, int backlog);
    ~BareServer() override;
    BareServer(const BareServer&) = delete;
    BareServer& operator=(const BareServer&) = delete;
    [[nodiscard]] int Port() const override { return port_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace ServerLoad
