#pragma once
// What the server keeps, behind one interface so that another database can stand in for SQLite.
// Every operation is safe to call from several request threads at once.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TangramServer {

// Times are whole seconds since the Unix epoch.
using Seconds = std::int64_t;
using TokenHash = std::array<unsigned char, 32>;

struct Account {
    std::int64_t id = 0;  // the database's own key; never leaves the server
    std::string userId;   // the public id the game sees
};

struct LevelTime {
    std::int64_t level = 0;
    double time = 0.0;
};

struct Score {
    std::int64_t score = 0;
    std::int64_t levelScore = 0;
    Seconds submittedAt = 0;
};

// Everything stored for one account, for administrators and tests.
struct AccountSummary {
    std::string userId;
    std::string kind;
    Seconds createdAt = 0;
    std::optional<std::string> language;
    std::optional<std::int64_t> maxLevel;
    std::vector<LevelTime> bestTimes;  // by level
    std::vector<Score> scores;         // in submission order
    std::int64_t pendingAwards = 0;
    std::int64_t handedOutAwards = 0;
    std::optional<std::size_t> progressBytes;
    std::int64_t activeTokens = 0;
    std::int64_t pushRegistrations = 0;
    std::string displayName;
    std::optional<std::string> email;  // named accounts only
    std::int64_t friends = 0;
    std::int64_t inbox = 0;  // requests waiting
    bool picture = false;
};

// A named account's sign-in details. E-mail addresses and display names are unique without
// regard to case: `emailKey` and `displayKey` are their case-folded forms.
struct NamedDetails {
    std::string email;
    std::string emailKey;
    std::string displayName;
    std::string displayKey;
    std::string passwordHash;  // libsodium's Argon2id string, never the password
};

struct Credentials {
    Account account;
    std::string email;  // as the account was made
    std::string displayName;
    std::string passwordHash;
    Seconds lockedUntil = 0;  // sign-ins are refused before this time
    bool hasPicture = false;
};

// Why a name cannot be taken: someone else has the address or the display name, or the account
// is named already.
enum class NameClash { None, Email, DisplayName, AlreadyNamed };

// The lock-out rule: `failures` failed sign-ins within `window` seconds lock the account for
// `lockTime` seconds.
struct LockRule {
    int failures = 5;
    Seconds window = 15 * 60;
    Seconds lockTime = 15 * 60;
};

struct Mail {
    std::int64_t id = 0;
    std::string recipient;
    std::string subject;
    std::string sealedBody;  // sealed with the server's secret key (outbox.h)
    Seconds createdAt = 0;
    std::optional<Seconds> sentAt;
    std::int64_t attempts = 0;
    std::string lastError;
};

// One row of a leaderboard, best first.
struct BoardEntry {
    std::string userId;
    std::string displayName;
    std::int64_t score = 0;
};

struct Friend {
    std::int64_t id = 0;  // the database's key, for the server's own use
    std::string userId;
    std::string displayName;
};

// A request between friends waiting in its addressee's inbox.
struct SocialRequest {
    std::string id;
    std::string fromUserId;
    std::string fromName;
    std::string type;  // "asklife" or "sendlife"
};

struct FriendTime {
    std::string userId;
    std::string displayName;
    double time = 0.0;
};

// A message of the game's contact form.
struct ContactMessage {
    std::string game;
    std::string name;
    std::string email;
    std::string message;
};

// The latest published version of the game, for its update check.
struct AppVersion {
    std::int64_t code = 0;
    std::string name;
};

// A fault of the database itself (disk full, a file that is not a database): the request fails
// with a server error and the server goes on.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Storage {
public:
    virtual ~Storage() = default;

    // The schema version the migrations brought the database to, for the start-up log.
    [[nodiscard]] virtual int SchemaVersion() const = 0;

    // A new anonymous account that signs in with the given access token until `expiresAt`.
    virtual Account CreateDeviceAccount(std::string_view userId, const TokenHash& token,
                                        Seconds now, Seconds expiresAt) = 0;
    // The account of an access token that is neither revoked nor expired.
    virtual std::optional<Account> AccountForToken(const TokenHash& token, Seconds now) = 0;
    virtual void RevokeToken(const TokenHash& token) = 0;
    virtual std::optional<Account> FindAccount(std::string_view userId) = 0;

    // The progress document is kept whole, as text; the last one saved wins.
    virtual void SaveProgress(std::int64_t account, std::string_view document, Seconds now) = 0;
    virtual std::optional<std::string> LoadProgress(std::int64_t account) = 0;

    // Keeps the lower of the stored and the reported time of each level.
    virtual void RecordBestTimes(std::int64_t account, const std::vector<LevelTime>& times,
                                 std::int64_t maxLevel, Seconds now) = 0;
    virtual void SetLanguage(std::int64_t account, std::string_view language) = 0;
    // Keeps the score, and on each of `boards` the account's best score (a tie keeps the
    // earlier one, so that who reached a score first stays ahead).
    virtual void AddScore(std::int64_t account, std::int64_t score, std::int64_t levelScore,
                          Seconds now, const std::vector<std::string>& boards) = 0;
    // The best `count` of a board, read along its index (board, score): never all accounts.
    virtual std::vector<BoardEntry> TopOfBoard(std::string_view board, std::size_t count) = 0;
    // The database's plan for that read, for `tangram-server leaderboard --explain`.
    virtual std::vector<std::string> ExplainTopOfBoard(std::string_view board) = 0;

    // The registration id of the device's push id: the one it already has, or `newId`.
    virtual std::string RegisterPush(std::int64_t account, std::string_view deviceOs,
                                     std::string_view pushId, std::string_view newId,
                                     Seconds now) = 0;
    // Forgets one of the account's push registrations; another account's id changes nothing.
    virtual void RemovePushRegistration(std::int64_t account, std::string_view registrationId) = 0;

    virtual void GrantAward(std::int64_t account, std::string_view award, Seconds now) = 0;
    // The oldest award not yet handed out, marked as handed out in the same step, so that two
    // requests at once never both receive it.
    virtual std::optional<std::string> TakeAward(std::int64_t account, Seconds now) = 0;

    virtual AccountSummary Summary(std::int64_t account) = 0;

    // Named accounts.
    virtual std::optional<Credentials> FindCredentials(std::string_view emailKey) = 0;
    // A new named account with its first access token; nothing is made on a clash.
    virtual NameClash CreateNamedAccount(std::string_view userId, const NamedDetails& details,
                                         const TokenHash& token, Seconds now, Seconds expiresAt,
                                         Account& made) = 0;
    // Turns a device account into a named one; its id, progress and tokens stay.
    virtual NameClash NameAccount(std::int64_t account, const NamedDetails& details,
                                  Seconds now) = 0;
    virtual void AddAccessToken(std::int64_t account, const TokenHash& token, Seconds now,
                                Seconds expiresAt) = 0;
    // Counts a failed sign-in; true when it locked the account.
    virtual bool RecordFailedSignIn(std::int64_t account, Seconds now, const LockRule& rule) = 0;
    virtual void ClearFailedSignIns(std::int64_t account) = 0;

    // A password-reset token and the mail that carries it, kept together; nothing when the
    // account has `maxLive` reset tokens that have not expired (false then), so that asking
    // again and again fills no one's mailbox.
    virtual bool CreateResetToken(std::int64_t account, const TokenHash& token, Seconds now,
                                  Seconds expiresAt, const Mail& mail, int maxLive) = 0;
    virtual bool ResetTokenValid(const TokenHash& token, Seconds now) = 0;
    // Spends a valid reset token: sets the new password, ends the lock-out and every access
    // token of the account. Nothing when the token is unknown, spent or expired.
    virtual std::optional<Account> UseResetToken(const TokenHash& token, Seconds now,
                                                 std::string_view passwordHash) = 0;

    // Friends by invitation code. The account's code: the one it has, or `newCode`.
    virtual std::string InvitationCode(std::int64_t account, std::string_view newCode,
                                       Seconds now) = 0;
    virtual std::optional<Account> AccountOfInvitation(std::string_view code) = 0;
    virtual void MakeFriends(std::int64_t account, std::int64_t other, Seconds now) = 0;
    // Ends the friendship both ways; false when there was none.
    virtual bool RemoveFriend(std::int64_t account, std::string_view friendUserId) = 0;
    virtual std::vector<Friend> Friends(std::int64_t account) = 0;
    // Friends' best times on a level, fastest first.
    virtual std::vector<FriendTime> FriendsTimes(std::int64_t account, std::int64_t level) = 0;

    // Requests between friends: one to each recipient (accounts' database keys, with the ids
    // to give the requests), skipping recipients whose inbox holds `inboxLimit` already.
    // Gives the ids of the requests sent.
    virtual std::vector<std::string> SendRequests(std::int64_t sender,
                                                  const std::vector<std::int64_t>& recipients,
                                                  const std::vector<std::string>& ids,
                                                  std::string_view type, Seconds now,
                                                  std::size_t inboxLimit) = 0;
    // The account's inbox, oldest first.
    virtual std::vector<SocialRequest> Inbox(std::int64_t account, std::size_t limit) = 0;
    // Takes requests out of the account's own inbox; ids of other inboxes change nothing.
    virtual std::size_t TakeRequests(std::int64_t account, const std::vector<std::string>& ids) = 0;

    // Profile pictures, PNG bytes checked by the caller.
    virtual void SavePicture(std::int64_t account, std::string_view png, Seconds now) = 0;
    virtual std::optional<std::string> Picture(std::string_view userId) = 0;

    // Keeps a contact message and queues its copy for the game's makers, together.
    virtual void StoreContact(const ContactMessage& message, Seconds now, const Mail& copy) = 0;
    virtual std::vector<ContactMessage> ContactMessages() = 0;
    virtual void SetVersion(const AppVersion& version, Seconds now) = 0;
    virtual std::optional<AppVersion> Version() = 0;

    // The outbox.
    virtual void QueueMail(const Mail& mail) = 0;
    virtual std::vector<Mail> Mails() = 0;
    // Unsent mails, oldest first, each claimed for `claimFor` seconds so that another server
    // process leaves it alone meanwhile.
    virtual std::vector<Mail> ClaimUnsentMails(std::size_t limit, Seconds now,
                                               Seconds claimFor) = 0;
    virtual void MarkMailSent(std::int64_t mail, Seconds now) = 0;
    virtual void MarkMailFailed(std::int64_t mail, std::string_view error) = 0;
};

}  // namespace TangramServer
