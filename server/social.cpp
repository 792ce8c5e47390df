/*
 * Answers the social requests of a signed-in account: a handler checks the JSON body field by
 * field, hands the checked values to Storage and shapes what comes back into the answer. Bad input
 * ends in a RequestError that names the field, thrown before the handler has changed anything in
 * storage. The handlers keep no state of their own, so what links them lies in Storage: a code
 * from FriendCode is what AcceptFriend looks up, SendRequests accepts friends alone, and what it
 * stores waits for ReadInbox until TakeRequests deletes it.
 */
#include "server/social.h"

#include <sodium.h>

#include <algorithm>
#include <set>

#include "server/json_input.h"
#include "server/leaderboards.h"
#include "server/png_check.h"
#include "server/tokens.h"

namespace TangramServer {
namespace {

// Counted in characters, each a lower-case hex digit. Request ids have this form too, as
// SendRequests makes them with NewUserId and TakeRequests checks them with UserId.
constexpr std::size_t kUserIdBytes = 32;
// Ten letters out of 32 carry 5 bits each, so there are 2^50 possible codes.
constexpr std::size_t kCodeLength = 10;
// Crockford's Base32: no I, L, O or U to misread when a code is typed.
constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t kMaxRecipients = 50;
constexpr std::size_t kMaxTaken = 100;

// randombytes_uniform draws an index from 0 to 31 with equal chances, so no letter of the alphabet
// is favoured.
std::string NewCode() {
    std::string code;
    for (std::size_t i = 0; i < kCodeLength; ++i)
        code +=
            kCodeAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kCodeAlphabet.size()))];
    return code;
}

// Accepts exactly 32 lower-case hex digits; 31 digits or a capital "A" are refused. The path goes
// into the error, so a bad fourth entry of a list is reported as "to[3]".
const std::string& UserId(const Json& value, const std::string& path) {
    const std::string& id = Text(value, path, kUserIdBytes);
    if (id.size() != kUserIdBytes || id.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw RequestError(400, path, "must be a user id");
    return id;
}

}  // namespace

Json ExternalIds(const std::string& userId) {
    return {{"FB", userId}};
}

// The account is unused because a board looks the same to whoever asks. Ranks simply count the
// rows in storage order, so two equal scores at the top get ranks 1 and 2, not a shared 1.
Json Leaderboard(Storage& storage, const Account&, const Json& body) {
    Object(body, "", {"shortCode", "entryCount"});
    const std::string& board = Text(Field(body, "shortCode", ""), "shortCode", 64);
    if (!IsBoardName(board))
        throw RequestError(400, "shortCode", "must be allTime or Monthly.period.yyyyMM");
    const auto count = Integer(Field(body, "entryCount", ""), "entryCount", 1, 100);
    Json entries = Json::array();
    int rank = 0;
    for (const BoardEntry& entry : storage.TopOfBoard(board, static_cast<std::size_t>(count))) {
        entries.push_back({{"rank", ++rank},
                           {"userId", entry.userId},
                           {"userName", entry.displayName},
                           {"externalIds", ExternalIds(entry.userId)},
                           {"data", {{"score", entry.score}}}});
    }
    return {{"entries", entries}};
}

// A fresh code is drawn on every call, but storage keeps the one the account already has. A second
// call therefore answers with the first code and drops the new one.
Json FriendCode(Storage& storage, const Account& account, const Json& body, Seconds now) {
    Object(body, "", {});
    return {{"code", storage.InvitationCode(account.id, NewCode(), now)}};
}

Json AcceptFriend(Storage& storage, const Account& account, const Json& body, Seconds now) {
    Object(body, "", {"code"});
    std::string code = Text(Field(body, "code", ""), "code", 32);
    // Codes are made in capitals and looked up by exact match, so a typed "k7m" has to become
    // "K7M" first.
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    const auto inviter = storage.AccountOfInvitation(code);
    if (!inviter) throw RequestError(404, "code", "no account has this invitation code");
    if (inviter->id == account.id)
        throw RequestError(400, "code", "this is the account's own invitation code");
    // Must come before the search below, which finds the inviter's display name in the account's
    // own list of friends.
    storage.MakeFriends(account.id, inviter->id, now);
    for (const Friend& met : storage.Friends(account.id)) {
        if (met.id == inviter->id)
            return {{"friend", {{"id", met.userId}, {"displayName", met.displayName}}}};
    }
    // Reached when the inviter is no longer in the list, for example because the friendship was
    // removed between the two storage calls. The name is then left empty.
    return {{"friend", {{"id", inviter->userId}, {"displayName", ""}}}};
}

Json ListFriends(Storage& storage, const Account& account, const Json& body) {
    Object(body, "", {});
    Json friends = Json::array();
    for (const Friend& met : storage.Friends(account.id)) {
        friends.push_back({{"id", met.userId},
                           {"displayName", met.displayName},
                           {"externalIds", ExternalIds(met.userId)}});
    }
    return {{"friends", friends}};
}

Json RemoveFriend(Storage& storage, const Account& account, const Json& body) {
    Object(body, "", {"id"});
    return {{"removed", storage.RemoveFriend(account.id, UserId(Field(body, "id", ""), "id"))}};
}

Json SendRequests(Storage& storage, const Account& account, const Json& body, Seconds now) {
    Object(body, "", {"type", "to"});
    const std::string& type = Text(Field(body, "type", ""), "type", 16);
    if (type != "asklife" && type != "sendlife")
        throw RequestError(400, "type", "must be asklife or sendlife");
    const Json& to = Array(Field(body, "to", ""), "to", kMaxRecipients);
    if (to.empty()) throw RequestError(400, "to", "names nobody");
    // Read once, so all the names in the request are judged against the same list.
    const std::vector<Friend> friends = storage.Friends(account.id);
    std::vector<std::int64_t> recipients;
    std::vector<std::string> ids;
    std::set<std::string> named;
    for (std::size_t i = 0; i < to.size(); ++i) {
        const std::string path = "to[" + std::to_string(i) + "]";
        const std::string& id = UserId(to[i], path);
        // Skipping here keeps recipients and ids the same length, with ids[k] belonging to
        // recipients[k].
        if (!named.insert(id).second) continue;  // one request to each friend
        const auto found = std::find_if(friends.begin(), friends.end(),
                                        [&](const Friend& met) { return met.userId == id; });
        // One stranger refuses the whole request; nothing has been stored yet, so the friends
        // named before it get nothing either.
        if (found == friends.end()) throw RequestError(403, path, "is not a friend");
        recipients.push_back(found->id);
        ids.push_back(NewUserId());
    }
    // The answer lists the ids that were stored. A friend whose inbox is full is left out, so it
    // can be shorter than "to".
    return {{"sent", storage.SendRequests(account.id, recipients, ids, type, now, kInboxLimit)}};
}

Json ReadInbox(Storage& storage, const Account& account, const Json& body) {
    Object(body, "", {});
    Json requests = Json::array();
    for (const SocialRequest& request : storage.Inbox(account.id, kInboxLimit)) {
        requests.push_back({{"id", request.id},
                            {"from", {{"id", request.fromUserId}, {"name", request.fromName}}},
                            {"data", {{"type", request.type}}}});
    }
    return {{"requests", requests}};
}

// Answers with the number of requests removed, which is lower than the number of ids when some are
// not in this account's inbox.
Json TakeRequests(Storage& storage, const Account& account, const Json& body) {
    Object(body, "", {"ids"});
    const Json& list = Array(Field(body, "ids", ""), "ids", kMaxTaken);
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < list.size(); ++i)
        ids.push_back(UserId(list[i], "ids[" + std::to_string(i) + "]"));
    return {{"taken", storage.TakeRequests(account.id, ids)}};
}

Json SavePicture(Storage& storage, const Account& account, const std::string& png, Seconds now) {
    // The size comes first, so the PNG check works on a bounded number of bytes.
    if (png.size() > kMaxPictureBytes)
        throw RequestError(413, "body", "a picture is at most 256 KiB");
    if (const std::string problem = PictureProblem(png); !problem.empty())
        throw RequestError(400, "body", problem);
    storage.SavePicture(account.id, png, now);
    return {{"picture", "/v1/picture/" + account.userId}};
}

}  // namespace TangramServer
