/*
 * Checks an address and starts xdg-open on it as a separate process, whose exit a detached thread
 * collects.
 */
#include "platform/services/web_page.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "platform/engine/log.h"

extern char** environ;

namespace Services {

bool IsWebAddress(std::string_view address) {
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    if (!web) return false;
    // Without the cast, bytes from 0x80 up could be negative, and an address with UTF-8 letters
    // would be refused.
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return true;
}

bool OpenWebPage(std::string_view address) {
    if (!IsWebAddress(address)) {
        Engine::Log().warn("Not a web address, not opened: '{}'", address);
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(address);
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The result is the error number itself, not -1 with errno.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failed != 0) {
        Engine::Log().warn("xdg-open could not be started to open '{}'", address);
        return false;
    }
    // Reaped in the background: the game does not wait for the browser.
    std::thread([child] {
        // Waiting keeps the ended child from staying a zombie; its exit status is ignored.
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace Services
