#pragma once
// Mails the server sends (password recovery, copies of contact messages) wait in the outbox
// table, their bodies sealed with a secret key kept in a file beside the database: a copy of
// the database alone holds no reset link. `tangram-server outbox` opens them; with --smtp a
// sender thread hands them to an SMTP server through libcurl.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "server/storage.h"

namespace TangramServer {

class MailSeal {
public:
    // The key in `file`, made (readable by its owner only) when the file does not exist yet;
    // throws std::runtime_error for a file that is not a key.
    static MailSeal FromFile(const std::filesystem::path& file);

    [[nodiscard]] std::string Seal(std::string_view text) const;
    // Nothing for a body sealed with another key or damaged.
    [[nodiscard]] std::optional<std::string> Open(std::string_view sealed) const;

private:
    explicit MailSeal(std::string key) : key_(std::move(key)) {}
    std::string key_;
};

// A mail ready for the outbox. `recipient` must hold no line breaks (checked by the caller's
// input rules); the subject is the server's own text.
Mail NewMail(const MailSeal& seal, std::string recipient, std::string subject,
             std::string_view body, Seconds now);

struct SmtpSettings {
    std::string url;   // smtp://host:port or smtps://…, user:password@ allowed
    std::string from;  // the sender address
};

// Sends the outbox's unsent mails, oldest first: at once when woken, and every half minute to
// retry the ones that failed.
class MailSender {
public:
    MailSender(Storage& storage, const MailSeal& seal, SmtpSettings settings);
    ~MailSender();
    MailSender(const MailSender&) = delete;
    MailSender& operator=(const MailSender&) = delete;

    void Wake();

private:
    void Run();
    void SendWaiting();

    Storage& storage_;
    const MailSeal& seal_;
    SmtpSettings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool woken_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// `tangram-server outbox`: every mail, one JSON line each, bodies opened.
int ShowOutbox(Storage& storage, const MailSeal& seal);

}  // namespace TangramServer
