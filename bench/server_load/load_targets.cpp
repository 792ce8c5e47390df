/*
 * Brings up the things the benchmark measures and takes them down again. A constructor returns
 * once its target can be used and throws otherwise, and the destructor undoes what it did. Child
 * programs are spawned, polled with a deadline and ended by signal through the helpers at the top,
 * while the bare endpoint runs on a thread of this process. A server tells its port through a pipe
 * to its standard output, so no port has to be agreed beforehand.
 */
#include "bench/server_load/load_targets.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "tests/support/child_process.h"

namespace ServerLoad {
namespace {

using Clock = std::chrono::steady_clock;

using TestSupport::ExitStatus;
// Servers die with the benchmark, so that one that crashes or is killed leaves none behind.
using TestSupport::SpawnTiedToParent;

// Waits for the child to end for at most `limit`; its exit status, or nullopt while it runs.
std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    // The child is asked about before the clock is, so even a limit of zero polls once.
    const auto end = Clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return ExitStatus(status);
        // There is no such child to wait for, for example because it was reaped already; callers
        // see -1 as an ended child, not as a running one.
        if (done < 0) return -1;
        if (Clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Ends the child: SIGTERM, then SIGKILL if it is still there after the grace time.
int EndChild(pid_t pid, std::chrono::milliseconds grace) {
    ::kill(pid, SIGTERM);
    if (const auto status = WaitFor(pid, grace)) return *status;
    ::kill(pid, SIGKILL);
    return WaitFor(pid, std::chrono::seconds(5)).value_or(-1);
}

// One line from `fd`, or what arrived before the time was up.
std::string ReadLine(int fd, std::chrono::milliseconds limit) {
    // The text can hold the newline and more after it, since whole chunks are read; callers must
    // cope with the rest.
    std::string text;
    const auto end = Clock::now() + limit;
    while (Clock::now() < end && text.find('\n') == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        // Short slices let the loop look at the deadline again; a timeout and an interrupted poll
        // are both just tried again.
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Zero means every write end is closed, so a server that dies at the start is noticed at
        // once instead of after the full limit.
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// The command run to its end with a time limit; its exit status.
int RunCommand(const std::vector<std::string>& arguments, const std::filesystem::path& logFile,
               std::chrono::seconds limit) {
    const pid_t pid = SpawnTiedToParent(arguments, -1, logFile);
    if (const auto status = WaitFor(pid, limit)) return *status;
    ::kill(pid, SIGKILL);
    // Reaps the killed child so that no zombie stays; its status is dropped, as -1 already tells
    // of the timeout.
    WaitFor(pid, std::chrono::seconds(5));
    return -1;
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real path
    // afterwards.
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing out of a
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

ServerProcess::ServerProcess(const std::filesystem::path& program, std::vector<std::string> options,
                             const std::filesystem::path& logFile) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> arguments = {program.string(), "--listen", "127.0.0.1:0",
                                          "--log-level", "warn"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // The parent's own copy of the write end is closed right after this; while it stayed open,
    // ReadLine could never see the end of the pipe.
    pid_ = SpawnTiedToParent(arguments, pipeFds[1], logFile);
    ::close(pipeFds[1]);
    const std::string line = ReadLine(pipeFds[0], std::chrono::seconds(30));
    ::close(pipeFds[0]);
    const std::string prefix = "listening on 127.0.0.1:";
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the line begins with the prefix.
    if (line.rfind(prefix, 0) != 0) {
        // A constructor that throws gets no destructor call, so the child has to be ended here.
        EndChild(pid_, std::chrono::seconds(2));
        pid_ = -1;
        throw std::runtime_error("tangram-server did not start (its log: " + logFile.string() +
                                 ")");
    }
    port_ = std::stoi(line.substr(prefix.size()));
}

ServerProcess::~ServerProcess() {
    // After an explicit Stop the pid is -1, which kill would take as every process it may signal,
    // so this check must stay.
    if (pid_ > 0) Stop();
}

int ServerProcess::Stop() {
    const int status = EndChild(pid_, std::chrono::seconds(10));
    pid_ = -1;
    return status;
}

PostgresCluster::PostgresCluster(std::filesystem::path script) : script_(std::move(script)) {
    // The socket's path must stay under 108 bytes, hence a short folder straight in /tmp.
    std::string pattern = "/tmp/tangram-bench-pg-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    folder_ = pattern;
    // The log lies beside the folder, not in it, and is kept when the start fails because the
    // exception names it.
    const auto log = std::filesystem::path(pattern + ".log");
    if (RunCommand({script_.string(), "start", folder_.string()}, log, std::chrono::seconds(120)) !=
        0) {
        RunCommand({script_.string(), "stop", folder_.string()}, log, std::chrono::seconds(60));
        throw std::runtime_error("the PostgreSQL cluster did not start (see " + log.string() + ")");
    }
    std::filesystem::remove(log);
}

PostgresCluster::~PostgresCluster() {
    const auto log = std::filesystem::path(folder_.string() + ".log");
    // The cluster is stopped before its folder is removed, since it still works in there until
    // then.
    RunCommand({script_.string(), "stop", folder_.string()}, log, std::chrono::seconds(60));
    std::error_code ignored;
    std::filesystem::remove(log, ignored);
    std::filesystem::remove_all(folder_, ignored);
}

std::string PostgresCluster::Address() const {
    // The host is left empty before the slash and given as a folder instead, which makes the
    // PostgreSQL client use the Unix socket in that folder.
    return "postgresql://tangram@/postgres?host=" + folder_.string();
}

BareServer::BareServer(int threads, int backlog) {
    const auto count = static_cast<std::size_t>(threads);
    socket_t listening = -1;
    // The callback runs during bind_to_any_port below, while the local it writes to still exists;
    // it is how the constructor gets hold of the descriptor for the later listen call.
    server_.set_socket_options([&listening](socket_t socket) {
        listening = socket;
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // The library calls this on the listening thread and owns the pool it returns, hence the copy
    // of the count.
    server_.new_task_queue = [count] { return new httplib::ThreadPool(count); };
    server_.set_keep_alive_max_count(1);
    // Handlers are tried in the order of registration, and the pattern below matches this path
    // too, so this one must come first: players need its accessToken to go on.
    server_.Post("/v1/device-sign-in", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"userId":"00000000000000000000000000000000","accessToken":"bare",)"
                             R"("displayName":"","newPlayer":true})",
                             "application/json");
    });
    server_.Post(R"(/v1/.+)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"scriptData":{}})", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the bare endpoint cannot listen");
    // Listening again on a listening socket only changes its backlog.
    if (backlog > 0 && ::listen(listening, backlog) != 0) {
        throw std::runtime_error("the bare endpoint cannot change its backlog");
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Bound already, so connections queue until the loop runs; this only keeps the start tidy.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

BareServer::~BareServer() {
    // listen_after_bind returns only once the server is stopped, so joining first would wait
    // forever.
    server_.stop();
    thread_.join();
}

}  // namespace ServerLoad
