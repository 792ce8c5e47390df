// The server as a child process of the tests and of the load benchmark: it must not outlive the
// program that started it when that program crashes.
#include "tests/support/server_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/temporary_folder.h"

namespace ServerTest {
namespace {

// A stand-in for a crashing test program: a child of this one that starts a server, says which
// one on `report` and dies by SIGKILL, so no destructor of its own stops the server.
[[noreturn]] void StartAServerAndCrash(const std::filesystem::path& dataDir, int report) {
    ServerProcess server(dataDir);
    server.Start();
    const std::string pid = std::to_string(server.Pid()) + "\n";
    if (::write(report, pid.data(), pid.size()) < 0) ::_exit(2);
    ::raise(SIGKILL);
    ::_exit(3);
}

// Everything written to `fd` until every copy of its other end is closed, or until the time is
// up; `closed` tells which.
std::string ReadToTheEnd(int fd, std::chrono::seconds limit, bool& closed) {
    std::string text;
    closed = false;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            closed = true;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// ctest reads a test program's output until the last process holding it has ended; a server
// left behind by a crash held it open until ctest's time-out.
TEST(ServerProcessTest, EndsWhenTheTestProgramThatStartedItCrashes) {
    const TestSupport::TemporaryFolder folder("server-orphan");
    int output[2];  // the crashing program's standard error, which its server inherits
    int report[2];
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        if (::dup2(output[1], STDERR_FILENO) < 0) ::_exit(2);
        StartAServerAndCrash(folder.Path() / "data", report[1]);
    }
    ::close(output[1]);
    ::close(report[1]);

    bool reported = false;
    const std::string pid = ReadToTheEnd(report[0], std::chrono::seconds(60), reported);
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the program did not get as far as starting its server";
    ASSERT_FALSE(pid.empty());

    bool closed = false;
    ReadToTheEnd(output[0], std::chrono::seconds(20), closed);
    ::close(output[0]);
    EXPECT_TRUE(closed) << "the server outlived its program and holds its output open";
    // Not left running when the check above fails.
    if (!closed) ::kill(std::stoi(pid), SIGKILL);
}

// A process's name and state and its parent, from /proc; none once it is gone.
struct ProcessState {
    std::string name;
    char state = '?';
    pid_t parent = 0;
};

std::optional<ProcessState> StateOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    // "pid (name) state parent ...": the name may hold spaces, so it ends at the last ')'.
    const auto open = line.find('(');
    const auto close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 >= line.size())
        return std::nullopt;
    ProcessState state;
    state.name = line.substr(open + 1, close - open - 1);
    state.state = line[close + 2];
    state.parent = static_cast<pid_t>(std::stol(line.substr(close + 4)));
    return state;
}

std::optional<pid_t> ChildNamed(pid_t parent, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string id = entry.path().filename().string();
        if (id.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto state = StateOf(static_cast<pid_t>(std::stol(id)));
        if (state && state->parent == parent && state->name == name)
            return static_cast<pid_t>(std::stol(id));
    }
    return std::nullopt;
}

bool Ended(pid_t pid) {
    const auto state = StateOf(pid);
    return !state || state->state == 'Z';  // a zombie waits only for its new parent to reap it
}

// ctest runs the load benchmark too; a benchmark killed or crashed in the middle of a run must
// not leave its server running on.
TEST(ServerProcessTest, TheLoadBenchmarksServerEndsWhenTheBenchmarkIsKilled) {
    const std::string program = (std::filesystem::path(TANGRAM_BIN_DIR) / "tangram-server-bench");
    const pid_t bench = ::fork();
    ASSERT_GE(bench, 0);
    if (bench == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet < 0 || ::dup2(quiet, STDOUT_FILENO) < 0 || ::dup2(quiet, STDERR_FILENO) < 0)
            ::_exit(2);
        ::execl(program.c_str(), program.c_str(), "--storage", "sqlite", "--players", "1",
                "--seconds", "120", "--warm-up", "0", static_cast<char*>(nullptr));
        ::_exit(3);
    }
    std::optional<pid_t> server;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!server && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        server = ChildNamed(bench, "tangram-server");
    }
    ::kill(bench, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(bench, &status, 0), bench);
    ASSERT_TRUE(server) << "the benchmark started no server";

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Ended(*server) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(Ended(*server)) << "the benchmark's server outlived it";
    if (!Ended(*server)) ::kill(*server, SIGKILL);
}

}  // namespace
}  // namespace ServerTest
