/*
 * Answers the account requests and spends password-reset tokens. A request body is parsed and its
 * fields are checked first, with a RequestError thrown for bad input; only then is storage asked,
 * and a refusal by storage becomes an answer with an error key. Fresh tokens are handed out as
 * text while storage receives their hash. The functions keep no state of their own: storage,
 * settings and the current time come from the caller, so one request sees a single time
 * throughout.
 */
#include "server/accounts.h"

#include <spdlog/spdlog.h>

#include "server/json_input.h"
#include "server/passwords.h"
#include "server/tokens.h"

namespace TangramServer {
namespace {

constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kMinNameUnits = 4;
constexpr std::size_t kMaxNameUnits = 14;
// Reset links of one account that may be live at once: more mails would only fill a mailbox
// that someone else keeps asking for.
constexpr int kMaxLiveResetLinks = 3;

std::string Errors(const std::string& key, const std::string& text) {
    return Json{{"errors", {{key, text}}}}.dump();
}

// The cast matters where char is signed: the bytes of a non-ASCII letter would be negative there,
// fall below 0x20 and be taken for control characters.
bool HasControl(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return true;
    }
    return false;
}

// The game's own pattern is stricter; here only what the server relies on: one address, with
// a part before and after the last @, that cannot break a mail header.
const std::string& Email(const Json& value, const std::string& path) {
    const std::string& email = Text(value, path, kMaxEmailBytes);
    if (!IsEmailAddress(email)) throw RequestError(400, path, "must be an e-mail address");
    return email;
}

// UTF-16 code units, as the game counts a name (the body is valid UTF-8, the parser saw to it).
std::size_t Utf16Units(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes belong to a character already counted by its lead byte. A lead byte
        // from 0xF0 up starts a four-byte character, which UTF-16 writes as a surrogate pair. So a
        // two-byte é counts 1 and a four-byte emoji counts 2; seven such emoji fill a name of 14.
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

const std::string& DisplayName(const Json& value, const std::string& path) {
    // The byte limit of 56 is only a coarse bound. A UTF-16 unit needs at most three bytes of
    // UTF-8, so no name of 14 units is refused by it; the exact count follows.
    const std::string& name = Text(value, path, kMaxNameUnits * 4);
    const std::size_t units = Utf16Units(name);
    if (units < kMinNameUnits || units > kMaxNameUnits || HasControl(name)) {
        throw RequestError(400, path, "must be 4 to 14 characters without control characters");
    }
    return name;
}

const std::string& Password(const Json& value, const std::string& path) {
    const std::string& password = Text(value, path, kMaxPasswordBytes);
    if (password.empty()) throw RequestError(400, path, "must not be empty");
    return password;
}

// Lowers ASCII letters only, whatever the locale, and leaves the bytes of other characters
// untouched: ÄNNA becomes Änna. Names that differ only in the case of a non-ASCII letter therefore
// stay different.
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// Keeps the address and the name as typed, for mails and display, beside their folded forms for
// comparison. The password is hashed here, so the plain text does not go to storage.
NamedDetails Details(const std::string& email, const std::string& name,
                     const std::string& password) {
    return {email, EmailKey(email), name, Folded(name), HashPassword(password)};
}

// An address in use is reported under USERNAME because the requests carry the address as userName.
// Callers handle None themselves before they come here; the 500 at the end only gives every path a
// result.
AccountAnswer Clash(NameClash clash, const std::string& name) {
    switch (clash) {
        case NameClash::Email:
            return {409, Errors("USERNAME", "TAKEN")};
        case NameClash::DisplayName:
            return {409, Errors("ALREADY_TAKEN", "The user name " + name + " is already taken.")};
        case NameClash::AlreadyNamed:
            return {409, Errors("DETAILS", "the account has its sign-in details already")};
        case NameClash::None:
            break;
    }
    return {500, Errors("server", "internal error")};
}

// The game keeps "avatar" as the player's picture, when the account has one.
std::string SignedIn(const Account& account, const std::string& displayName,
                     const std::string& token, bool newPlayer, bool hasPicture) {
    // Without a picture scriptData is still sent, as an empty object.
    Json script = Json::object();
    if (hasPicture) script["avatar"] = "/v1/picture/" + account.userId;
    return Json{{"userId", account.userId},
                {"accessToken", token},
                {"displayName", displayName},
                {"newPlayer", newPlayer},
                {"scriptData", script}}
        .dump();
}

// The recovery request: the same answer whether or not an account has the address, so that the
// answer tells no one which addresses have accounts. The game takes this answer's errors as
// "the mail is on its way".
AccountAnswer Recover(Storage& storage, const AccountSettings& settings, const Json& script,
                      Seconds now) {
    const std::string& email = Email(Field(script, "email", "scriptData"), "scriptData.email");
    if (const auto found = storage.FindCredentials(EmailKey(email))) {
        const IssuedToken token = NewToken();
        // The token's text goes into the link alone; storage gets the hash, so the link cannot be
        // rebuilt from the token record.
        const std::string link = settings.publicUrl + "/reset?token=" + token.text;
        const std::string body =
            "Hello " + found->displayName +
            ",\n\nsomeone, probably you, asked to reset the password of your Tangram account.\n"
            "Open this link within an hour to choose a new one:\n\n" +
            link +
            "\n\nIf you did not ask for this, ignore this mail: your password stays as it is.\n";
        // To the address the account was made with, not the spelling of this request.
        const auto mail =
            NewMail(*settings.seal, found->email, "Reset your Tangram password", body, now);
        // The token's hash and the sealed mail are handed over in one call. When it refuses
        // because of the limit on live links, the sender is not woken and the answer below stays
        // the same.
        if (storage.CreateResetToken(found->account.id, token.hash, now,
                                     now + settings.resetLifetime, mail, kMaxLiveResetLinks)) {
            if (settings.sender != nullptr) settings.sender->Wake();
            spdlog::info("password reset asked for account {}", found->account.userId);
        } else {
            spdlog::warn("password reset for account {} not mailed: {} links are live",
                         found->account.userId, kMaxLiveResetLinks);
        }
    }
    return {202,
            Errors("passwordRecovery", "if an account has this address, a mail is on its way")};
}

}  // namespace

// Looks at the last @, which may be neither the first nor the last character: @x and x@ both fail.
// Spaces, angle brackets, commas and semicolons are refused because they separate or enclose
// addresses in a mail header.
bool IsEmailAddress(std::string_view text) {
    const auto at = text.rfind('@');
    return text.size() <= kMaxEmailBytes && at != std::string_view::npos && at != 0 &&
           at + 1 != text.size() && !HasControl(text) &&
           text.find_first_of(" <>,;") == std::string_view::npos;
}

std::string EmailKey(std::string_view email) {
    return Folded(email);
}

// Every field is checked before a token is made or the password hashed, so a malformed request
// costs little and leaves storage untouched. The new player is signed in at once with the token
// returned here.
AccountAnswer Register(Storage& storage, const AccountSettings& settings, const std::string& body,
                       Seconds now) {
    const Json request = ParseBody(body);
    Object(request, "", {"userName", "displayName", "password"});
    const std::string& email = Email(Field(request, "userName", ""), "userName");
    const std::string& name = DisplayName(Field(request, "displayName", ""), "displayName");
    const std::string& password = Password(Field(request, "password", ""), "password");
    const IssuedToken token = NewToken();
    Account made;
    const NameClash clash =
        storage.CreateNamedAccount(NewUserId(), Details(email, name, password), token.hash, now,
                                   now + settings.tokenLifetime, made);
    if (clash != NameClash::None) return Clash(clash, name);
    spdlog::info("new named account {}", made.userId);
    return {200, SignedIn(made, name, token.text, true, false)};
}

// Serves two requests: an ordinary sign-in, and a password recovery that arrives as a sign-in with
// empty credentials and an action in scriptData.
AccountAnswer SignIn(Storage& storage, const AccountSettings& settings, const std::string& body,
                     Seconds now) {
    const Json request = ParseBody(body);
    Object(request, "", {"userName", "password", "scriptData"});
    // Empty values have to pass at this point, since a recovery request sends both fields empty.
    // The ordinary sign-in refuses them further down, after the recovery branch.
    const std::string& userName = Text(Field(request, "userName", ""), "userName", kMaxEmailBytes);
    const std::string& password =
        Text(Field(request, "password", ""), "password", kMaxPasswordBytes);
    if (const auto script = request.find("scriptData"); script != request.end()) {
        Object(*script, "scriptData", {"email", "action"});
        // A scriptData object with neither key is no recovery request and goes on as an ordinary
        // sign-in.
        if (script->contains("action") || script->contains("email")) {
            const std::string& action =
                Text(Field(*script, "action", "scriptData"), "scriptData.action", 64);
            if (action != "passwordRecoveryRequest")
                throw RequestError(400, "scriptData.action", "unknown action");
            if (!userName.empty() || !password.empty()) {
                throw RequestError(400, "userName",
                                   "a recovery request has an empty user name and password");
            }
            return Recover(storage, settings, *script, now);
        }
    }
    if (userName.empty()) throw RequestError(400, "userName", "must not be empty");
    if (password.empty()) throw RequestError(400, "password", "must not be empty");

    const auto found = storage.FindCredentials(EmailKey(userName));
    if (!found) {
        SpendVerificationTime(password);
        return {401, Errors("UNRECOGNISED", "no account has this address")};
    }
    // The lock is tested before the password, so even the right password is refused while it
    // lasts. It ends at its own second: locked until 1000, a sign-in at 999 gets 423 and one at
    // 1000 is checked normally.
    if (found->lockedUntil > now) {
        SpendVerificationTime(password);
        return {423, Errors("LOCKED", "too many failed sign-ins; try again later")};
    }
    if (!VerifyPassword(found->passwordHash, password)) {
        // The result only decides about the log line. The attempt that brings on the lock is
        // itself still answered with 401.
        if (storage.RecordFailedSignIn(found->account.id, now, settings.lock)) {
            spdlog::warn("account {} locked after failed sign-ins", found->account.userId);
        }
        return {401, Errors("DETAILS", "the password is not this account's")};
    }
    storage.ClearFailedSignIns(found->account.id);
    const IssuedToken token = NewToken();
    storage.AddAccessToken(found->account.id, token.hash, now, now + settings.tokenLifetime);
    return {200,
            SignedIn(found->account, found->displayName, token.text, false, found->hasPicture)};
}

// Gives sign-in details to an account the caller has already identified. No token is issued and
// none is in the answer. This is the path on which storage can report AlreadyNamed, for an account
// that has its details.
AccountAnswer ChangeDetails(Storage& storage, const Account& account, const std::string& body,
                            Seconds now) {
    const Json request = ParseBody(body);
    Object(request, "", {"userName", "displayName", "newPassword"});
    const std::string& email = Email(Field(request, "userName", ""), "userName");
    const std::string& name = DisplayName(Field(request, "displayName", ""), "displayName");
    const std::string& password = Password(Field(request, "newPassword", ""), "newPassword");
    const NameClash clash = storage.NameAccount(account.id, Details(email, name, password), now);
    if (clash != NameClash::None) return Clash(clash, name);
    spdlog::info("device account {} is named now", account.userId);
    return {200, Json{{"userId", account.userId}, {"displayName", name}}.dump()};
}

bool ResetTokenWorks(Storage& storage, std::string_view token, Seconds now) {
    // Text that yields no hash cannot be a token, and storage is not asked about it.
    const auto hash = HashToken(token);
    return hash && storage.ResetTokenValid(*hash, now);
}

// The token is checked before the password, and a bad password returns without spending it, so the
// same link can be tried again with a better one.
ResetResult ResetPassword(Storage& storage, std::string_view token, std::string_view password,
                          Seconds now) {
    const auto hash = HashToken(token);
    if (!hash || !storage.ResetTokenValid(*hash, now)) return ResetResult::BadToken;
    if (password.empty() || password.size() > kMaxPasswordBytes) return ResetResult::BadPassword;
    const auto account = storage.UseResetToken(*hash, now, HashPassword(password));
    // The token can expire or be spent by another request between the check above and its use, so
    // the result of using it has the last word.
    if (!account) return ResetResult::BadToken;
    spdlog::info("password of account {} reset", account->userId);
    return ResetResult::Done;
}

}  // namespace TangramServer
