#include "server/web.h"

#include <chrono>
#include <string>

#include "server/accounts.h"
#include "server/form.h"
#include "server/request_error.h"

namespace TangramServer {
namespace {

Seconds Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A page of its own, with no script, no outside resource and no way to be framed; the token in
// its address is not sent on as a referrer, and nothing of it is cached.
void Page(httplib::Response& response, int status, const std::string& title,
          const std::string& inner) {
    response.status = status;
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                        "frame-ancestors 'none'");
    response.set_header("X-Frame-Options", "DENY");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_header("Cache-Control", "no-store");
    response.set_header("X-Content-Type-Options", "nosniff");
    const std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>" +
        EscapeHtml(title) +
        "</title><style>"
        "body{font-family:sans-serif;background:#f4efe6;color:#333;margin:0;padding:2em}"
        "main{max-width:24em;margin:auto;background:#fff;padding:1.5em 2em;border-radius:12px;"
        "box-shadow:0 2px 8px #0002}h1{font-size:1.4em;color:#c0392b}"
        "label{display:block;margin-top:1em}input{width:100%;box-sizing:border-box;"
        "padding:.5em;font-size:1em;margin-top:.3em}button{margin-top:1.5em;padding:.6em 1.2em;"
        "font-size:1em;background:#27ae60;color:#fff;border:0;border-radius:6px}"
        ".error{color:#c0392b}</style></head><body><main><h1>" +
        EscapeHtml(title) + "</h1>" + inner + "</main></body></html>\n";
    response.set_content(html, "text/html; charset=utf-8");
}

void Form(httplib::Response& response, int status, const std::string& token,
          const std::string& problem) {
    std::string inner;
    if (!problem.empty())
        inner += "<p class=\"error\" id=\"problem\">" + EscapeHtml(problem) + "</p>";
    inner +=
        "<form method=\"post\" action=\"/reset\">"
        "<input type=\"hidden\" name=\"token\" value=\"" +
        EscapeHtml(token) +
        "\"><label>New password<input type=\"password\" name=\"password\" id=\"password\" "
        "autocomplete=\"new-password\" required></label>"
        "<label>Repeat the new password<input type=\"password\" name=\"repeat\" id=\"repeat\" "
        "autocomplete=\"new-password\" required></label>"
        "<button type=\"submit\" id=\"submit\">Set the new password</button></form>";
    Page(response, status, "Choose a new password", inner);
}

void Spent(httplib::Response& response) {
    Page(response, 410, "This link does not work any more",
         "<p id=\"problem\">The link has expired or has been used already. Ask the game for a "
         "new one: <em>Forgot password</em> in the sign-in dialog.</p>");
}

}  // namespace

void InstallWeb(httplib::Server& server, Storage& storage) {
    server.Get("/reset", [&storage](const httplib::Request& request, httplib::Response& response) {
        const std::string token = request.get_param_value("token");
        if (!ResetTokenWorks(storage, token, Now())) {
            Spent(response);
            return;
        }
        Form(response, 200, token, "");
    });

    server.Post("/reset", [&storage](const httplib::Request& request, httplib::Response& response) {
        std::map<std::string, std::string, std::less<>> fields;
        try {
            fields = ParseForm(request.body);
        } catch (const RequestError&) {
            Spent(response);
            return;
        }
        const std::string& token = fields["token"];
        const std::string& password = fields["password"];
        if (password != fields["repeat"]) {
            Form(response, 400, token, "The two passwords are not the same.");
            return;
        }
        switch (ResetPassword(storage, token, password, Now())) {
            case ResetResult::Done:
                Page(response, 200, "Your password is changed",
                     "<p id=\"done\">Sign in to the game with your new password.</p>");
                return;
            case ResetResult::BadPassword:
                Form(response, 400, token, "Choose a password of 1 to 1024 bytes.");
                return;
            case ResetResult::BadToken:
                Spent(response);
                return;
        }
    });
}

}  // namespace TangramServer
