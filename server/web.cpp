/*
 * Serves what browsers and the game reach outside the JSON API: the contact form, the update
 * check, the invitation page and the password-reset pages. InstallWeb registers one handler per
 * route, and the helpers above it build the answers: Json for the game's two routes, Page for the
 * HTML ones. A contact message is read, checked field by field, stored together with its mail
 * copy, and then the mail sender is woken. A reset runs over two requests: GET checks the token
 * and puts it in the form, and POST brings it back to be judged again with the new password.
 */
#include "server/web.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "server/accounts.h"
#include "server/form.h"
#include "server/request_error.h"

namespace TangramServer {
namespace {

// Wall-clock time, because these seconds are stored and compared with expiry times after a
// restart, where a steady clock's readings would mean nothing.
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
    // The page's own style block needs 'unsafe-inline', and the reset form needs form-action
    // 'self' to post back here. form-action and frame-ancestors do not fall back to default-src,
    // so dropping either would lift its limit altogether.
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                        "frame-ancestors 'none'");
    // Says the same as frame-ancestors, for browsers that do not know that directive.
    response.set_header("X-Frame-Options", "DENY");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_header("Cache-Control", "no-store");
    response.set_header("X-Content-Type-Options", "nosniff");
    // The title is escaped here, but `inner` goes in as markup: a caller must pass any text that
    // came from a request through EscapeHtml first.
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
        ".error{color:#c0392b}.code{font:bold 2.2em monospace;letter-spacing:.12em;"
        "text-align:center;margin:.6em 0;overflow-wrap:anywhere}</style></head><body><main><h1>" +
        EscapeHtml(title) + "</h1>" + inner + "</main></body></html>\n";
    response.set_content(html, "text/html; charset=utf-8");
}

// The token travels in a hidden field, since the form posts to plain /reset without the query of
// the mailed link. An empty `problem` leaves the error line out, as on the first showing.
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

// The shape of the codes that POST /v1/friends/code hands out: ten characters of Crockford's
// Base32, taken in either case as the game's panel takes them.
bool IsInvitationCode(std::string_view code) {
    // Both cases leave out I, L, O and U. So "7k3m9abcde" passes, while "7k3m9abcdo" fails for its
    // last letter and "7k3m9" for its length.
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZabcdefghjkmnpqrstvwxyz";
    return code.size() == 10 && code.find_first_not_of(kAlphabet) == std::string_view::npos;
}

// Where a friend lands from an invitation link. The code is shown, never looked up: the page
// answers the same for every code of the right shape, so it tells nobody which codes exist.
void Invitation(httplib::Response& response, std::string code) {
    // This must come before anything is shown; an empty code, as from a bare /invite, ends here
    // too.
    if (!IsInvitationCode(code)) {
        Page(response, 404, "This link is not an invitation",
             "<p id=\"problem\">This address holds no invitation code. Ask your friend to copy "
             "the link again in the game's invitation panel and send it once more.</p>");
        return;
    }
    // The code is taken by value so that it can be changed in place: "7k3m9abcde" is shown as
    // "7K3M9ABCDE". Digits and capitals pass through untouched.
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    Page(response, 200, "You are invited to play Tangram",
         "<p>A friend invites you to solve tangram puzzles together. To accept:</p><ol>"
         "<li>Open Tangram on your device.</li>"
         "<li>Press the button with two figures at the bottom right of the level selection to "
         "open the invitation panel.</li>"
         "<li>Type this code in the field for a friend's code, then press <em>Add friend</em>:"
         "</li></ol><p class=\"code\" id=\"code\">" +
             EscapeHtml(code) + "</p><p>Pasting the whole link into that field works as well.</p>");
}

// One answer for a token that is unknown, expired or used, and for a form that cannot be parsed,
// so the page does not tell which it was.
void Spent(httplib::Response& response) {
    Page(response, 410, "This link does not work any more",
         "<p id=\"problem\">The link has expired or has been used already. Ask the game for a "
         "new one: <em>Forgot password</em> in the sign-in dialog.</p>");
}

// Text of a contact field: there, not empty, within its size, and (unless it may span lines) on
// one line.
const std::string& ContactField(const std::map<std::string, std::string, std::less<>>& fields,
                                const std::string& name, std::size_t maxBytes, bool lines) {
    // The result refers into `fields`, so the map must outlive its use. Each refusal carries the
    // field's name, which lets the client see what to correct.
    const auto found = fields.find(name);
    if (found == fields.end()) throw RequestError(400, name, "missing");
    const std::string& value = found->second;
    if (value.empty()) throw RequestError(400, name, "must not be empty");
    if (value.size() > maxBytes)
        throw RequestError(400, name, "is longer than " + std::to_string(maxBytes) + " bytes");
    for (const char c : value) {
        // Without the cast, a platform with signed char would see the bytes of UTF-8 letters as
        // negative, hence below 0x20, and refuse a name such as "Zoë".
        const auto byte = static_cast<unsigned char>(c);
        const bool allowed = lines && (c == '\n' || c == '\r' || c == '\t');
        if ((byte < 0x20 || byte == 0x7f) && !allowed)
            throw RequestError(400, name, "holds control characters");
    }
    return value;
}

void Json(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

}  // namespace

// Handlers can run on several threads at once. They share `storage`, whose operations allow that,
// and hold it by reference, so it must outlive the server.
void InstallWeb(httplib::Server& server, Storage& storage, const WebSettings& settings) {
    // The game's contact form. Any answer counts as delivered for the game, so refusals are
    // for other clients and for tests: a JSON error object like the API's.
    // The body is read here, not by the HTTP library, which refuses form bodies over 8 KiB.
    server.Put("/contact", [&storage, settings](const httplib::Request& request,
                                                httplib::Response& response,
                                                const httplib::ContentReader& reader) {
        try {
            std::string body;
            reader([&body](const char* data, std::size_t size) {
                body.append(data, size);
                // Returning false ends the read with `body` already over the limit, which is how
                // the check below recognises a message that is too long. A body of exactly
                // kMaxContactBytes is accepted.
                return body.size() <= kMaxContactBytes;  // stops reading past the limit
            });
            if (body.size() > kMaxContactBytes) {
                throw RequestError(
                    413, "body",
                    "a contact message is at most " + std::to_string(kMaxContactBytes) + " bytes");
            }
            // Compares only the start of the header, so a trailing "; charset=utf-8" is accepted.
            // A missing header reads as empty and is refused.
            if (request.get_header_value("Content-Type")
                    .rfind("application/x-www-form-urlencoded", 0) != 0) {
                throw RequestError(415, "body", "must be application/x-www-form-urlencoded");
            }
            const auto fields = ParseForm(body);
            for (const auto& [name, _] : fields) {
                if (name != "game" && name != "name" && name != "email" && name != "message")
                    throw RequestError(400, name, "unknown field");
            }
            // The first three fields must stay on one line, because each fills one labelled line
            // of the mail text below; a line break in a name could pass for another label. Only
            // the message may span lines.
            ContactMessage message{ContactField(fields, "game", 64, false),
                                   ContactField(fields, "name", 400, false),
                                   ContactField(fields, "email", 254, false),
                                   ContactField(fields, "message", kMaxContactBytes, true)};
            if (!IsEmailAddress(message.email))
                throw RequestError(400, "email", "must be an e-mail address");
            // Read once, so that the stored message and its mail carry the same time.
            const Seconds now = Now();
            const std::string text = "Game: " + message.game + "\nName: " + message.name +
                                     "\nE-mail: " + message.email + "\n\n" + message.message + "\n";
            storage.StoreContact(message, now,
                                 NewMail(*settings.seal, settings.contactTo,
                                         "Message from the contact form", text, now));
            // Only after the store, so that the woken sender finds the mail there. Without a
            // sender the mail just stays queued.
            if (settings.sender != nullptr) settings.sender->Wake();
            Json(response, 200, {{"stored", true}});
        } catch (const RequestError& error) {
            Json(response, error.Status(), error.Body());
        }
    });

    // The update check: the latest published version, as `set-version` made it.
    server.Get("/version", [&storage](const httplib::Request&, httplib::Response& response) {
        const auto version = storage.Version();
        // A cache may keep the answer but must ask again before using it, so a newly set version
        // is seen at the next check.
        response.set_header("Cache-Control", "no-cache");
        if (!version) {
            // Before a version is set, the answer is still 200 with the same three keys. Note that
            // `success` is a string, not a JSON boolean.
            Json(response, 200, {{"versionCode", 0}, {"versionName", ""}, {"success", "false"}});
            return;
        }
        Json(response, 200,
             {{"versionCode", version->code}, {"versionName", version->name}, {"success", "true"}});
    });

    // /invite and everything below it, a code or not, gets the invitation page or its refusal.
    server.Get(R"(/invite(?:/(.*))?)",
               [](const httplib::Request& request, httplib::Response& response) {
                   // For a bare /invite the group takes no part in the match and gives an empty
                   // string; /invite/abc gives "abc".
                   Invitation(response, request.matches[1].str());
               });

    server.Get("/reset", [&storage](const httplib::Request& request, httplib::Response& response) {
        const std::string token = request.get_param_value("token");
        if (!ResetTokenWorks(storage, token, Now())) {
            Spent(response);
            return;
        }
        // The token may still expire or be used while the form is open, so this check does not
        // replace the one on POST.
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
        // The map is not const because [] adds a missing field as an empty string. Adding "repeat"
        // later leaves these two references valid, as std::map does not move its entries.
        const std::string& token = fields["token"];
        const std::string& password = fields["password"];
        // Compared before ResetPassword is called, so a typing slip never reaches the token. If
        // both fields are missing they are equal, and the empty password goes on to ResetPassword.
        if (password != fields["repeat"]) {
            Form(response, 400, token, "The two passwords are not the same.");
            return;
        }
        // Each result needs its own case: there is no default, and a value without one would leave
        // the response unfilled.
        switch (ResetPassword(storage, token, password, Now())) {
            case ResetResult::Done:
                Page(response, 200, "Your password is changed",
                     "<p id=\"done\">Sign in to the game with your new password.</p>");
                return;
            case ResetResult::BadPassword:
                // The form comes back with the same token in it, so another password can be sent
                // without opening the link again.
                Form(response, 400, token, "Choose a password of 1 to 1024 bytes.");
                return;
            case ResetResult::BadToken:
                Spent(response);
                return;
        }
    });
}

}  // namespace TangramServer
