#include "app/process_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace App {

namespace {

volatile std::sig_atomic_t stopRequested = 0;
int endedInput = -1;  // /dev/null, to put in standard input's place

extern "C" void RequestStop(int /*signal*/) {
    stopRequested = 1;
    if (endedInput >= 0) ::dup2(endedInput, STDIN_FILENO);  // async-signal-safe
}

}  // namespace

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void StopOnSignals() {
    endedInput = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    // Restarted reads read the new standard input, which has ended.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

bool StopRequested() {
    return stopRequested != 0;
}

}  // namespace App
