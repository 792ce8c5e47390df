/*
 * Carries out the administrator's commands directly on the storage. Each command checks its input,
 * makes its storage calls and prints its result to standard output as JSON, while complaints go to
 * standard error. The return values serve as exit codes: 0 for success, 1 when the account or
 * reset token is not found or no longer usable, 2 for input that breaks a rule. A script can
 * therefore read the output and the code without parsing messages.
 */
#include "server/admin.h"

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "server/accounts.h"
#include "server/json_input.h"
#include "server/leaderboards.h"
#include "server/tokens.h"

namespace TangramServer {
namespace {

constexpr std::size_t kMaxAwardBytes = 64 * 1024;

// Whole seconds since the Unix epoch, read from the system clock.
Seconds Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The fields the game's awards dialog knows, each of its type; anything else is a typing
// mistake of the administrator, not something the game could show.
void CheckAward(const Json& award) {
    Object(award, "award", {"boosterPack", "unlockedLevels", "coins"});
    // An empty object passes the key check above, so it needs its own refusal.
    if (award.empty()) throw RequestError(400, "award", "grants nothing");
    if (const auto pack = award.find("boosterPack"); pack != award.end()) {
        Object(*pack, "award.boosterPack", {"key", "amount"});
        if (Text(Field(*pack, "key", "award.boosterPack"), "award.boosterPack.key", 64).empty()) {
            throw RequestError(400, "award.boosterPack.key", "must not be empty");
        }
        Integer(Field(*pack, "amount", "award.boosterPack"), "award.boosterPack.amount", 1,
                1'000'000);
    }
    if (const auto coins = award.find("coins"); coins != award.end()) {
        Integer(*coins, "award.coins", 1, 1'000'000'000);
    }
}

}  // namespace

// The token's text is printed here and only its hash is stored, so the administrator has to keep
// this output: the token cannot be read back later.
int CreateAccount(Storage& storage, Seconds lifetime) {
    const IssuedToken token = NewToken();
    const Seconds now = Now();
    const Account account =
        storage.CreateDeviceAccount(NewUserId(), token.hash, now, now + lifetime);
    std::cout << nlohmann::json{{"userId", account.userId}, {"accessToken", token.text}}.dump()
              << '\n';
    return 0;
}

int GrantAward(Storage& storage, const std::string& userId, const std::string& award) {
    const auto account = storage.FindAccount(userId);
    if (!account) {
        // Dumping the id as JSON puts it in quotes and escapes control characters, so that an odd
        // id keeps the message on one line.
        std::cerr << "tangram-server: no account " << nlohmann::json(userId).dump() << '\n';
        return 1;
    }
    // Measured before parsing, so oversized text is never parsed. Exactly 65536 bytes still pass.
    if (award.size() > kMaxAwardBytes) {
        std::cerr << "tangram-server: the award is larger than " << kMaxAwardBytes << " bytes\n";
        return 2;
    }
    // Both the parser and CheckAward report through RequestError, whose key names the faulty
    // field. Since GrantAward comes last, an award that fails either of them leaves nothing
    // behind.
    try {
        const Json parsed = ParseBody(award);
        CheckAward(parsed);
        // Stores the parsed value written out again, so the spacing of the command line is not
        // kept.
        storage.GrantAward(account->id, parsed.dump(), Now());
    } catch (const RequestError& error) {
        std::cerr << "tangram-server: " << error.Key() << ": " << error.what() << '\n';
        return 2;
    }
    std::cout << nlohmann::json{{"userId", userId}, {"granted", true}}.dump() << '\n';
    return 0;
}

int ShowLeaderboard(Storage& storage, const std::string& board, bool explain) {
    if (!IsBoardName(board)) {
        std::cerr << "tangram-server: a board is allTime or Monthly.period.yyyyMM\n";
        return 2;
    }
    // Prints the storage's query plan for the board instead of its entries.
    if (explain) {
        std::cout << nlohmann::json{{"plan", storage.ExplainTopOfBoard(board)}}.dump() << '\n';
        return 0;
    }
    Json entries = Json::array();
    for (const BoardEntry& entry : storage.TopOfBoard(board, 100)) {
        // The rank is the position in the list: the size is read before the entry is added, so the
        // first gets 1. Equal scores still get consecutive ranks, such as 4 and 5.
        entries.push_back({{"rank", entries.size() + 1},
                           {"userId", entry.userId},
                           {"userName", entry.displayName},
                           {"score", entry.score}});
    }
    std::cout << nlohmann::json{{"board", board}, {"entries", entries}}.dump() << '\n';
    return 0;
}

int SetVersion(Storage& storage, long long code, const std::string& name) {
    bool control = false;
    // The cast keeps bytes of non-ASCII letters, negative where char is signed, from counting as
    // control characters.
    for (const char c : name)
        control = control || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    // The upper bound is the largest signed 32-bit integer. The name's length is counted in bytes,
    // so 64 allows only 32 letters of two bytes each.
    if (code < 1 || code > 2'147'483'647 || name.empty() || name.size() > 64 || control) {
        std::cerr << "tangram-server: the code is a whole number from 1 to 2147483647, the name "
                     "1 to 64 bytes of text\n";
        return 2;
    }
    storage.SetVersion({code, name}, Now());
    std::cout << nlohmann::json{{"versionCode", code}, {"versionName", name}}.dump() << '\n';
    return 0;
}

// Prints one JSON object per line. Line breaks inside a message are escaped, so each line is a
// whole message; with no messages nothing is printed and the code is still 0.
int ShowContactMessages(Storage& storage) {
    for (const ContactMessage& message : storage.ContactMessages()) {
        std::cout << nlohmann::json{{"game", message.game},
                                    {"name", message.name},
                                    {"email", message.email},
                                    {"message", message.message}}
                         .dump()
                  << '\n';
    }
    return 0;
}

// Turns the outcome of ResetPassword into an exit code. The return after the switch is reached
// only by a value outside the enumeration.
int ResetPasswordCommand(Storage& storage, const std::string& token, const std::string& password) {
    switch (ResetPassword(storage, token, password, Now())) {
        case ResetResult::Done:
            std::cout << nlohmann::json{{"reset", true}}.dump() << '\n';
            return 0;
        case ResetResult::BadToken:
            std::cerr << "tangram-server: the reset token is unknown, used or expired\n";
            return 1;
        case ResetResult::BadPassword:
            std::cerr << "tangram-server: the password must be 1 to 1024 bytes\n";
            return 2;
    }
    return 1;
}

int ShowAccount(Storage& storage, const std::string& userId) {
    const auto account = storage.FindAccount(userId);
    if (!account) {
        std::cerr << "tangram-server: no account " << nlohmann::json(userId).dump() << '\n';
        return 1;
    }
    // The summary is asked for by the storage's own id, not by the userId the administrator typed.
    const AccountSummary summary = storage.Summary(account->id);
    Json times = Json::array();
    for (const auto& time : summary.bestTimes)
        times.push_back({{"level", time.level}, {"time", time.time}});
    Json scores = Json::array();
    for (const auto& score : summary.scores) {
        scores.push_back({{"score", score.score},
                          {"levelScore", score.levelScore},
                          {"submittedAt", score.submittedAt}});
    }
    // Optional values that are absent are written as null instead of being left out, so a reader
    // finds the same keys for every account.
    Json out = {{"userId", summary.userId},
                {"kind", summary.kind},
                {"createdAt", summary.createdAt},
                {"language", summary.language ? Json(*summary.language) : Json()},
                {"maxLevel", summary.maxLevel ? Json(*summary.maxLevel) : Json()},
                {"bestTimes", times},
                {"scores", scores},
                {"pendingAwards", summary.pendingAwards},
                {"handedOutAwards", summary.handedOutAwards},
                {"progressBytes", summary.progressBytes ? Json(*summary.progressBytes) : Json()},
                {"activeTokens", summary.activeTokens},
                {"pushRegistrations", summary.pushRegistrations},
                {"displayName", summary.displayName},
                {"email", summary.email ? Json(*summary.email) : Json()},
                {"friends", summary.friends},
                {"inbox", summary.inbox},
                {"picture", summary.picture}};
    std::cout << out.dump() << '\n';
    return 0;
}

}  // namespace TangramServer
