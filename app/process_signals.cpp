#include "app/process_signals.h"

#include <csignal>

namespace App {

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace App
