#pragma once
// The storage in one SQLite file: WAL mode (readers never wait for the writer), foreign keys on,
// every commit synced before the answer goes out, so an acknowledged write survives a crash of
// the server. Reads borrow a connection of their own from a small pool; every write goes to one
// writer thread, which commits all the writes waiting for it together, with one sync.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "server/storage.h"

struct sqlite3;

namespace TangramServer {

class SqliteStorage final : public Storage {
public:
    // Opens (or creates) the file and brings its schema up to date; throws StorageError.
    explicit SqliteStorage(std::filesystem::path file);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    [[nodiscard]] int SchemaVersion() const override { return schemaVersion_; }

    Account CreateDeviceAccount(std::string_view userId, const TokenHash& token, Seconds now,
                                Seconds expiresAt) override;
    std::optional<Account> AccountForToken(const TokenHash& token, Seconds now) override;
    void RevokeToken(const TokenHash& token) override;
    std::optional<Account> FindAccount(std::string_view userId) override;
    void SaveProgress(std::int64_t account, std::string_view document, Seconds now) override;
    std::optional<std::string> LoadProgress(std::int64_t account) override;
    void RecordBestTimes(std::int64_t account, const std::vector<LevelTime>& times,
                         std::int64_t maxLevel, Seconds now) override;
    void SetLanguage(std::int64_t account, std::string_view language) override;
    void AddScore(std::int64_t account, std::int64_t score, std::int64_t levelScore, Seconds now,
                  const std::vector<std::string>& boards) override;
    std::vector<BoardEntry> TopOfBoard(std::string_view board, std::size_t count) override;
    std::vector<std::string> ExplainTopOfBoard(std::string_view board) override;
    std::string RegisterPush(std::int64_t account, std::string_view deviceOs,
                             std::string_view pushId, std::string_view newId, Seconds now) override;
    void RemovePushRegistration(std::int64_t account, std::string_view registrationId) override;
    void GrantAward(std::int64_t account, std::string_view award, Seconds now) override;
    std::optional<std::string> TakeAward(std::int64_t account, Seconds now) override;
    AccountSummary Summary(std::int64_t account) override;

    std::optional<Credentials> FindCredentials(std::string_view emailKey) override;
    NameClash CreateNamedAccount(std::string_view userId, const NamedDetails& details,
                                 const TokenHash& token, Seconds now, Seconds expiresAt,
                                 Account& made) override;
    NameClash NameAccount(std::int64_t account, const NamedDetails& details, Seconds now) override;
    void AddAccessToken(std::int64_t account, const TokenHash& token, Seconds now,
                        Seconds expiresAt) override;
    bool RecordFailedSignIn(std::int64_t account, Seconds now, const LockRule& rule) override;
    void ClearFailedSignIns(std::int64_t account) override;
    bool CreateResetToken(std::int64_t account, const TokenHash& token, Seconds now,
                          Seconds expiresAt, const Mail& mail, int maxLive) override;
    bool ResetTokenValid(const TokenHash& token, Seconds now) override;
    std::optional<Account> UseResetToken(const TokenHash& token, Seconds now,
                                         std::string_view passwordHash) override;
    std::string InvitationCode(std::int64_t account, std::string_view newCode,
                               Seconds now) override;
    std::optional<Account> AccountOfInvitation(std::string_view code) override;
    void MakeFriends(std::int64_t account, std::int64_t other, Seconds now) override;
    bool RemoveFriend(std::int64_t account, std::string_view friendUserId) override;
    std::vector<Friend> Friends(std::int64_t account) override;
    std::vector<FriendTime> FriendsTimes(std::int64_t account, std::int64_t level) override;
    std::vector<std::string> SendRequests(std::int64_t sender,
                                          const std::vector<std::int64_t>& recipients,
                                          const std::vector<std::string>& ids,
                                          std::string_view type, Seconds now,
                                          std::size_t inboxLimit) override;
    std::vector<SocialRequest> Inbox(std::int64_t account, std::size_t limit) override;
    std::size_t TakeRequests(std::int64_t account, const std::vector<std::string>& ids) override;
    void SavePicture(std::int64_t account, std::string_view png, Seconds now) override;
    std::optional<std::string> Picture(std::string_view userId) override;
    void StoreContact(const ContactMessage& message, Seconds now, const Mail& copy) override;
    std::vector<ContactMessage> ContactMessages() override;
    void SetVersion(const AppVersion& version, Seconds now) override;
    std::optional<AppVersion> Version() override;
    void QueueMail(const Mail& mail) override;
    std::vector<Mail> Mails() override;
    std::vector<Mail> ClaimUnsentMails(std::size_t limit, Seconds now, Seconds claimFor) override;
    void MarkMailSent(std::int64_t mail, Seconds now) override;
    void MarkMailFailed(std::int64_t mail, std::string_view error) override;

private:
    class Lease;
    struct WriteJob;
    sqlite3* Borrow();
    void Return(sqlite3* connection);
    sqlite3* Open();

    // Runs `body` on the writer's connection inside the next group commit and gives its result
    // once that commit is on disk; rethrows what the body or the commit threw.
    template <typename Body>
    auto Write(Body&& body) -> std::invoke_result_t<Body&, sqlite3*>;
    void Submit(std::function<void(sqlite3*)> run);
    void WriteLoop();
    void CommitGroup(const std::vector<WriteJob*>& group);
    static int AfterCommit(void* storage, sqlite3* db, const char* name, int walPages);
    void CheckpointLoop();

    std::filesystem::path file_;
    int schemaVersion_ = 0;
    std::mutex mutex_;
    std::vector<sqlite3*> idle_;

    sqlite3* writer_ = nullptr;
    std::mutex writeMutex_;
    std::condition_variable wake_;
    std::vector<WriteJob*> pending_;
    bool stopping_ = false;
    // Copying the write-ahead log back into the database is left to a thread of its own, so
    // that the writer never waits for it (guarded by writeMutex_).
    sqlite3* checkpointer_ = nullptr;
    std::condition_variable checkpointWanted_;
    bool checkpointDue_ = false;
    std::thread writerThread_;  // last: started once everything above is ready
    std::thread checkpointThread_;
};

}  // namespace TangramServer
