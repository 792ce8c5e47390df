/*
 * Keeps mail bodies encrypted at rest and delivers them from a background thread. NewMail seals a
 * body into a Mail; once stored, MailSender's thread claims it, opens the body, has Message lay it
 * out for SMTP, hands that to Deliver and records the outcome in the storage. The mutex guards
 * just the two flags woken_ and stopping_, through which other threads steer the sender. Storage
 * and seal are held by reference, so both must outlive the MailSender, and libsodium must be
 * initialised before a key or nonce is drawn.
 */
#include "server/mail.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sodium.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace TangramServer {
namespace {

// Seal and Open must share this variant, the standard alphabet with padding; after a change,
// bodies already stored might no longer decode.
constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;

Seconds Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Base64(const unsigned char* bytes, std::size_t size) {
    // The encoded length counts a terminating zero, which the resize cuts off again: 3 bytes need
    // 5 characters here and leave 4.
    std::string text(sodium_base64_ENCODED_LEN(size, kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, kVariant);
    text.resize(text.find('\0'));
    return text;
}

// The mail as an SMTP server expects it: headers, a blank line, the body, lines ending in CRLF.
std::string Message(const Mail& mail, const std::string& body, const std::string& from) {
    char date[64];
    const std::time_t created = mail.createdAt;
    std::tm utc{};
    gmtime_r(&created, &utc);
    // The fixed +0000 is right because gmtime_r gives UTC; time 0 becomes "Thu, 01 Jan 1970
    // 00:00:00 +0000".
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    std::string text = "Date: " + std::string(date) + "\r\nFrom: " + from +
                       "\r\nTo: " + mail.recipient + "\r\nSubject: " + mail.subject +
                       "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8"
                       "\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    for (const char c : body) {
        if (c == '\n') text += '\r';
        text += c;
    }
    // Closes an unfinished last line: "a\nb" leaves as "a\r\nb\r\n", while an empty body stays
    // empty.
    if (!body.empty() && body.back() != '\n') text += "\r\n";
    return text;
}

// Refers to the message instead of copying it, so the text must live until the transfer is over.
struct Upload {
    const std::string& text;
    std::size_t offset = 0;
};

// The read callback of libcurl, called until it returns 0. A text of 20000 bytes read through a
// buffer of 16384 gives 16384, then 3616, then 0, which ends the mail.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* data) {
    auto* upload = static_cast<Upload*>(data);
    const std::size_t n = std::min(size * count, upload->text.size() - upload->offset);
    std::copy_n(upload->text.data() + upload->offset, n, buffer);
    upload->offset += n;
    return n;
}

// The error text of a failed delivery, or nothing when the SMTP server took the mail.
std::optional<std::string> Deliver(const SmtpSettings& settings, const Mail& mail,
                                   const std::string& message) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return "curl could not start";
    Upload upload{message};
    // The strings passed to libcurl here are copied, so temporaries will do; the recipient list
    // and the Upload are not, and must stay alive until curl_easy_perform returns.
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + mail.recipient + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_URL, settings.url.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + settings.from + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    // Bounds the whole transfer, so that a server that stops answering cannot hold the sender
    // thread forever.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    // Keeps libcurl from using signals for its timeouts, which is not sound in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // STARTTLS whenever the server offers it.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (result == CURLE_OK) return std::nullopt;
    return std::string(curl_easy_strerror(result));
}

}  // namespace

MailSeal MailSeal::FromFile(const std::filesystem::path& file) {
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    if (std::filesystem::exists(file)) {
        // One byte more than a key is read, so that a longer file is refused as well.
        std::ifstream in(file, std::ios::binary);
        std::string text(key.size() + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (text.size() != key.size()) {
            throw std::runtime_error(file.string() + " is not a secret key of this server");
        }
        return MailSeal(text);
    }
    randombytes_buf(key.data(), key.size());
    // Made readable by its owner only before anything is written into it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL makes the open fail if the file has appeared since the check above, so two servers
    // starting together cannot overwrite each other's key.
    if (fd < 0) throw std::runtime_error("cannot make the secret key file " + file.string());
    const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    const bool closed = ::close(fd) == 0;
    // A partly written key is removed, because the size check would refuse it at the next start.
    // The file is closed even when the write failed.
    if (!written || !closed) {
        std::filesystem::remove(file);
        throw std::runtime_error("cannot write the secret key file " + file.string());
    }
    return MailSeal(std::move(key));
}

// The result is Base64 of nonce, authentication tag and ciphertext, in that order. A body of 100
// bytes makes 24 + 16 + 100 = 140 bytes, or 188 characters.
std::string MailSeal::Seal(std::string_view text) const {
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // A fresh nonce for each call: repeating one under the same key would break the encryption. It
    // is not secret and travels in front of the ciphertext.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(text.data()), text.size(), out,
                          reinterpret_cast<const unsigned char*>(key_.data()));
    return Base64(out, sealed.size());
}

std::optional<std::string> MailSeal::Open(std::string_view sealed) const {
    std::string bytes(sealed.size(), '\0');
    std::size_t size = 0;
    // Decoded bytes are never more than the characters they came from, so the buffer is large
    // enough. The minimum size must be checked before the subtraction below, which would otherwise
    // wrap around.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(),
                          sealed.data(), sealed.size(), nullptr, &size, nullptr, kVariant) != 0 ||
        size < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::string text(size - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    // The tag is verified first, so a wrong key or a changed byte gives nothing rather than
    // garbled text.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()),
                                   in + crypto_secretbox_NONCEBYTES,
                                   size - crypto_secretbox_NONCEBYTES, in,
                                   reinterpret_cast<const unsigned char*>(key_.data())) != 0) {
        return std::nullopt;
    }
    return text;
}

Mail NewMail(const MailSeal& seal, std::string recipient, std::string subject,
             std::string_view body, Seconds now) {
    Mail mail;
    mail.recipient = std::move(recipient);
    mail.subject = std::move(subject);
    mail.sealedBody = seal.Seal(body);
    mail.createdAt = now;
    return mail;
}

MailSender::MailSender(Storage& storage, const MailSeal& seal, SmtpSettings settings)
    : storage_(storage), seal_(seal), settings_(std::move(settings)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Started last, when libcurl and the members that Run uses are ready.
    thread_ = std::thread([this] { Run(); });
}

// Blocks until the round in progress is over. The flag is set under the mutex so that Run cannot
// miss it between testing its condition and going to sleep.
MailSender::~MailSender() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void MailSender::Wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    wake_.notify_one();
}

void MailSender::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Cleared before the round, not after it: a Wake during SendWaiting sets it again, and the
        // wait below then returns at once instead of leaving a new mail for 30 seconds.
        woken_ = false;
        // Released while mails are sent, so that a caller of Wake never waits for the SMTP server.
        lock.unlock();
        try {
            // An exception leaving the thread would end the whole program; caught here, it costs
            // one round.
            SendWaiting();
        } catch (const std::exception& error) {
            spdlog::error("outbox: {}", error.what());
        }
        lock.lock();
        wake_.wait_for(lock, std::chrono::seconds(30), [this] { return woken_ || stopping_; });
    }
}

void MailSender::SendWaiting() {
    for (;;) {
        // Works in batches of up to ten until a claim comes back empty, so mails added meanwhile
        // are sent in the same round.
        const auto mails = storage_.ClaimUnsentMails(10, Now(), 300);
        if (mails.empty()) return;
        for (const Mail& mail : mails) {
            const auto body = seal_.Open(mail.sealedBody);
            // A body that does not open concerns this mail alone, so the loop goes on; a failed
            // delivery ends the round.
            if (!body) {
                storage_.MarkMailFailed(mail.id, "sealed with another key");
                continue;
            }
            if (const auto error = Deliver(settings_, mail, Message(mail, *body, settings_.from))) {
                // The address is the player's: the log names the mail by its number only.
                spdlog::warn("outbox: mail {} not sent: {}", mail.id, *error);
                storage_.MarkMailFailed(mail.id, *error);
                return;  // the SMTP server is away: the next round tries again
            }
            // Recorded only after the SMTP server accepted the mail, so a crash before this point
            // cannot lose it.
            storage_.MarkMailSent(mail.id, Now());
            spdlog::info("outbox: mail {} sent", mail.id);
        }
    }
}

int ShowOutbox(Storage& storage, const MailSeal& seal) {
    for (const Mail& mail : storage.Mails()) {
        const auto body = seal.Open(mail.sealedBody);
        // A body that cannot be opened and the sending time of an unsent mail both print as null,
        // so one unreadable mail does not stop the listing.
        nlohmann::json line = {
            {"id", mail.id},
            {"to", mail.recipient},
            {"subject", mail.subject},
            {"body", body ? nlohmann::json(*body) : nlohmann::json()},
            {"createdAt", mail.createdAt},
            {"sentAt", mail.sentAt ? nlohmann::json(*mail.sentAt) : nlohmann::json()},
            {"attempts", mail.attempts},
            {"lastError", mail.lastError}};
        std::cout << line.dump() << '\n';
    }
    return 0;
}

}  // namespace TangramServer
