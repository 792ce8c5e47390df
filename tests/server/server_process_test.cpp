// The tests' server as a child process: it must not outlive a test program that crashes.
#include "tests/support/server_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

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

}  // namespace
}  // namespace ServerTest
