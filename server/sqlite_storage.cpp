/*
 * Keeps the server's data in one SQLite file, with reads and writes on separate connections. A
 * read borrows a connection through Lease and runs on the caller's thread. A write goes through
 * Write and Submit into a queue; the writer thread takes the whole queue, runs each job in its own
 * savepoint and commits them together, and only then do the callers get their results or
 * exceptions. After commits that leave a long write-ahead log, a second thread copies it back into
 * the database. writeMutex_ guards the queue and the stop and checkpoint flags, mutex_ the idle
 * connections. The schema is migrated before the threads start, and both threads end before the
 * connections close.
 */
#include "server/sqlite_storage.h"

#include <pthread.h>
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "server/migrations.h"

namespace TangramServer {
namespace {

// sqlite3_errmsg describes the latest call on the connection, so this has to run right after the
// failure, before any other call on the same connection.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw StorageError(std::string(what) + ": " + sqlite3_errmsg(db));
}

// One prepared statement; values are only ever bound, never pasted into the text.
class Statement {
public:
    // The length is passed along, so the text need not end in a zero byte. One SQL statement is
    // compiled; anything after it would be ignored. When this throws, the destructor does not run,
    // but a failed prepare leaves no statement to free.
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_,
                               nullptr) != SQLITE_OK) {
            Fail(db, "prepare");
        }
    }
    // Finalizing also ends a read that was not stepped to its end. A Statement must therefore go
    // before its connection is given back, which declaring it after the Lease ensures.
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are counted from 1, while the columns read below are counted from 0. Returning
    // the statement lets calls be chained.
    Statement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(statement_, index, value));
        return *this;
    }
    Statement& Bind(int index, double value) {
        Check(sqlite3_bind_double(statement_, index, value));
        return *this;
    }
    Statement& Bind(int index, std::string_view value) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's bytes may be gone by
        // the time the statement runs.
        Check(sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
        return *this;
    }
    // Has its own name because text and bytes both arrive as a string_view, and an overload could
    // not tell them apart. The value is stored as a blob.
    Statement& BindBlob(int index, std::string_view value) {
        Check(sqlite3_bind_blob64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT));
        return *this;
    }
    // The hash is stored as raw bytes, so lookups by hash must bind it through this overload too,
    // as a blob and a text do not compare equal.
    Statement& Bind(int index, const TokenHash& value) {
        Check(sqlite3_bind_blob(statement_, index, value.data(), static_cast<int>(value.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }

    // True while there is a row to read.
    bool Step() {
        // Once this has returned false, another call would start the statement over, so loops stop
        // at the first false.
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        // Fail does not return, which is why no value follows.
        Fail(db_, "step");
    }
    // Steps to the end and drops the rows. After a RETURNING statement whose row has been read,
    // this finishes it; a write still in progress would make the later RELEASE or COMMIT fail.
    void Run() {
        while (Step()) {
        }
    }
    // Ready to run again with new values.
    void Reset() {
        // A statement that has been stepped refuses new values until it is reset. The reset alone
        // keeps the old values, so they are cleared as well and a forgotten Bind gives NULL
        // instead of the last round's value.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

    // Needed where NULL has a meaning, since Integer reads it as 0 and Text as an empty string.
    [[nodiscard]] bool IsNull(int column) const {
        return sqlite3_column_type(statement_, column) == SQLITE_NULL;
    }
    [[nodiscard]] std::int64_t Integer(int column) const {
        return sqlite3_column_int64(statement_, column);
    }
    [[nodiscard]] double Real(int column) const {
        return sqlite3_column_double(statement_, column);
    }
    [[nodiscard]] std::string Text(int column) const {
        // The text is fetched before its size because the fetch may convert the value, and the
        // size then counts the converted bytes. Copying by size keeps zero bytes inside the value.
        const auto* text = sqlite3_column_text(statement_, column);
        const int size = sqlite3_column_bytes(statement_, column);
        return text == nullptr ? std::string()
                               : std::string(reinterpret_cast<const char*>(text),
                                             static_cast<std::size_t>(size));
    }

private:
    void Check(int result) {
        if (result != SQLITE_OK) Fail(db_, "bind");
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// For SQL without values or rows; the text may hold several statements, as a migration can. The
// message belongs to SQLite, so it is copied and freed before the throw.
void Execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message != nullptr ? message : "unknown error";
        sqlite3_free(message);
        throw StorageError(std::string("execute: ") + text);
    }
}

// A write transaction taken at once (BEGIN IMMEDIATE), so that another process's writer queues on
// the busy timeout instead of failing when both try to turn a read into a write. Inside the
// writer's group transaction it is a savepoint: all or nothing of one operation, committed with
// the group. Rolled back unless committed.
class Transaction {
public:
    // Autocommit is off exactly while a transaction is open. On the writer that is the case, so
    // this becomes a savepoint; in ApplyMigrations, at start, it is a real transaction.
    explicit Transaction(sqlite3* db) : db_(db), nested_(sqlite3_get_autocommit(db) == 0) {
        Execute(db_, nested_ ? "SAVEPOINT operation" : "BEGIN IMMEDIATE");
    }
    ~Transaction() {
        if (done_) return;
        // ROLLBACK TO undoes the changes but leaves the savepoint in place, so RELEASE must
        // follow. Errors are ignored because a destructor must not throw, and because SQLite may
        // already have dropped the whole transaction, savepoint included.
        sqlite3_exec(db_, nested_ ? "ROLLBACK TO operation; RELEASE operation" : "ROLLBACK",
                     nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit() {
        Execute(db_, nested_ ? "RELEASE operation" : "COMMIT");
        // Set after the statement has succeeded, so a commit that throws is still rolled back by
        // the destructor.
        done_ = true;
    }

private:
    sqlite3* db_;
    bool nested_;
    bool done_ = false;
};

// Brings the schema up to date and returns its version, which equals the number of migrations
// applied.
int ApplyMigrations(sqlite3* db) {
    Execute(db,
            "CREATE TABLE IF NOT EXISTS schema_migrations ("
            " version INTEGER PRIMARY KEY, applied_at INTEGER NOT NULL)");
    // The write lock is taken before the version is read. If two processes start together, the
    // second waits, then reads the version the first one left and does not apply the same step
    // twice.
    Transaction transaction(db);
    Statement current(db, "SELECT coalesce(max(version), 0) FROM schema_migrations");
    current.Step();
    int version = static_cast<int>(current.Integer(0));
    const auto& migrations = SqliteMigrations();
    // A schema from a newer server is refused rather than used with queries that may not fit it.
    if (version > static_cast<int>(migrations.size())) {
        throw StorageError("the database has schema version " + std::to_string(version) +
                           ", newer than this server knows (" + std::to_string(migrations.size()) +
                           ")");
    }
    // The version doubles as the index of the next step: at version 2 with 5 migrations, indexes
    // 2, 3 and 4 run and are recorded as versions 3, 4 and 5.
    for (auto next = static_cast<std::size_t>(version); next < migrations.size(); ++next) {
        Execute(db, migrations[next].c_str());
        Statement record(db,
                         "INSERT INTO schema_migrations (version, applied_at) "
                         "VALUES (?, unixepoch())");
        record.Bind(1, static_cast<std::int64_t>(next + 1)).Run();
        version = static_cast<int>(next + 1);
    }
    // The steps of one start and their version rows are committed together, so a failing step does
    // not leave a version recorded for work that was undone.
    transaction.Commit();
    return version;
}

// Which of the two names is taken by another account, checked inside the caller's transaction.
NameClash FindClash(sqlite3* db, const NamedDetails& details, std::int64_t except) {
    // The email is tested first, so it is the one reported when both are taken. `except` is an
    // account whose own row does not count as a clash.
    Statement email(db, "SELECT 1 FROM credentials WHERE email_key = ? AND account_id <> ?");
    email.Bind(1, details.emailKey).Bind(2, except);
    if (email.Step()) return NameClash::Email;
    Statement name(db, "SELECT 1 FROM credentials WHERE display_key = ? AND account_id <> ?");
    name.Bind(1, details.displayKey).Bind(2, except);
    if (name.Step()) return NameClash::DisplayName;
    return NameClash::None;
}

// A new account of the device kind; its row id.
std::int64_t InsertDeviceAccount(sqlite3* db, std::string_view userId, Seconds now) {
    Statement account(
        db,
        "INSERT INTO accounts (public_id, kind, created_at) VALUES (?, 'device', ?) RETURNING id");
    account.Bind(1, userId).Bind(2, now);
    // The first step performs the insert and yields the new id; the Run below finishes the
    // statement so that the caller's transaction can be released.
    account.Step();
    const std::int64_t id = account.Integer(0);
    account.Run();
    return id;
}

// `purpose` is "access" or "reset".
void InsertToken(sqlite3* db, const TokenHash& token, std::int64_t account,
                 std::string_view purpose, Seconds now, Seconds expiresAt) {
    // The temporary statement lives until the semicolon, so it is finalized before the function
    // returns. The other one-off writes here use the same form.
    Statement(db,
              "INSERT INTO tokens (hash, account_id, purpose, created_at, expires_at) "
              "VALUES (?, ?, ?, ?, ?)")
        .Bind(1, token)
        .Bind(2, account)
        .Bind(3, purpose)
        .Bind(4, now)
        .Bind(5, expiresAt)
        .Run();
}

// Makes two changes that belong together, so it must be called inside the caller's transaction. It
// does not test for clashes; FindClash comes first.
void InsertCredentials(sqlite3* db, std::int64_t account, const NamedDetails& details,
                       Seconds now) {
    Statement(db,
              "INSERT INTO credentials (account_id, email, email_key, display_key, "
              "password_hash, created_at) VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, account)
        .Bind(2, details.email)
        .Bind(3, details.emailKey)
        .Bind(4, details.displayKey)
        .Bind(5, details.passwordHash)
        .Bind(6, now)
        .Run();
    // The display name itself is kept with the account, while credentials hold the key used to
    // compare names.
    Statement(db, "UPDATE accounts SET kind = 'named', display_name = ? WHERE id = ?")
        .Bind(1, details.displayName)
        .Bind(2, account)
        .Run();
}

// The remaining columns, such as sent_at and attempts, are left to the table's defaults.
void InsertMail(sqlite3* db, const Mail& mail) {
    Statement(db,
              "INSERT INTO outbox (recipient, subject, sealed_body, created_at) "
              "VALUES (?, ?, ?, ?)")
        .Bind(1, mail.recipient)
        .Bind(2, mail.subject)
        .Bind(3, mail.sealedBody)
        .Bind(4, mail.createdAt)
        .Run();
}

// Reads by position, so the row must have been selected with kMailColumns, in that order.
Mail ReadMail(const Statement& row) {
    Mail mail;
    mail.id = row.Integer(0);
    mail.recipient = row.Text(1);
    mail.subject = row.Text(2);
    mail.sealedBody = row.Text(3);
    mail.createdAt = row.Integer(4);
    // NULL means the mail has not been sent; the field then keeps its initial value.
    if (!row.IsNull(5)) mail.sentAt = row.Integer(5);
    mail.attempts = row.Integer(6);
    mail.lastError = row.Text(7);
    return mail;
}

// Shared by Mails and ClaimUnsentMails. A change of order here must be matched in ReadMail, where
// id is column 0 and last_error column 7.
constexpr const char* kMailColumns =
    "id, recipient, subject, sealed_body, created_at, sent_at, attempts, last_error";

}  // namespace

// Holds a reading connection for one scope and gives it back on every way out, exceptions
// included. Declare it before the statements that use it, so that they are finalized first.
class SqliteStorage::Lease {
public:
    explicit Lease(SqliteStorage& storage) : storage_(storage), db_(storage.Borrow()) {}
    ~Lease() { storage_.Return(db_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    operator sqlite3*() const { return db_; }  // NOLINT: a lease stands for its connection

private:
    SqliteStorage& storage_;
    sqlite3* db_;
};

SqliteStorage::SqliteStorage(std::filesystem::path file) : file_(std::move(file)) {
    // This connection does the migration and afterwards becomes the first idle one for reads.
    sqlite3* db = Open();
    try {
        // With a write-ahead log, readers go on seeing the last committed state while the writer
        // works, which the split into reading and writing connections relies on.
        Execute(db, "PRAGMA journal_mode = WAL");
        schemaVersion_ = ApplyMigrations(db);
        writer_ = Open();
        checkpointer_ = Open();
        // Setting this hook replaces SQLite's automatic checkpoint, which would otherwise run
        // inside a commit and hold up the waiting writes.
        sqlite3_wal_hook(writer_, &SqliteStorage::AfterCommit, this);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connections are closed here.
        sqlite3_close(checkpointer_);
        sqlite3_close(writer_);
        sqlite3_close(db);
        throw;
    }
    idle_.push_back(db);
    // The writer takes no signals: SIGTERM and SIGINT belong to the thread that stops the server.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    // A new thread inherits the mask of the one that creates it. Everything is therefore blocked
    // before the two threads start, and the caller's own mask is put back after.
    pthread_sigmask(SIG_SETMASK, &all, &before);
    writerThread_ = std::thread([this] { WriteLoop(); });
    checkpointThread_ = std::thread([this] { CheckpointLoop(); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

// No other thread may still be using the storage: a connection on loan is not in idle_ and would
// not be closed here.
SqliteStorage::~SqliteStorage() {
    {
        std::lock_guard lock(writeMutex_);
        // Set under the mutex, so a thread that has just tested its condition and is about to
        // sleep cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_one();
    checkpointWanted_.notify_one();
    // The writer leaves its loop when the queue is empty, so writes already queued are still
    // committed before this returns.
    writerThread_.join();
    checkpointThread_.join();
    sqlite3_close(writer_);
    sqlite3_close(checkpointer_);
    for (sqlite3* db : idle_) sqlite3_close(db);
}

// Called on the writer after each commit, in place of SQLite's own checkpoint after 1,000 pages.
int SqliteStorage::AfterCommit(void* storage, sqlite3* /*db*/, const char* /*name*/, int walPages) {
    // The limit is compared with the pages now in the log, not those of the last commit: at 999
    // nothing happens, at 1000 a checkpoint is asked for.
    constexpr int kCheckpointPages = 1000;
    if (walPages >= kCheckpointPages) {
        auto& self = *static_cast<SqliteStorage*>(storage);
        {
            // Runs inside the COMMIT of CommitGroup, which WriteLoop calls without holding this
            // mutex. Holding it there would deadlock at this line.
            std::lock_guard lock(self.writeMutex_);
            self.checkpointDue_ = true;
        }
        self.checkpointWanted_.notify_one();
    }
    // Any other value would make the COMMIT report an error although the data has been committed.
    return SQLITE_OK;
}

// A passive checkpoint copies what no reader still needs and waits for nobody; the log starts
// over once one has copied it all.
void SqliteStorage::CheckpointLoop() {
    for (;;) {
        {
            std::unique_lock lock(writeMutex_);
            // Stopping is tested first, so a checkpoint still due at shutdown is skipped.
            checkpointWanted_.wait(lock, [this] { return stopping_ || checkpointDue_; });
            if (stopping_) return;
            // Cleared before the work, so a commit that asks again during the checkpoint is not
            // lost.
            checkpointDue_ = false;
        }
        // Runs without the mutex, so writes can be queued meanwhile. The result is ignored: if a
        // reader kept pages from being copied, the log stays long and the next commit asks again.
        sqlite3_wal_checkpoint_v2(checkpointer_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                  nullptr);
    }
}

// One write on its way through the queue. It lives on the stack of Submit, and the queue holds a
// pointer to it. The writer fills in `error` before it sets `done` under writeMutex_, so the
// submitter may read the error once it has seen `done`.
struct SqliteStorage::WriteJob {
    std::function<void(sqlite3*)> run;
    std::exception_ptr error;
    bool done = false;
    std::condition_variable finished;
};

// Blocks until the group with this job has been committed or has failed, then rethrows the job's
// error on the caller's thread. It must not be called from within a job: the writer would wait for
// itself.
void SqliteStorage::Submit(std::function<void(sqlite3*)> run) {
    WriteJob job{std::move(run), nullptr, false, {}};
    std::unique_lock lock(writeMutex_);
    // The pointer to a local stays valid because this function does not return before the writer
    // is done with it.
    pending_.push_back(&job);
    wake_.notify_one();
    job.finished.wait(lock, [&job] { return job.done; });
    if (job.error) std::rethrow_exception(job.error);
}

// Turns a body that returns a value into a job that returns none. Capturing by reference is sound
// because Submit waits for the job to end.
template <typename Body>
auto SqliteStorage::Write(Body&& body) -> std::invoke_result_t<Body&, sqlite3*> {
    using Result = std::invoke_result_t<Body&, sqlite3*>;
    if constexpr (std::is_void_v<Result>) {
        Submit([&body](sqlite3* db) { body(db); });
    } else {
        // An optional, so that the result type needs no default constructor. The body fills it
        // before the commit; if the commit fails, Submit throws and the value is not handed out.
        std::optional<Result> result;
        Submit([&body, &result](sqlite3* db) { result.emplace(body(db)); });
        return std::move(*result);
    }
}

// The one place where jobs leave the queue, so writes run one after another and a job sees the
// changes of those before it.
void SqliteStorage::WriteLoop() {
    std::vector<WriteJob*> group;
    for (;;) {
        {
            std::unique_lock lock(writeMutex_);
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            // An empty queue after the wait means the storage is stopping; with jobs left, another
            // round is made first.
            if (pending_.empty()) return;
            // Takes all waiting jobs at once and leaves an empty queue, so the mutex is free while
            // they run and new ones gather for the next group.
            group.swap(pending_);
        }
        CommitGroup(group);
        std::lock_guard lock(writeMutex_);
        for (WriteJob* job : group) {
            job->done = true;
            // Notified with the mutex held: the submitter cannot leave its wait, and so destroy
            // the job and its condition variable, until this loop is through.
            job->finished.notify_one();
        }
        group.clear();
    }
}

// Every write that waited while the last group was being synced goes into one transaction and
// one sync. Each runs in a savepoint of its own, so that one that fails takes back only its own
// changes; no answer goes out before the commit that holds its write is on disk.
void SqliteStorage::CommitGroup(const std::vector<WriteJob*>& group) {
    std::size_t first = 0;  // the first write of the transaction open now
    // Covers `from` up to but not including `to`, and leaves a job's own earlier error in place.
    auto failFrom = [&group](std::size_t from, std::size_t to, const std::exception_ptr& error) {
        for (std::size_t i = from; i < to; ++i) {
            if (!group[i]->error) group[i]->error = error;
        }
    };
    // If no transaction can be opened, no job from `at` onwards can run, so all of them get the
    // error. With `at` equal to the group's size that is nobody.
    auto begin = [&](std::size_t at) {
        try {
            Execute(writer_, "BEGIN IMMEDIATE");
            return true;
        } catch (...) {
            failFrom(at, group.size(), std::current_exception());
            return false;
        }
    };
    if (!begin(0)) return;
    for (std::size_t i = 0; i < group.size(); ++i) {
        WriteJob& job = *group[i];
        try {
            // Encloses the "operation" savepoint that a job may open through Transaction, and also
            // covers jobs that make a single change without one.
            Execute(writer_, "SAVEPOINT job");
            job.run(writer_);
            Execute(writer_, "RELEASE job");
        } catch (...) {
            job.error = std::current_exception();
            // Autocommit is on again when no transaction is open any more, so there is no
            // savepoint left to go back to.
            if (sqlite3_get_autocommit(writer_) != 0) {
                // SQLite gave up the whole transaction (a full disk, say): the writes before
                // this one are gone as well.
                failFrom(first, i,
                         std::make_exception_ptr(
                             StorageError("write: the transaction was rolled back")));
                // In a group of four where job 2 loses the transaction, jobs 0 and 1 get the
                // general error, job 2 keeps its own, and job 3 runs in a new transaction with
                // `first` at 3.
                first = i + 1;
                if (!begin(first)) return;
            } else {
                // The usual case: the jobs before this one stay in the transaction and the next
                // ones go on in it.
                sqlite3_exec(writer_, "ROLLBACK TO job; RELEASE job", nullptr, nullptr, nullptr);
            }
        }
    }
    try {
        Execute(writer_, "COMMIT");
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // A COMMIT can fail and leave the transaction open, for example when the database is busy.
        // It must be ended here, or the next group's BEGIN would fail.
        if (sqlite3_get_autocommit(writer_) == 0) {
            sqlite3_exec(writer_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // Jobs before `first` already carry an error from the transaction that was lost.
        failFrom(first, group.size(), error);
    }
}

sqlite3* SqliteStorage::Open() {
    sqlite3* db = nullptr;
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use one at
    // the same time. Leases and the two threads' private connections keep to that.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file_.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        // A failed open usually still gives a handle, which has to be closed; its message is read
        // before that.
        sqlite3_close(db);
        throw StorageError("cannot open " + file_.string() + ": " + message);
    }
    try {
        // Waits up to 5 seconds for a lock held by another connection before reporting that the
        // database is busy.
        sqlite3_busy_timeout(db, 5000);
        sqlite3_extended_result_codes(db, 1);
        // This setting and the next belong to the connection, not to the file, so every new
        // connection needs them. Foreign keys are not enforced by default.
        Execute(db, "PRAGMA foreign_keys = ON");
        // Syncs the log at each commit, which the promise that an answered write is on disk
        // depends on.
        Execute(db, "PRAGMA synchronous = FULL");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

// Takes the connection given back last, or opens another when all are in use, so the pool grows to
// the largest number of reads that ran at once.
sqlite3* SqliteStorage::Borrow() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            sqlite3* db = idle_.back();
            idle_.pop_back();
            return db;
        }
    }
    // Outside the lock, so a slow open does not hold up other readers.
    return Open();
}

void SqliteStorage::Return(sqlite3* db) {
    std::lock_guard lock(mutex_);
    idle_.push_back(db);
}

Account SqliteStorage::CreateDeviceAccount(std::string_view userId, const TokenHash& token,
                                           Seconds now, Seconds expiresAt) {
    // The account and its first token are stored together or not at all.
    return Write([&](sqlite3* db) -> Account {
        Transaction transaction(db);
        const std::int64_t id = InsertDeviceAccount(db, userId, now);
        InsertToken(db, token, id, "access", now, expiresAt);
        transaction.Commit();
        return {id, std::string(userId)};
    });
}

std::optional<Account> SqliteStorage::AccountForToken(const TokenHash& token, Seconds now) {
    Lease db(*this);
    // A token counts up to but not at its expiry: one that expires at 100 is found at 99 and not
    // at 100. Reset tokens are not accepted as access tokens.
    Statement find(db,
                   "SELECT a.id, a.public_id FROM tokens t JOIN accounts a ON a.id = t.account_id "
                   "WHERE t.hash = ? AND t.purpose = 'access' AND t.expires_at > ?");
    find.Bind(1, token).Bind(2, now);
    if (!find.Step()) return std::nullopt;
    return Account{find.Integer(0), find.Text(1)};
}

// A hash that is not stored deletes nothing and is no error.
void SqliteStorage::RevokeToken(const TokenHash& token) {
    return Write([&](sqlite3* db) {
        Statement(db, "DELETE FROM tokens WHERE hash = ?").Bind(1, token).Run();
    });
}

std::optional<Account> SqliteStorage::FindAccount(std::string_view userId) {
    Lease db(*this);
    Statement find(db, "SELECT id, public_id FROM accounts WHERE public_id = ?");
    find.Bind(1, userId);
    if (!find.Step()) return std::nullopt;
    return Account{find.Integer(0), find.Text(1)};
}

void SqliteStorage::SaveProgress(std::int64_t account, std::string_view document, Seconds now) {
    return Write([&](sqlite3* db) {
        // One row per account: a later document replaces the earlier one as a whole, nothing is
        // merged.
        Statement(db,
                  "INSERT INTO progress (account_id, document, updated_at) VALUES (?, ?, ?) "
                  "ON CONFLICT (account_id) DO UPDATE SET document = excluded.document, "
                  "updated_at = excluded.updated_at")
            .Bind(1, account)
            .Bind(2, document)
            .Bind(3, now)
            .Run();
    });
}

std::optional<std::string> SqliteStorage::LoadProgress(std::int64_t account) {
    Lease db(*this);
    Statement find(db, "SELECT document FROM progress WHERE account_id = ?");
    find.Bind(1, account);
    // No row gives nullopt, which the caller can tell from a stored but empty document.
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

void SqliteStorage::RecordBestTimes(std::int64_t account, const std::vector<LevelTime>& times,
                                    std::int64_t maxLevel, Seconds now) {
    return Write([&](sqlite3* db) {
        Transaction transaction(db);
        // The WHERE of the upsert keeps the faster time. With 12.5 stored, 13.0 or another 12.5
        // changes nothing, updated_at included, while 11.9 replaces both columns.
        Statement best(db,
                       "INSERT INTO level_times (account_id, level, best_time, updated_at) "
                       "VALUES (?, ?, ?, ?) ON CONFLICT (account_id, level) DO UPDATE SET "
                       "best_time = excluded.best_time, updated_at = excluded.updated_at "
                       "WHERE excluded.best_time < level_times.best_time");
        for (const LevelTime& time : times) {
            best.Bind(1, account).Bind(2, time.level).Bind(3, time.time).Bind(4, now).Run();
            best.Reset();
        }
        // Unlike the times, the level is set as given, without comparing it with the stored one.
        Statement(db, "UPDATE accounts SET max_level = ? WHERE id = ?")
            .Bind(1, maxLevel)
            .Bind(2, account)
            .Run();
        transaction.Commit();
    });
}

void SqliteStorage::SetLanguage(std::int64_t account, std::string_view language) {
    return Write([&](sqlite3* db) {
        Statement(db, "UPDATE accounts SET language = ? WHERE id = ?")
            .Bind(1, language)
            .Bind(2, account)
            .Run();
    });
}

void SqliteStorage::AddScore(std::int64_t account, std::int64_t score, std::int64_t levelScore,
                             Seconds now, const std::vector<std::string>& boards) {
    return Write([&](sqlite3* db) {
        Transaction transaction(db);
        // The list of scores keeps every submission, whether or not it is a best one. Its row id
        // grows with each, so it serves below as the order in which scores were reached.
        Statement keep(db,
                       "INSERT INTO scores (account_id, score, level_score, submitted_at) "
                       "VALUES (?, ?, ?, ?) RETURNING id");
        keep.Bind(1, account).Bind(2, score).Bind(3, levelScore).Bind(4, now);
        keep.Step();
        const std::int64_t reached = keep.Integer(0);
        keep.Run();
        // Replaces an entry for a strictly higher score. An equal one keeps the old `reached`, so
        // repeating a score does not cost the account its place among ties.
        Statement best(db,
                       "INSERT INTO board_entries (board, account_id, score, reached) "
                       "VALUES (?, ?, ?, ?) ON CONFLICT (board, account_id) DO UPDATE SET "
                       "score = excluded.score, reached = excluded.reached "
                       "WHERE excluded.score > board_entries.score");
        for (const std::string& board : boards) {
            best.Bind(1, board).Bind(2, account).Bind(3, score).Bind(4, reached).Run();
            best.Reset();
        }
        transaction.Commit();
    });
}

namespace {
// Ties go to the lower `reached`: two accounts at 500 with score rows 7 and 9 are listed in that
// order. TopOfBoard and ExplainTopOfBoard share the text, so the plan shown is that of the real
// query.
constexpr const char* kTopOfBoard =
    "SELECT a.public_id, a.display_name, b.score FROM board_entries b "
    "JOIN accounts a ON a.id = b.account_id WHERE b.board = ? "
    "ORDER BY b.score DESC, b.reached LIMIT ?";
}  // namespace

std::vector<BoardEntry> SqliteStorage::TopOfBoard(std::string_view board, std::size_t count) {
    Lease db(*this);
    Statement top(db, kTopOfBoard);
    top.Bind(1, board).Bind(2, static_cast<std::int64_t>(count));
    std::vector<BoardEntry> entries;
    while (top.Step()) entries.push_back({top.Text(0), top.Text(1), top.Integer(2)});
    return entries;
}

// Returns SQLite's plan for the query without running it. The readable text is in column 3, and
// the limit of 100 is there to fill the parameter.
std::vector<std::string> SqliteStorage::ExplainTopOfBoard(std::string_view board) {
    Lease db(*this);
    Statement plan(db, std::string("EXPLAIN QUERY PLAN ") + kTopOfBoard);
    plan.Bind(1, board).Bind(2, std::int64_t{100});
    std::vector<std::string> lines;
    while (plan.Step()) lines.push_back(plan.Text(3));
    return lines;
}

std::string SqliteStorage::RegisterPush(std::int64_t account, std::string_view deviceOs,
                                        std::string_view pushId, std::string_view newId,
                                        Seconds now) {
    return Write([&](sqlite3* db) -> std::string {
        Transaction transaction(db);
        // Registering the same device again changes nothing, so the select below finds the first
        // id and newId is dropped.
        Statement(db,
                  "INSERT INTO push_registrations (id, account_id, device_os, push_id, created_at) "
                  "VALUES (?, ?, ?, ?, ?) ON CONFLICT (account_id, device_os, push_id) DO NOTHING")
            .Bind(1, newId)
            .Bind(2, account)
            .Bind(3, deviceOs)
            .Bind(4, pushId)
            .Bind(5, now)
            .Run();
        Statement find(db,
                       "SELECT id FROM push_registrations WHERE account_id = ? AND device_os = ? "
                       "AND push_id = ?");
        find.Bind(1, account).Bind(2, deviceOs).Bind(3, pushId);
        find.Step();
        std::string id = find.Text(0);
        find.Run();
        transaction.Commit();
        return id;
    });
}

void SqliteStorage::RemovePushRegistration(std::int64_t account, std::string_view registrationId) {
    return Write([&](sqlite3* db) {
        // The account is part of the condition, so an account cannot remove another's registration
        // by its id.
        Statement(db, "DELETE FROM push_registrations WHERE account_id = ? AND id = ?")
            .Bind(1, account)
            .Bind(2, registrationId)
            .Run();
    });
}

void SqliteStorage::GrantAward(std::int64_t account, std::string_view award, Seconds now) {
    return Write([&](sqlite3* db) {
        Statement(db, "INSERT INTO awards (account_id, award, granted_at) VALUES (?, ?, ?)")
            .Bind(1, account)
            .Bind(2, award)
            .Bind(3, now)
            .Run();
    });
}

std::optional<std::string> SqliteStorage::TakeAward(std::int64_t account, Seconds now) {
    return Write([&](sqlite3* db) -> std::optional<std::string> {
        // Choosing the oldest waiting award and marking it is a single statement, so the same
        // award is not handed out twice. The row stays, and Summary counts it as handed out.
        Statement take(db,
                       "UPDATE awards SET handed_out_at = ? WHERE id = (SELECT id FROM awards "
                       "WHERE account_id = ? AND handed_out_at IS NULL ORDER BY id LIMIT 1) "
                       "RETURNING award");
        take.Bind(1, now).Bind(2, account);
        if (!take.Step()) return std::nullopt;
        std::string award = take.Text(0);
        take.Run();
        return award;
    });
}

AccountSummary SqliteStorage::Summary(std::int64_t account) {
    Lease db(*this);
    AccountSummary summary;
    // This statement stays on its row until the function ends, which keeps one read transaction
    // open. The queries below therefore all see the same state; finishing it early would let later
    // ones see newer writes.
    Statement info(db,
                   "SELECT public_id, kind, created_at, language, max_level FROM accounts "
                   "WHERE id = ?");
    info.Bind(1, account);
    // An unknown account is an error here, not an empty summary.
    if (!info.Step()) throw StorageError("no account " + std::to_string(account));
    summary.userId = info.Text(0);
    summary.kind = info.Text(1);
    summary.createdAt = info.Integer(2);
    if (!info.IsNull(3)) summary.language = info.Text(3);
    if (!info.IsNull(4)) summary.maxLevel = info.Integer(4);

    Statement times(db,
                    "SELECT level, best_time FROM level_times WHERE account_id = ? ORDER BY level");
    times.Bind(1, account);
    while (times.Step()) summary.bestTimes.push_back({times.Integer(0), times.Real(1)});

    Statement scores(db,
                     "SELECT score, level_score, submitted_at FROM scores WHERE account_id = ? "
                     "ORDER BY id");
    scores.Bind(1, account);
    while (scores.Step()) {
        summary.scores.push_back({scores.Integer(0), scores.Integer(1), scores.Integer(2)});
    }

    // Counts both kinds in one pass: three awards with one handed out give 2 and 1, and no awards
    // give 0 and 0.
    Statement awards(db,
                     "SELECT count(*) FILTER (WHERE handed_out_at IS NULL), "
                     "count(*) FILTER (WHERE handed_out_at IS NOT NULL) FROM awards "
                     "WHERE account_id = ?");
    awards.Bind(1, account);
    awards.Step();
    summary.pendingAwards = awards.Integer(0);
    summary.handedOutAwards = awards.Integer(1);

    // length() counts characters in a text and bytes in a blob. An "é" would count as 1 without
    // the cast and as 2 with it.
    Statement progress(db,
                       "SELECT length(CAST(document AS BLOB)) FROM progress WHERE account_id = ?");
    progress.Bind(1, account);
    if (progress.Step()) summary.progressBytes = static_cast<std::size_t>(progress.Integer(0));

    // Compares with the database's clock, since this method is given no `now`.
    Statement tokens(db,
                     "SELECT count(*) FROM tokens WHERE account_id = ? AND purpose = 'access' "
                     "AND expires_at > unixepoch()");
    tokens.Bind(1, account);
    tokens.Step();
    summary.activeTokens = tokens.Integer(0);

    Statement pushes(db, "SELECT count(*) FROM push_registrations WHERE account_id = ?");
    pushes.Bind(1, account);
    pushes.Step();
    summary.pushRegistrations = pushes.Integer(0);

    // The LEFT JOIN keeps the row of an account without credentials; its email is then NULL and
    // the field is left as it was.
    Statement social(
        db,
        "SELECT a.display_name, c.email, "
        "(SELECT count(*) FROM friends WHERE account_id = a.id), "
        "(SELECT count(*) FROM social_requests WHERE recipient_id = a.id), "
        "EXISTS (SELECT 1 FROM pictures WHERE account_id = a.id) "
        "FROM accounts a LEFT JOIN credentials c ON c.account_id = a.id WHERE a.id = ?");
    social.Bind(1, account);
    social.Step();
    summary.displayName = social.Text(0);
    if (!social.IsNull(1)) summary.email = social.Text(1);
    summary.friends = social.Integer(2);
    summary.inbox = social.Integer(3);
    summary.picture = social.Integer(4) != 0;
    return summary;
}

// Reports the lock time but does not act on it; refusing a locked account is up to the caller. The
// values fill Credentials by position, so the columns and its fields must stay in the same order.
std::optional<Credentials> SqliteStorage::FindCredentials(std::string_view emailKey) {
    Lease db(*this);
    Statement find(db,
                   "SELECT a.id, a.public_id, c.email, a.display_name, c.password_hash, "
                   "c.locked_until, EXISTS (SELECT 1 FROM pictures p WHERE p.account_id = a.id) "
                   "FROM credentials c JOIN accounts a ON a.id = c.account_id "
                   "WHERE c.email_key = ?");
    find.Bind(1, emailKey);
    if (!find.Step()) return std::nullopt;
    return Credentials{{find.Integer(0), find.Text(1)},
                       find.Text(2),
                       find.Text(3),
                       find.Text(4),
                       find.Integer(5),
                       find.Integer(6) != 0};
}

NameClash SqliteStorage::CreateNamedAccount(std::string_view userId, const NamedDetails& details,
                                            const TokenHash& token, Seconds now, Seconds expiresAt,
                                            Account& made) {
    return Write([&](sqlite3* db) -> NameClash {
        Transaction transaction(db);
        // There is no account to leave out yet, hence -1. Test and inserts run in one job, so of
        // two sign-ups for the same name the later one sees the earlier one's row. Returning here
        // lets the transaction roll back.
        if (const NameClash clash = FindClash(db, details, -1); clash != NameClash::None)
            return clash;
        const std::int64_t id = InsertDeviceAccount(db, userId, now);
        InsertCredentials(db, id, details, now);
        InsertToken(db, token, id, "access", now, expiresAt);
        transaction.Commit();
        // Filled in on success alone, so the caller may use it when the answer is NameClash::None.
        made = {id, std::string(userId)};
        return NameClash::None;
    });
}

NameClash SqliteStorage::NameAccount(std::int64_t account, const NamedDetails& details,
                                     Seconds now) {
    return Write([&](sqlite3* db) -> NameClash {
        Transaction transaction(db);
        Statement named(db, "SELECT 1 FROM credentials WHERE account_id = ?");
        named.Bind(1, account);
        // Tested before the clashes, so an account that has a name gets this answer whatever new
        // details it sends.
        if (named.Step()) return NameClash::AlreadyNamed;
        if (const NameClash clash = FindClash(db, details, account); clash != NameClash::None)
            return clash;
        InsertCredentials(db, account, details, now);
        transaction.Commit();
        return NameClash::None;
    });
}

void SqliteStorage::AddAccessToken(std::int64_t account, const TokenHash& token, Seconds now,
                                   Seconds expiresAt) {
    // Adds to the account's tokens; those it already has stay valid.
    return Write([&](sqlite3* db) { InsertToken(db, token, account, "access", now, expiresAt); });
}

bool SqliteStorage::RecordFailedSignIn(std::int64_t account, Seconds now, const LockRule& rule) {
    return Write([&](sqlite3* db) -> bool {
        Transaction transaction(db);
        // Stored before counting, so the attempt at hand is included: with a limit of 5, the fifth
        // failure is the one that locks.
        Statement(db, "INSERT INTO sign_in_failures (account_id, failed_at) VALUES (?, ?)")
            .Bind(1, account)
            .Bind(2, now)
            .Run();
        Statement count(
            db, "SELECT count(*) FROM sign_in_failures WHERE account_id = ? AND failed_at > ?");
        // Counts failures after the start of the window: with now at 10000 and a window of 900,
        // one at 9101 counts and one at 9100 does not.
        count.Bind(1, account).Bind(2, now - rule.window);
        count.Step();
        const bool locks = count.Integer(0) >= rule.failures;
        count.Run();
        if (locks) {
            Statement(db, "UPDATE credentials SET locked_until = ? WHERE account_id = ?")
                .Bind(1, now + rule.lockTime)
                .Bind(2, account)
                .Run();
            // The count starts from zero after a lock, so a single further failure does not lock
            // the account again.
            Statement(db, "DELETE FROM sign_in_failures WHERE account_id = ?")
                .Bind(1, account)
                .Run();
        } else {
            // Failures older than the window count no more.
            Statement(db, "DELETE FROM sign_in_failures WHERE account_id = ? AND failed_at <= ?")
                .Bind(1, account)
                .Bind(2, now - rule.window)
                .Run();
        }
        transaction.Commit();
        return locks;
    });
}

// Removes the failures but leaves locked_until as it is.
void SqliteStorage::ClearFailedSignIns(std::int64_t account) {
    return Write([&](sqlite3* db) {
        Statement(db, "DELETE FROM sign_in_failures WHERE account_id = ?").Bind(1, account).Run();
    });
}

bool SqliteStorage::CreateResetToken(std::int64_t account, const TokenHash& token, Seconds now,
                                     Seconds expiresAt, const Mail& mail, int maxLive) {
    return Write([&](sqlite3* db) -> bool {
        Transaction transaction(db);
        Statement live(db,
                       "SELECT count(*) FROM tokens WHERE account_id = ? AND purpose = 'reset' "
                       "AND expires_at > ?");
        live.Bind(1, account).Bind(2, now);
        live.Step();
        // With maxLive at 3 and three unexpired links, nothing is stored and no mail is queued.
        // Expired links do not count towards the limit.
        if (live.Integer(0) >= maxLive) return false;
        live.Run();
        InsertToken(db, token, account, "reset", now, expiresAt);
        // Queued in the same transaction as the token, so there is no mail with a link that does
        // not work and no token whose mail was lost.
        InsertMail(db, mail);
        transaction.Commit();
        return true;
    });
}

// Looks without spending the token. It may expire or be used before UseResetToken runs, which
// tests it again.
bool SqliteStorage::ResetTokenValid(const TokenHash& token, Seconds now) {
    Lease db(*this);
    Statement find(db,
                   "SELECT 1 FROM tokens WHERE hash = ? AND purpose = 'reset' AND expires_at > ?");
    find.Bind(1, token).Bind(2, now);
    return find.Step();
}

std::optional<Account> SqliteStorage::UseResetToken(const TokenHash& token, Seconds now,
                                                    std::string_view passwordHash) {
    return Write([&](sqlite3* db) -> std::optional<Account> {
        Transaction transaction(db);
        // Deleting the token is both the test and the use: a second attempt with it finds no row.
        // If a later step fails, the delete is undone and the link still works.
        Statement spend(
            db,
            "DELETE FROM tokens WHERE hash = ? AND purpose = 'reset' AND expires_at > ? "
            "RETURNING account_id");
        spend.Bind(1, token).Bind(2, now);
        if (!spend.Step()) return std::nullopt;
        const std::int64_t id = spend.Integer(0);
        spend.Run();
        // Lifts a lock as well, so the owner can sign in at once with the new password.
        Statement(db,
                  "UPDATE credentials SET password_hash = ?, locked_until = 0 WHERE account_id = ?")
            .Bind(1, passwordHash)
            .Bind(2, id)
            .Run();
        Statement(db, "DELETE FROM sign_in_failures WHERE account_id = ?").Bind(1, id).Run();
        // Whoever knew the old password is signed out everywhere, as are the other reset links.
        Statement(db, "DELETE FROM tokens WHERE account_id = ?").Bind(1, id).Run();
        // Read last, for the answer; the delete above returned the row id alone.
        Statement find(db, "SELECT public_id FROM accounts WHERE id = ?");
        find.Bind(1, id);
        find.Step();
        Account account{id, find.Text(0)};
        find.Run();
        transaction.Commit();
        return account;
    });
}

std::string SqliteStorage::InvitationCode(std::int64_t account, std::string_view newCode,
                                          Seconds now) {
    return Write([&](sqlite3* db) -> std::string {
        Transaction transaction(db);
        // An account keeps its first code: the insert does nothing when it has one, and the select
        // reads back whichever is stored.
        Statement(db,
                  "INSERT INTO invitations (account_id, code, created_at) VALUES (?, ?, ?) "
                  "ON CONFLICT (account_id) DO NOTHING")
            .Bind(1, account)
            .Bind(2, newCode)
            .Bind(3, now)
            .Run();
        Statement find(db, "SELECT code FROM invitations WHERE account_id = ?");
        find.Bind(1, account);
        find.Step();
        std::string code = find.Text(0);
        find.Run();
        transaction.Commit();
        return code;
    });
}

// Matches the code exactly as stored, so the caller has to bring it to capitals first. Looking it
// up does not use it up.
std::optional<Account> SqliteStorage::AccountOfInvitation(std::string_view code) {
    Lease db(*this);
    Statement find(db,
                   "SELECT a.id, a.public_id FROM invitations i JOIN accounts a "
                   "ON a.id = i.account_id WHERE i.code = ?");
    find.Bind(1, code);
    if (!find.Step()) return std::nullopt;
    return Account{find.Integer(0), find.Text(1)};
}

void SqliteStorage::MakeFriends(std::int64_t account, std::int64_t other, Seconds now) {
    return Write([&](sqlite3* db) {
        Transaction transaction(db);
        // A friendship is two rows, one in each direction, so either side's list is found by its
        // own account_id. Making it again keeps the old date.
        Statement both(db,
                       "INSERT INTO friends (account_id, friend_id, since) VALUES (?, ?, ?) "
                       "ON CONFLICT (account_id, friend_id) DO NOTHING");
        both.Bind(1, account).Bind(2, other).Bind(3, now).Run();
        both.Reset();
        both.Bind(1, other).Bind(2, account).Bind(3, now).Run();
        transaction.Commit();
    });
}

bool SqliteStorage::RemoveFriend(std::int64_t account, std::string_view friendUserId) {
    return Write([&](sqlite3* db) -> bool {
        Transaction transaction(db);
        Statement find(db, "SELECT id FROM accounts WHERE public_id = ?");
        find.Bind(1, friendUserId);
        // An unknown user id gives the same answer as somebody who is not a friend.
        if (!find.Step()) return false;
        const std::int64_t other = find.Integer(0);
        find.Run();
        // Both directions go, so the friendship ends for the other account too.
        Statement remove(db,
                         "DELETE FROM friends WHERE (account_id = ? AND friend_id = ?) "
                         "OR (account_id = ? AND friend_id = ?)");
        remove.Bind(1, account).Bind(2, other).Bind(3, other).Bind(4, account).Run();
        // Holds the row count of the latest change on this connection, so it is read before any
        // other write.
        const bool removed = sqlite3_changes(db) > 0;
        transaction.Commit();
        return removed;
    });
}

std::vector<Friend> SqliteStorage::Friends(std::int64_t account) {
    Lease db(*this);
    // Oldest friendship first; the row id settles those of the same second, so the order is
    // stable.
    Statement list(db,
                   "SELECT a.id, a.public_id, a.display_name FROM friends f JOIN accounts a "
                   "ON a.id = f.friend_id WHERE f.account_id = ? ORDER BY f.since, a.id");
    list.Bind(1, account);
    std::vector<Friend> friends;
    while (list.Step()) friends.push_back({list.Integer(0), list.Text(1), list.Text(2)});
    return friends;
}

std::vector<FriendTime> SqliteStorage::FriendsTimes(std::int64_t account, std::int64_t level) {
    Lease db(*this);
    // The join drops friends without a time for this level, and the account's own time is not in
    // the list. The level's placeholder comes first in the text, so it is bound as 1.
    Statement list(db,
                   "SELECT a.public_id, a.display_name, t.best_time FROM friends f "
                   "JOIN accounts a ON a.id = f.friend_id "
                   "JOIN level_times t ON t.account_id = f.friend_id AND t.level = ? "
                   "WHERE f.account_id = ? ORDER BY t.best_time, a.id");
    list.Bind(1, level).Bind(2, account);
    std::vector<FriendTime> times;
    while (list.Step()) times.push_back({list.Text(0), list.Text(1), list.Real(2)});
    return times;
}

// recipients and ids belong together by index, so ids must be at least as long. The ids returned
// are those that were stored.
std::vector<std::string> SqliteStorage::SendRequests(std::int64_t sender,
                                                     const std::vector<std::int64_t>& recipients,
                                                     const std::vector<std::string>& ids,
                                                     std::string_view type, Seconds now,
                                                     std::size_t inboxLimit) {
    return Write([&](sqlite3* db) -> std::vector<std::string> {
        Transaction transaction(db);
        // Inserts one row or none, depending on the inbox: with a limit of 200, a recipient with
        // 199 requests gets this one and a recipient with 200 does not. Test and insert are one
        // statement, so the limit holds.
        Statement send(
            db,
            "INSERT INTO social_requests (public_id, sender_id, recipient_id, type, "
            "created_at) SELECT ?, ?, ?, ?, ? WHERE (SELECT count(*) FROM social_requests "
            "WHERE recipient_id = ?) < ?");
        std::vector<std::string> sent;
        for (std::size_t i = 0; i < recipients.size(); ++i) {
            send.Bind(1, ids[i])
                .Bind(2, sender)
                .Bind(3, recipients[i])
                .Bind(4, type)
                .Bind(5, now)
                .Bind(6, recipients[i])
                .Bind(7, static_cast<std::int64_t>(inboxLimit))
                .Run();
            if (sqlite3_changes(db) > 0) sent.push_back(ids[i]);
            send.Reset();
        }
        transaction.Commit();
        return sent;
    });
}

// Oldest first. Reading removes nothing; requests stay until TakeRequests deletes them.
std::vector<SocialRequest> SqliteStorage::Inbox(std::int64_t account, std::size_t limit) {
    Lease db(*this);
    Statement list(db,
                   "SELECT r.public_id, a.public_id, a.display_name, r.type FROM social_requests r "
                   "JOIN accounts a ON a.id = r.sender_id WHERE r.recipient_id = ? "
                   "ORDER BY r.id LIMIT ?");
    list.Bind(1, account).Bind(2, static_cast<std::int64_t>(limit));
    std::vector<SocialRequest> inbox;
    while (list.Step()) inbox.push_back({list.Text(0), list.Text(1), list.Text(2), list.Text(3)});
    return inbox;
}

std::size_t SqliteStorage::TakeRequests(std::int64_t account, const std::vector<std::string>& ids) {
    return Write([&](sqlite3* db) -> std::size_t {
        Transaction transaction(db);
        // The recipient is part of the condition, so an account can take requests from its own
        // inbox alone.
        Statement take(db, "DELETE FROM social_requests WHERE recipient_id = ? AND public_id = ?");
        std::size_t taken = 0;
        for (const std::string& id : ids) {
            take.Bind(1, account).Bind(2, id).Run();
            // An unknown id, or one named twice, adds 0 the second time, so the sum is the number
            // of requests that were really there.
            taken += static_cast<std::size_t>(sqlite3_changes(db));
            take.Reset();
        }
        transaction.Commit();
        return taken;
    });
}

// One picture per account, replaced by a later one.
void SqliteStorage::SavePicture(std::int64_t account, std::string_view png, Seconds now) {
    return Write([&](sqlite3* db) {
        Statement(db,
                  "INSERT INTO pictures (account_id, png, updated_at) VALUES (?, ?, ?) "
                  "ON CONFLICT (account_id) DO UPDATE SET png = excluded.png, "
                  "updated_at = excluded.updated_at")
            .Bind(1, account)
            .BindBlob(2, png)
            .Bind(3, now)
            .Run();
    });
}

std::optional<std::string> SqliteStorage::Picture(std::string_view userId) {
    Lease db(*this);
    Statement find(db,
                   "SELECT p.png FROM pictures p JOIN accounts a ON a.id = p.account_id "
                   "WHERE a.public_id = ?");
    find.Bind(1, userId);
    if (!find.Step()) return std::nullopt;
    // Text copies by size, so the zero bytes inside a PNG come through whole.
    return find.Text(0);
}

void SqliteStorage::StoreContact(const ContactMessage& message, Seconds now, const Mail& copy) {
    return Write([&](sqlite3* db) {
        Transaction transaction(db);
        Statement(db,
                  "INSERT INTO contact_messages (game, name, email, message, created_at) "
                  "VALUES (?, ?, ?, ?, ?)")
            .Bind(1, message.game)
            .Bind(2, message.name)
            .Bind(3, message.email)
            .Bind(4, message.message)
            .Bind(5, now)
            .Run();
        // The message and the mail that carries its copy are stored together or not at all.
        InsertMail(db, copy);
        transaction.Commit();
    });
}

std::vector<ContactMessage> SqliteStorage::ContactMessages() {
    Lease db(*this);
    Statement all(db, "SELECT game, name, email, message FROM contact_messages ORDER BY id");
    std::vector<ContactMessage> messages;
    while (all.Step()) messages.push_back({all.Text(0), all.Text(1), all.Text(2), all.Text(3)});
    return messages;
}

void SqliteStorage::SetVersion(const AppVersion& version, Seconds now) {
    return Write([&](sqlite3* db) {
        // The fixed id of 1 keeps the table to a single row, which later calls overwrite.
        Statement(db,
                  "INSERT INTO app_version (id, version_code, version_name, updated_at) "
                  "VALUES (1, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET version_code = "
                  "excluded.version_code, version_name = excluded.version_name, "
                  "updated_at = excluded.updated_at")
            .Bind(1, version.code)
            .Bind(2, version.name)
            .Bind(3, now)
            .Run();
    });
}

std::optional<AppVersion> SqliteStorage::Version() {
    Lease db(*this);
    Statement find(db, "SELECT version_code, version_name FROM app_version WHERE id = 1");
    // Nothing is returned until SetVersion has been called once.
    if (!find.Step()) return std::nullopt;
    return AppVersion{find.Integer(0), find.Text(1)};
}

void SqliteStorage::QueueMail(const Mail& mail) {
    return Write([&](sqlite3* db) { InsertMail(db, mail); });
}

// Lists the whole outbox, sent mails included, without claiming any.
std::vector<Mail> SqliteStorage::Mails() {
    Lease db(*this);
    Statement all(db, std::string("SELECT ") + kMailColumns + " FROM outbox ORDER BY id");
    std::vector<Mail> mails;
    while (all.Step()) mails.push_back(ReadMail(all));
    return mails;
}

std::vector<Mail> SqliteStorage::ClaimUnsentMails(std::size_t limit, Seconds now,
                                                  Seconds claimFor) {
    return Write([&](sqlite3* db) -> std::vector<Mail> {
        Transaction transaction(db);
        // Choosing and claiming are one statement, so two senders do not get the same mail. With
        // now at 1000 and claimFor at 60, the mail is held until 1060 and can then be claimed
        // again if still unsent. The attempt is counted here, so it counts even if the sender dies
        // before reporting back.
        Statement claim(db,
                        std::string("UPDATE outbox SET claimed_until = ?, attempts = attempts + 1 "
                                    "WHERE id IN (SELECT id FROM outbox WHERE sent_at IS NULL "
                                    "AND claimed_until <= ? ORDER BY id LIMIT ?) RETURNING ") +
                            kMailColumns);
        claim.Bind(1, now + claimFor).Bind(2, now).Bind(3, static_cast<std::int64_t>(limit));
        std::vector<Mail> mails;
        while (claim.Step()) mails.push_back(ReadMail(claim));
        transaction.Commit();
        // RETURNING gives the rows in no promised order, so the order of queueing is restored
        // here.
        std::sort(mails.begin(), mails.end(),
                  [](const Mail& a, const Mail& b) { return a.id < b.id; });
        return mails;
    });
}

// Setting sent_at is what takes the mail out of later claims; the error of an earlier attempt is
// cleared.
void SqliteStorage::MarkMailSent(std::int64_t mail, Seconds now) {
    return Write([&](sqlite3* db) {
        Statement(db, "UPDATE outbox SET sent_at = ?, last_error = '' WHERE id = ?")
            .Bind(1, now)
            .Bind(2, mail)
            .Run();
    });
}

// Records the error and leaves the claim in place, so the mail is tried again once the claim has
// run out.
void SqliteStorage::MarkMailFailed(std::int64_t mail, std::string_view error) {
    return Write([&](sqlite3* db) {
        Statement(db, "UPDATE outbox SET last_error = ? WHERE id = ?")
            .Bind(1, error)
            .Bind(2, mail)
            .Run();
    });
}

}  // namespace TangramServer
