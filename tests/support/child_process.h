#pragma once
// Starting a helper program (a server under test or under load) that dies with the program that
// started it, so that one that crashes or is killed leaves nothing running behind it holding its
// output open.
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace TestSupport {

// `arguments` starts with the program's path. Its standard output goes to `outFd` unless that is
// negative, its standard error is appended to `errFile` unless that is empty.
inline pid_t SpawnTiedToParent(std::vector<std::string> arguments, int outFd,
                               const std::filesystem::path& errFile) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot start " + arguments[0]);
    if (pid > 0) return pid;
    // Only async-signal-safe calls from here to the exec.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
    if (outFd >= 0 && ::dup2(outFd, STDOUT_FILENO) < 0) ::_exit(127);
    if (!errFile.empty()) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (err < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(127);
    }
    ::execve(argv[0], argv.data(), environ);
    ::_exit(127);
}

// A status from waitpid as a shell gives it: the exit code, or 128 + the signal.
inline int ExitStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace TestSupport
