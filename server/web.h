#pragma once
// The plain web pages and endpoints beside the game's API: the password-reset form that the
// recovery mail links to, the page an invitation link opens, the contact form's endpoint and the
// version the update check reads.
#include <httplib.h>

#include <string>

#include "server/mail.h"
#include "server/storage.h"

namespace TangramServer {

inline constexpr std::size_t kMaxContactBytes = 16 * 1024;

struct WebSettings {
    const MailSeal* seal = nullptr;
    MailSender* sender = nullptr;  // none without --smtp
    std::string contactTo;         // who receives the contact form's messages
};

void InstallWeb(httplib::Server& server, Storage& storage, const WebSettings& settings);

}  // namespace TangramServer
