// tangram-server: the game's backend. Without a subcommand it serves the HTTP API until SIGTERM
// or SIGINT; the subcommands administer the same database (see README.md).
#include <poll.h>
#include <signal.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "server/admin.h"
#include "server/http_api.h"
#include "server/mail.h"
#include "server/postgres_storage.h"
#include "server/sqlite_storage.h"
#include "server/tokens.h"
#include "server/web.h"

namespace {

using namespace TangramServer;

// The initial values are also the defaults shown in the help. An empty dataDir, publicUrl,
// secretFile or contactTo means that a value is derived later; an empty smtp means that no sender
// runs.
struct Options {
    // The loopback address: unless told otherwise, the server is reachable from its own machine
    // only.
    std::string listen = "127.0.0.1:8787";
    std::string dataDir;
    std::string db = "sqlite";
    std::string logLevel = "info";
    int threads = 32;  // SQLite commits together the writes of the threads waiting on it
    int tokenDays = 365;
    int lockFailures = 5;
    int lockWindowMinutes = 15;
    int lockMinutes = 15;
    std::string publicUrl;
    std::string smtp;
    std::string mailFrom = "tangram-server@localhost";
    std::string secretFile;
    std::string contactTo;
    bool stopAtEndOfInput = false;
};

struct Address {
    std::string host;
    int port = 0;
};

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:80" gives host "::1"
// and port 80. A missing host, as in ":80", gives nothing.
std::optional<Address> ParseAddress(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const std::string port = text.substr(colon + 1);
    // With one to five digits and nothing else, std::stoi can neither throw nor overflow; 99999
    // gets through here and fails the range check below. Port 0 is accepted and means any free
    // port.
    if (port.empty() || port.size() > 5 ||
        port.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int number = std::stoi(port);
    if (number > 65535) return std::nullopt;
    return Address{host, number};
}

// A variable that is set but empty counts as unset. With neither variable the folder is relative,
// so it then depends on the directory the server is started in.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "tangram-server";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tangram-server";
    }
    return "tangram-server-data";
}

// The data folder, made when missing: it holds the SQLite database and the secret key.
std::filesystem::path DataFolder(const Options& options) {
    const std::filesystem::path folder =
        options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    // Permissions are set only on a folder made here; one that exists already keeps those its
    // owner chose.
    if (!std::filesystem::exists(folder)) {
        std::filesystem::create_directories(folder);
        // The database holds players' progress: only its owner reads it.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    return folder;
}

// A secret file named by the operator leaves the data folder untouched. Without one the folder is
// made even for PostgreSQL, because the key still needs a place.
MailSeal OpenSeal(const Options& options) {
    return MailSeal::FromFile(options.secretFile.empty()
                                  ? DataFolder(options) / "tangram-server.key"
                                  : std::filesystem::path(options.secretFile));
}

// The storage the options name; throws with a message for the operator.
std::unique_ptr<Storage> OpenStorage(const Options& options) {
    // rfind with position 0 looks at the start of the text only, so it tests for a prefix.
    if (options.db.rfind("postgresql://", 0) == 0 || options.db.rfind("postgres://", 0) == 0) {
        return std::make_unique<PostgresStorage>(options.db);
    }
    std::filesystem::path file;
    if (options.db == "sqlite") {
        file = DataFolder(options) / "tangram-server.sqlite3";
    } else if (options.db.rfind("sqlite:", 0) == 0 && options.db.size() > 7) {
        // Drops the 7 characters of "sqlite:", so "sqlite:game.db" opens game.db, relative to the
        // working directory. A bare "sqlite:" has no file name and falls through to the error.
        file = options.db.substr(7);
    } else {
        throw std::runtime_error("--db must be sqlite, sqlite:FILE or postgresql://…, not " +
                                 options.db);
    }
    return std::make_unique<SqliteStorage>(file);
}

// Whether standard input has ended: every writer of the pipe or FIFO on it has closed it (the
// programs that started the server have ended, however they ended). What arrives is dropped.
bool InputEnded() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // A timeout of 0 makes this a glance, not a wait: the stopper thread must get back to its
    // signals. No event and a failed poll both count as not ended.
    if (::poll(&input, 1, 0) <= 0) return false;
    // Standard input that is not open at all counts as ended.
    if ((input.revents & POLLNVAL) != 0) return true;
    char buffer[512];
    // Cannot stall, since poll has just reported data or a hang-up. At most 512 bytes go per call:
    // with 1200 bytes left in a closed pipe, three calls drop them and the fourth sees the end.
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    return got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN);
}

// Runs the server until it is stopped, and returns the exit code: 2 for a malformed address, 1
// when listening fails, 0 after a clean stop. The order matters: signals are blocked before any
// thread starts, the port is bound before the public address is built from it, and the routes are
// installed before requests are taken.
int Serve(const Options& options, Storage& storage, const MailSeal& seal) {
    const auto address = ParseAddress(options.listen);
    if (!address) {
        spdlog::error("--listen must be HOST:PORT, not {}", options.listen);
        return 2;
    }

    // SIGTERM and SIGINT are taken by one thread of ours, never by a request thread in the
    // middle of its work; every thread started from here on inherits the blocked mask.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of killing
    // the process.
    signal(SIGPIPE, SIG_IGN);

    httplib::Server server;
    // SO_REUSEADDR only: the library's default SO_REUSEPORT would let a second server share a
    // port in use and take half of its requests to another database.
    socket_t listening = INVALID_SOCKET;
    // Runs while the port is being bound, and is where the socket's descriptor is caught for the
    // second listen call below.
    server.set_socket_options([&listening](socket_t socket) {
        listening = socket;
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const auto threads = static_cast<std::size_t>(options.threads);
    // The HTTP library owns the pool returned here and deletes it when listening ends.
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    int port = address->port;
    // bind_to_any_port returns the port it got, or a negative number on failure; the other branch
    // is brought to the same form, so that one test covers both.
    if (port == 0) {
        port = server.bind_to_any_port(address->host);
    } else if (!server.bind_to_port(address->host, port)) {
        port = -1;
    }
    if (port <= 0) {
        spdlog::error("cannot listen on {}", options.listen);
        return 1;
    }
    // The HTTP library listens with a backlog of 5: a burst of players connecting at once would
    // be refused or left to retry for seconds. Listening again only lengthens the queue.
    if (::listen(listening, SOMAXCONN) != 0) {
        spdlog::error("cannot listen on {}: {}", options.listen, std::strerror(errno));
        return 1;
    }
    ApiSettings settings;
    // Days become seconds: the default of 365 gives 31536000. The accounts settings get the same
    // value, so the two cannot drift apart.
    settings.tokenLifetime = static_cast<Seconds>(options.tokenDays) * 24 * 3600;
    settings.accounts.tokenLifetime = settings.tokenLifetime;
    // Failures, window and lock time, the minutes turned into seconds: the defaults give 5, 900
    // and 900.
    settings.accounts.lock = {options.lockFailures,
                              static_cast<Seconds>(options.lockWindowMinutes) * 60,
                              static_cast<Seconds>(options.lockMinutes) * 60};
    // Only an IPv6 host contains a colon, and in a URL it must stand in brackets, or its colons
    // would run into the port's.
    const bool v6 = address->host.find(':') != std::string::npos;
    // Uses the port really bound, not the one asked for, so links in mails work with port 0 too.
    settings.accounts.publicUrl =
        !options.publicUrl.empty() ? options.publicUrl
                                   : "http://" + (v6 ? "[" + address->host + "]" : address->host) +
                                         ":" + std::to_string(port);
    while (settings.accounts.publicUrl.ends_with('/')) settings.accounts.publicUrl.pop_back();
    settings.accounts.seal = &seal;
    // Stays null without --smtp, and mails then wait in the outbox. Being declared after the
    // server, it is destroyed before it, but only once listening has ended and no request can
    // still use the pointer handed out below.
    std::unique_ptr<MailSender> sender;
    if (!options.smtp.empty()) {
        sender = std::make_unique<MailSender>(storage, seal,
                                              SmtpSettings{options.smtp, options.mailFrom});
        settings.accounts.sender = sender.get();
    }
    InstallApi(server, storage, settings);
    // Messages of the contact form go to the server's own sender address unless another recipient
    // is named.
    InstallWeb(server, storage,
               WebSettings{&seal, sender.get(),
                           options.contactTo.empty() ? options.mailFrom : options.contactTo});

    // The one line on standard output: scripts and tests that ask for port 0 read the port here.
    std::cout << "listening on " << address->host << ":" << port << std::endl;
    spdlog::info("listening on {}:{} (schema version {}, {} threads)", address->host, port,
                 storage.SchemaVersion(), threads);

    // Tells the stopper to end when listening stops for a reason other than the stopper itself.
    std::atomic<bool> done = false;
    std::thread stopper([&] {
        // A fifth of a second: the longest the stopper sleeps before it looks again at done and at
        // standard input.
        const timespec wait{0, 200'000'000};
        while (!done) {
            // Takes a pending signal that the mask holds back. On a timeout it returns -1, which
            // matches neither signal, and the loop goes on.
            const int signal = sigtimedwait(&stopping, nullptr, &wait);
            if (signal == SIGTERM || signal == SIGINT) {
                spdlog::info("stopping: finishing the requests in flight");
                // Closes the listening socket; the thread pool then finishes what it holds.
                server.stop();
                return;
            }
            if (options.stopAtEndOfInput && InputEnded()) {
                spdlog::info(
                    "stopping: standard input has ended; finishing the requests in flight");
                server.stop();
                return;
            }
        }
    });
    // Blocks here, serving requests, until the server is stopped or fails.
    const bool clean = server.listen_after_bind();
    done = true;
    // Needed on every way out of listening: destroying a thread that has not been joined ends the
    // program.
    stopper.join();
    spdlog::info("stopped");
    return clean ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Logs go to standard error, which keeps standard output for results: the port line of the
    // server and what the subcommands print.
    auto log = spdlog::stderr_color_mt("tangram-server");
    spdlog::set_default_logger(log);
    spdlog::set_pattern("%Y-%m-%dT%H:%M:%S.%e %l %v");

    Options options;
    CLI::App app{"tangram-server: the tangram game's backend", "tangram-server"};
    // Lets the general options stand after a subcommand too, as in "outbox --db sqlite".
    app.fallthrough();
    app.add_option("--listen", options.listen, "HOST:PORT to serve on (port 0: any free port)")
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir,
                   "folder of the SQLite database (default $XDG_DATA_HOME/tangram-server)");
    app.add_option("--db", options.db, "sqlite, sqlite:FILE or postgresql://…")
        ->capture_default_str();
    app.add_option("--log-level", options.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}))
        ->capture_default_str();
    // The limits on the numeric options keep zero and negative values out of the thread pool and
    // the time calculations in Serve.
    app.add_option("--threads", options.threads, "request threads")
        ->check(CLI::Range(1, 256))
        ->capture_default_str();
    app.add_option("--token-days", options.tokenDays, "days an access token stays valid")
        ->check(CLI::Range(1, 3650))
        ->capture_default_str();

    app.add_option("--lock-failures", options.lockFailures,
                   "failed sign-ins within the lock window that lock an account")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--lock-window-minutes", options.lockWindowMinutes,
                   "minutes in which failed sign-ins are counted")
        ->check(CLI::Range(1, 24 * 60))
        ->capture_default_str();
    app.add_option("--lock-minutes", options.lockMinutes, "minutes an account stays locked")
        ->check(CLI::Range(1, 24 * 60))
        ->capture_default_str();
    app.add_option("--public-url", options.publicUrl,
                   "address players reach the server at, for links in mails (default "
                   "http://HOST:PORT of --listen)");
    app.add_option("--smtp", options.smtp,
                   "send the outbox's mails through this SMTP server (smtp://host:port)");
    app.add_option("--mail-from", options.mailFrom, "sender address of the server's mails")
        ->capture_default_str();
    app.add_option("--secret-file", options.secretFile,
                   "the key that seals the outbox's mails (default DATA_DIR/tangram-server.key)");

    app.add_option("--contact-to", options.contactTo,
                   "who receives the contact form's messages (default: --mail-from)");

    app.add_flag("--stop-at-end-of-input", options.stopAtEndOfInput,
                 "stop cleanly, as for SIGTERM, once standard input has ended (a pipe or FIFO "
                 "that every writer has closed)");

    auto* create =
        app.add_subcommand("create-account", "make a device account and print its token");
    // Negative stands for "not given", since 0 is a real choice: a token that has already expired.
    long long expiresIn = -1;
    create->add_option("--expires-in", expiresIn,
                       "seconds the token stays valid (default: --token-days; 0: already expired)");
    auto* grant = app.add_subcommand("grant-award", "queue an awards object for an account");
    // Shared by grant-award and account, which is possible because at most one subcommand is
    // accepted per run.
    std::string userId;
    std::string award;
    grant->add_option("ACCOUNT", userId, "the account's user id")->required();
    grant->add_option("JSON", award, R"(e.g. {"coins": 100})")->required();
    auto* show = app.add_subcommand("account", "print what is stored for an account");
    show->add_option("ACCOUNT", userId, "the account's user id")->required();
    auto* board = app.add_subcommand("leaderboard", "print the top 100 of a leaderboard");
    std::string boardName;
    bool explain = false;
    board->add_option("BOARD", boardName, "allTime or Monthly.period.yyyyMM")->required();
    board->add_flag("--explain", explain, "print the database's plan for reading it instead");
    auto* version = app.add_subcommand("set-version", "publish a version for the update check");
    long long versionCode = 0;
    std::string versionName;
    version->add_option("CODE", versionCode, "the version number, 1 or more")->required();
    version->add_option("NAME", versionName, "the version's name, e.g. 1.4.0")->required();
    auto* contacts = app.add_subcommand("contact-messages", "print the contact form's messages");
    auto* outbox = app.add_subcommand("outbox", "print the mails of the outbox");
    auto* reset = app.add_subcommand("reset-password", "set a new password with a reset token");
    std::string resetToken;
    std::string newPassword;
    reset->add_option("TOKEN", resetToken, "the token of the recovery mail's link")->required();
    reset->add_option("NEWPASS", newPassword, "the new password")->required();
    // None or one: without a subcommand, control reaches Serve at the end of main.
    app.require_subcommand(0, 1);

    // This macro returns from main for --help and for bad arguments. The options were bound by
    // reference, so their variables hold the given values only from here on.
    CLI11_PARSE(app, argc, argv);
    spdlog::set_level(spdlog::level::from_str(options.logLevel));

    // Must come before OpenSeal, which may draw a new key from libsodium's random generator.
    if (!InitialiseRandom()) {
        spdlog::error("libsodium could not start");
        return 1;
    }
    // Whatever the storage, the key file or a command throws ends as one logged message and exit
    // code 1.
    try {
        auto storage = OpenStorage(options);
        if (create->parsed()) {
            // A lifetime given in seconds wins over --token-days, which is converted: 365 days are
            // 31536000 seconds.
            return CreateAccount(*storage, expiresIn >= 0
                                               ? expiresIn
                                               : static_cast<Seconds>(options.tokenDays) * 86400);
        }
        if (grant->parsed()) return GrantAward(*storage, userId, award);
        if (show->parsed()) return ShowAccount(*storage, userId);
        if (board->parsed()) return ShowLeaderboard(*storage, boardName, explain);
        if (version->parsed()) return SetVersion(*storage, versionCode, versionName);
        if (contacts->parsed()) return ShowContactMessages(*storage);
        // Opened only now, so the subcommands above neither need the key file nor create one.
        // Storage and seal both live in main until Serve has returned, as the references and
        // pointers given to it require.
        const MailSeal seal = OpenSeal(options);
        if (outbox->parsed()) return ShowOutbox(*storage, seal);
        if (reset->parsed()) return ResetPasswordCommand(*storage, resetToken, newPassword);
        return Serve(options, *storage, seal);
    } catch (const std::exception& error) {
        spdlog::error("{}", error.what());
        return 1;
    }
}
