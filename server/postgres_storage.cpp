/*
 * Keeps accounts, tokens, scores, friends, mail and the rest of the server's data in PostgreSQL
 * through libpqxx. The storage methods hand a lambda to Connections::Run, which gives it a
 * transaction and commits once it returns, so the statements of one method take effect together or
 * not at all. The constructor brings the schema up to date in the same way before anything else
 * runs. Several methods settle races between requests in SQL, with row locks, ON CONFLICT clauses
 * or DELETE with RETURNING, so that this also works between server processes.
 */
#include "server/postgres_storage.h"

#include <sodium.h>

#include <algorithm>
#include <mutex>
#include <pqxx/pqxx>
#include <utility>
#include <vector>

#include "server/migrations.h"

namespace TangramServer {
namespace {

// Token hashes travel as hexadecimal text and are decoded by the database.
std::string Hex(const TokenHash& hash) {
    // sodium_bin2hex also writes a closing zero byte, hence the extra place that pop_back drops:
    // 32 bytes would need 65 characters and leave 64.
    std::string hex(hash.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
    hex.pop_back();
    return hex;
}

// Which of the two names is taken by another account, checked inside the caller's transaction.
NameClash FindClash(pqxx::transaction_base& work, const NamedDetails& details,
                    std::int64_t except) {
    // The email is tested first, so when both names are taken the answer is Email. A caller that
    // has no account yet passes -1 as `except`, which no row is expected to carry. This check
    // gives the usual answer early; a row committed just after it is caught by the unique
    // constraints.
    if (!work.exec_params("SELECT 1 FROM credentials WHERE email_key = $1 AND account_id <> $2",
                          details.emailKey, except)
             .empty()) {
        return NameClash::Email;
    }
    if (!work.exec_params("SELECT 1 FROM credentials WHERE display_key = $1 AND account_id <> $2",
                          details.displayKey, except)
             .empty()) {
        return NameClash::DisplayName;
    }
    return NameClash::None;
}

// A new account of the device kind; its row id.
std::int64_t InsertDeviceAccount(pqxx::transaction_base& work, std::string_view userId,
                                 Seconds now) {
    // exec_params1 insists on exactly one row, which this INSERT with RETURNING gives. The
    // parameter is a transaction_base so that the helper runs in a plain transaction as well as in
    // the subtransaction of CreateNamedAccount. display_name is not set here and comes from the
    // column's default.
    return work
        .exec_params1(
            "INSERT INTO accounts (public_id, kind, created_at) VALUES ($1, 'device', $2) "
            "RETURNING id",
            std::string(userId), now)[0]
        .as<std::int64_t>();
}

// `purpose` is "access" or "reset".
void InsertToken(pqxx::transaction_base& work, const TokenHash& token, std::int64_t account,
                 std::string_view purpose, Seconds now, Seconds expiresAt) {
    // The purpose keeps the two kinds of token apart in one table: AccountForToken,
    // ResetTokenValid and UseResetToken all name it, so a reset token does not pass as an access
    // token or the other way round.
    work.exec_params0(
        "INSERT INTO tokens (hash, account_id, purpose, created_at, expires_at) "
        "VALUES (decode($1, 'hex'), $2, $3, $4, $5)",
        Hex(token), account, std::string(purpose), now, expiresAt);
}

// Gives an existing accounts row its credentials and turns its kind into 'named'. A taken name
// makes the INSERT throw pqxx::unique_violation, so callers run this in a subtransaction.
// locked_until is not set here, and FindCredentials reads it without a null test, so the column's
// default must be a number.
void InsertCredentials(pqxx::transaction_base& work, std::int64_t account,
                       const NamedDetails& details, Seconds now) {
    work.exec_params0(
        "INSERT INTO credentials (account_id, email, email_key, display_key, password_hash, "
        "created_at) VALUES ($1, $2, $3, $4, $5, $6)",
        account, details.email, details.emailKey, details.displayKey, details.passwordHash, now);
    work.exec_params0("UPDATE accounts SET kind = 'named', display_name = $1 WHERE id = $2",
                      details.displayName, account);
}

// Only the content is written: the id, sentAt, attempts and lastError of `mail` are ignored, and
// those columns start from their defaults. Working in the caller's transaction lets a mail be
// queued together with the change it belongs to.
void InsertMail(pqxx::work& work, const Mail& mail) {
    work.exec_params0(
        "INSERT INTO outbox (recipient, subject, sealed_body, created_at) VALUES ($1, $2, $3, $4)",
        mail.recipient, mail.subject, mail.sealedBody, mail.createdAt);
}

// ReadMail reads these by position, so a change of the order here must be made there too.
constexpr const char* kMailColumns =
    "id, recipient, subject, sealed_body, created_at, sent_at, attempts, last_error";

Mail ReadMail(const pqxx::row& row) {
    Mail mail;
    mail.id = row[0].as<std::int64_t>();
    mail.recipient = row[1].as<std::string>();
    mail.subject = row[2].as<std::string>();
    mail.sealedBody = row[3].as<std::string>();
    mail.createdAt = row[4].as<Seconds>();
    // NULL means not sent yet and leaves sentAt as Mail initialises it. The other columns have no
    // such test and must not be NULL, since converting NULL to a string or a number throws.
    if (!row[5].is_null()) mail.sentAt = row[5].as<Seconds>();
    mail.attempts = row[6].as<std::int64_t>();
    mail.lastError = row[7].as<std::string>();
    return mail;
}

// A unique constraint broken by a request that raced another to the same name.
NameClash ClashOf(const pqxx::unique_violation& error) {
    // PostgreSQL's message names the violated constraint, so the column is found by searching the
    // text. That ties this function to the schema: renaming display_key there needs a change here.
    const std::string text = error.what();
    if (text.find("display_key") != std::string::npos) return NameClash::DisplayName;
    return NameClash::Email;
}

int ApplyMigrations(pqxx::work& work) {
    // Servers starting together on one database take turns.
    work.exec("SELECT pg_advisory_xact_lock(8787)");
    // This and the version query must come after the lock: a server that had to wait then sees the
    // steps the other one committed and does not run them again.
    work.exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations ("
        " version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)");
    int version =
        work.exec1("SELECT coalesce(max(version), 0) FROM schema_migrations")[0].as<int>();
    const auto& migrations = PostgresMigrations();
    if (version > static_cast<int>(migrations.size())) {
        // Thrown before any step has run, so a database from a newer server is left as it was.
        throw StorageError("the database has schema version " + std::to_string(version) +
                           ", newer than this server knows (" + std::to_string(migrations.size()) +
                           ")");
    }
    // Step N sits at index N-1, so the current version is also the index of the next step: from
    // version 3 with 5 steps, indexes 3 and 4 run and are recorded as 4 and 5. All of them share
    // one transaction, so a failing step leaves the database at version 3. For the same reason a
    // step cannot contain a statement that PostgreSQL refuses inside a transaction, such as CREATE
    // INDEX CONCURRENTLY.
    for (auto next = static_cast<std::size_t>(version); next < migrations.size(); ++next) {
        work.exec(migrations[next]);
        work.exec_params(
            "INSERT INTO schema_migrations (version, applied_at) "
            "VALUES ($1, extract(epoch FROM now())::bigint)",
            static_cast<int>(next + 1));
        version = static_cast<int>(next + 1);
    }
    return version;
}

}  // namespace

// A pool of open connections shared between threads. A connection is owned either by idle_ or by
// the one Run that borrowed it, so two running transactions do not share one. The pool has no
// upper limit and grows with the number of calls running at once. A Run started inside another's
// `work` would take a second connection and be a separate transaction.
class PostgresStorage::Connections {
public:
    explicit Connections(std::string address) : address_(std::move(address)) {}

    // Runs `work` in one transaction on a borrowed connection; database faults become
    // StorageError, and a connection that broke is not kept.
    template <typename Work>
    auto Run(Work&& work) {
        // Declared outside the try block so that the handlers can reach it. The transaction lives
        // inside the block, so it is destroyed, and rolled back if not committed, before a handler
        // runs.
        std::unique_ptr<pqxx::connection> connection;
        try {
            connection = Borrow();
            pqxx::work transaction(*connection);
            // A void result cannot be held in a variable, hence two branches with the same order
            // of steps: work, commit, give the connection back.
            if constexpr (std::is_void_v<decltype(work(transaction))>) {
                work(transaction);
                transaction.commit();
                Return(std::move(connection));
            } else {
                // Held until the commit has succeeded, so a caller does not receive values from a
                // transaction that was rolled back.
                auto result = work(transaction);
                transaction.commit();
                Return(std::move(connection));
                return result;
            }
        } catch (const pqxx::broken_connection& error) {
            // This handler must stand before the one for pqxx::failure, the base class, which
            // would otherwise catch this error and treat it as a failed statement. A connection
            // that could not be opened in Borrow ends here too.
            throw StorageError(std::string("PostgreSQL connection lost: ") + error.what());
        } catch (const pqxx::failure& error) {
            // After a failed statement the transaction is already rolled back and the connection
            // can serve again. The pointer is null when Borrow itself threw, so it is tested
            // first.
            if (connection && connection->is_open()) Return(std::move(connection));
            throw StorageError(std::string("PostgreSQL: ") + error.what());
        }
    }

private:
    // Moves the connection out of the pool, so the caller owns it until Return; one that is not
    // returned is closed by its unique_ptr.
    std::unique_ptr<pqxx::connection> Borrow() {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                auto connection = std::move(idle_.back());
                idle_.pop_back();
                return connection;
            }
        }
        // Reached with the lock released: connecting can take a while, and other threads can
        // borrow and return connections meanwhile.
        return std::make_unique<pqxx::connection>(address_);
    }
    void Return(std::unique_ptr<pqxx::connection> connection) {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(connection));
    }

    std::string address_;
    // Guards idle_ alone; address_ does not change after construction and is read without it.
    std::mutex mutex_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
};

PostgresStorage::PostgresStorage(std::string address)
    : connections_(std::make_unique<Connections>(std::move(address))) {
    // Runs before the constructor ends, so no other method meets an old schema. If the database
    // cannot be reached or a step fails, construction throws and there is no object.
    schemaVersion_ = connections_->Run([](pqxx::work& work) { return ApplyMigrations(work); });
}

// Defined here, where Connections is a complete type, because std::unique_ptr cannot delete an
// incomplete one.
PostgresStorage::~PostgresStorage() = default;

Account PostgresStorage::CreateDeviceAccount(std::string_view userId, const TokenHash& token,
                                             Seconds now, Seconds expiresAt) {
    // The account and its first token are committed together, so a failure between the two leaves
    // no account without a token to reach it.
    return connections_->Run([&](pqxx::work& work) {
        const std::int64_t id = InsertDeviceAccount(work, userId, now);
        InsertToken(work, token, id, "access", now, expiresAt);
        return Account{id, std::string(userId)};
    });
}

// The comparison with expires_at is strict: a token with expiresAt 1000 works at 999 and no longer
// at 1000. Unknown, expired and reset tokens all give the same nullopt.
std::optional<Account> PostgresStorage::AccountForToken(const TokenHash& token, Seconds now) {
    return connections_->Run([&](pqxx::work& work) -> std::optional<Account> {
        const auto rows = work.exec_params(
            "SELECT a.id, a.public_id FROM tokens t JOIN accounts a ON a.id = t.account_id "
            "WHERE t.hash = decode($1, 'hex') AND t.purpose = 'access' AND t.expires_at > $2",
            Hex(token), now);
        if (rows.empty()) return std::nullopt;
        return Account{rows[0][0].as<std::int64_t>(), rows[0][1].as<std::string>()};
    });
}

// Deleting the row is enough, as AccountForToken looks it up on each call. An unknown hash deletes
// nothing and is not an error.
void PostgresStorage::RevokeToken(const TokenHash& token) {
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0("DELETE FROM tokens WHERE hash = decode($1, 'hex')", Hex(token));
    });
}

std::optional<Account> PostgresStorage::FindAccount(std::string_view userId) {
    return connections_->Run([&](pqxx::work& work) -> std::optional<Account> {
        const auto rows = work.exec_params(
            "SELECT id, public_id FROM accounts WHERE public_id = $1", std::string(userId));
        if (rows.empty()) return std::nullopt;
        return Account{rows[0][0].as<std::int64_t>(), rows[0][1].as<std::string>()};
    });
}

// There is one row per account: the first save inserts it and later ones replace the whole
// document, without merging. `excluded` is PostgreSQL's name for the row that was to be inserted.
void PostgresStorage::SaveProgress(std::int64_t account, std::string_view document, Seconds now) {
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0(
            "INSERT INTO progress (account_id, document, updated_at) VALUES ($1, $2, $3) "
            "ON CONFLICT (account_id) DO UPDATE SET document = excluded.document, "
            "updated_at = excluded.updated_at",
            account, std::string(document), now);
    });
}

// nullopt means that nothing was ever saved, which differs from a saved empty document.
std::optional<std::string> PostgresStorage::LoadProgress(std::int64_t account) {
    return connections_->Run([&](pqxx::work& work) -> std::optional<std::string> {
        const auto rows =
            work.exec_params("SELECT document FROM progress WHERE account_id = $1", account);
        if (rows.empty()) return std::nullopt;
        return rows[0][0].as<std::string>();
    });
}

void PostgresStorage::RecordBestTimes(std::int64_t account, const std::vector<LevelTime>& times,
                                      std::int64_t maxLevel, Seconds now) {
    connections_->Run([&](pqxx::work& work) {
        // The WHERE of the upsert keeps the faster time: with 12.5 stored, sending 13.0 changes
        // nothing, updated_at included. Each time is its own statement, so a level listed twice
        // ends with the lower of its two times.
        for (const LevelTime& time : times) {
            work.exec_params0(
                "INSERT INTO level_times (account_id, level, best_time, updated_at) "
                "VALUES ($1, $2, $3, $4) ON CONFLICT (account_id, level) DO UPDATE SET "
                "best_time = excluded.best_time, updated_at = excluded.updated_at "
                "WHERE excluded.best_time < level_times.best_time",
                account, time.level, time.time, now);
        }
        // Unlike the times, max_level is not compared with the stored value but becomes whatever
        // the caller passes.
        work.exec_params0("UPDATE accounts SET max_level = $1 WHERE id = $2", maxLevel, account);
    });
}

void PostgresStorage::SetLanguage(std::int64_t account, std::string_view language) {
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0("UPDATE accounts SET language = $1 WHERE id = $2", std::string(language),
                          account);
    });
}

void PostgresStorage::AddScore(std::int64_t account, std::int64_t score, std::int64_t levelScore,
                               Seconds now, const std::vector<std::string>& boards) {
    connections_->Run([&](pqxx::work& work) {
        // Every submission is kept as a row of its own, also when it changes no board. Its
        // generated id goes into the boards as `reached` and tells earlier scores from later ones,
        // even within one second.
        const auto reached = work.exec_params1(
                                     "INSERT INTO scores (account_id, score, level_score, "
                                     "submitted_at) VALUES ($1, $2, $3, $4) RETURNING id",
                                     account, score, levelScore, now)[0]
                                 .as<std::int64_t>();
        // A board has one row per account, replaced only by a strictly higher score. An equal
        // score keeps the old `reached`: with 500 stored at 7, another 500 with id 9 changes
        // nothing, so the account keeps its place among equals.
        for (const std::string& board : boards) {
            work.exec_params0(
                "INSERT INTO board_entries (board, account_id, score, reached) "
                "VALUES ($1, $2, $3, $4) ON CONFLICT (board, account_id) DO UPDATE SET "
                "score = excluded.score, reached = excluded.reached "
                "WHERE excluded.score > board_entries.score",
                board, account, score, reached);
        }
    });
}

namespace {
// Equal scores are ordered by who got there first: entries of 500 at 7, 500 at 9 and 600 at 12
// come out as 600, then the one at 7, then the one at 9. TopOfBoard and ExplainTopOfBoard share
// this text, so the plan shown belongs to the query really used.
constexpr const char* kTopOfBoard =
    "SELECT a.public_id, a.display_name, b.score FROM board_entries b "
    "JOIN accounts a ON a.id = b.account_id WHERE b.board = $1 "
    "ORDER BY b.score DESC, b.reached LIMIT $2";
}  // namespace

std::vector<BoardEntry> PostgresStorage::TopOfBoard(std::string_view board, std::size_t count) {
    return connections_->Run([&](pqxx::work& work) {
        std::vector<BoardEntry> entries;
        for (const auto& row :
             work.exec_params(kTopOfBoard, std::string(board), static_cast<std::int64_t>(count))) {
            entries.push_back(
                {row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::int64_t>()});
        }
        return entries;
    });
}

// EXPLAIN plans the query without running it and answers with one text column, a row for each line
// of the plan. A limit must be given because the plan can depend on it; here it is fixed at 100.
std::vector<std::string> PostgresStorage::ExplainTopOfBoard(std::string_view board) {
    return connections_->Run([&](pqxx::work& work) {
        std::vector<std::string> lines;
        for (const auto& row : work.exec_params(std::string("EXPLAIN ") + kTopOfBoard,
                                                std::string(board), std::int64_t{100}))
            lines.push_back(row[0].as<std::string>());
        return lines;
    });
}

std::string PostgresStorage::RegisterPush(std::int64_t account, std::string_view deviceOs,
                                          std::string_view pushId, std::string_view newId,
                                          Seconds now) {
    // Registering the same device again returns the id from the first time and drops newId. The
    // separate SELECT is needed because an INSERT that does nothing on a conflict gives no row to
    // RETURNING.
    return connections_->Run([&](pqxx::work& work) {
        work.exec_params0(
            "INSERT INTO push_registrations (id, account_id, device_os, push_id, created_at) "
            "VALUES ($1, $2, $3, $4, $5) ON CONFLICT (account_id, device_os, push_id) DO NOTHING",
            std::string(newId), account, std::string(deviceOs), std::string(pushId), now);
        return work
            .exec_params1(
                "SELECT id FROM push_registrations WHERE account_id = $1 AND device_os = $2 "
                "AND push_id = $3",
                account, std::string(deviceOs), std::string(pushId))[0]
            .as<std::string>();
    });
}

void PostgresStorage::RemovePushRegistration(std::int64_t account,
                                             std::string_view registrationId) {
    // With the account in the condition, an account can remove only its own registrations, even if
    // it knows another's id. When nothing matches, nothing happens.
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0("DELETE FROM push_registrations WHERE account_id = $1 AND id = $2",
                          account, std::string(registrationId));
    });
}

// Each call adds a row to be handed out on its own. handed_out_at is left out of the INSERT: NULL
// there marks a waiting award, which is what TakeAward looks for.
void PostgresStorage::GrantAward(std::int64_t account, std::string_view award, Seconds now) {
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0("INSERT INTO awards (account_id, award, granted_at) VALUES ($1, $2, $3)",
                          account, std::string(award), now);
    });
}

// Marks the oldest waiting award as handed out and returns it in one statement. With awards 4 and
// 6 waiting, two calls at the same moment get 4 and 6; with only 4 waiting, the second gets
// nullopt. If the transaction fails, the mark is undone and the award waits again.
std::optional<std::string> PostgresStorage::TakeAward(std::int64_t account, Seconds now) {
    return connections_->Run([&](pqxx::work& work) -> std::optional<std::string> {
        // SKIP LOCKED: a second request at the same moment takes the next award, and the outer
        // check keeps it from taking the same one once the first has committed.
        const auto rows = work.exec_params(
            "UPDATE awards SET handed_out_at = $1 WHERE handed_out_at IS NULL AND id = "
            "(SELECT id FROM awards WHERE account_id = $2 AND handed_out_at IS NULL "
            "ORDER BY id LIMIT 1 FOR UPDATE SKIP LOCKED) RETURNING award",
            now, account);
        if (rows.empty()) return std::nullopt;
        return rows[0][0].as<std::string>();
    });
}

// Asks one query per subject and fills the summary from them. Aggregates without GROUP BY give one
// row even when nothing matches, so they can use exec_params1, which throws on any other number of
// rows; a lookup that may find no row uses exec_params and a test.
AccountSummary PostgresStorage::Summary(std::int64_t account) {
    return connections_->Run([&](pqxx::work& work) {
        AccountSummary summary;
        const auto info = work.exec_params(
            "SELECT public_id, kind, created_at, language, max_level FROM accounts WHERE id = $1",
            account);
        if (info.empty()) throw StorageError("no account " + std::to_string(account));
        summary.userId = info[0][0].as<std::string>();
        summary.kind = info[0][1].as<std::string>();
        summary.createdAt = info[0][2].as<Seconds>();
        // NULL leaves the field as AccountSummary initialises it; converting NULL to a string or a
        // number would throw.
        if (!info[0][3].is_null()) summary.language = info[0][3].as<std::string>();
        if (!info[0][4].is_null()) summary.maxLevel = info[0][4].as<std::int64_t>();
        for (const auto& row : work.exec_params(
                 "SELECT level, best_time FROM level_times WHERE account_id = $1 ORDER BY level",
                 account)) {
            summary.bestTimes.push_back({row[0].as<std::int64_t>(), row[1].as<double>()});
        }
        for (const auto& row : work.exec_params(
                 "SELECT score, level_score, submitted_at FROM scores WHERE account_id = $1 "
                 "ORDER BY id",
                 account)) {
            summary.scores.push_back(
                {row[0].as<std::int64_t>(), row[1].as<std::int64_t>(), row[2].as<Seconds>()});
        }
        // The two filters split the account's awards, so the counts add up to the number of its
        // rows. An account without awards gets two zeros.
        const auto awards = work.exec_params1(
            "SELECT count(*) FILTER (WHERE handed_out_at IS NULL), "
            "count(*) FILTER (WHERE handed_out_at IS NOT NULL) FROM awards WHERE account_id = $1",
            account);
        summary.pendingAwards = awards[0].as<std::int64_t>();
        summary.handedOutAwards = awards[1].as<std::int64_t>();
        // octet_length counts bytes, not characters: in UTF-8 a document holding a single é gives
        // 2. Without saved progress, progressBytes keeps its initial value.
        const auto progress = work.exec_params(
            "SELECT octet_length(document) FROM progress WHERE account_id = $1", account);
        if (!progress.empty()) summary.progressBytes = progress[0][0].as<std::size_t>();
        // Summary takes no `now`, so expiry is judged here by the database's clock, while
        // AccountForToken uses the time its caller passes.
        summary.activeTokens =
            work.exec_params1(
                    "SELECT count(*) FROM tokens WHERE account_id = $1 AND purpose = 'access' "
                    "AND expires_at > extract(epoch FROM now())::bigint",
                    account)[0]
                .as<std::int64_t>();
        summary.pushRegistrations =
            work.exec_params1("SELECT count(*) FROM push_registrations WHERE account_id = $1",
                              account)[0]
                .as<std::int64_t>();
        // The LEFT JOIN keeps the row of a device account, which has no credentials and so gets a
        // NULL email. display_name is read without a null test, so the column must hold text even
        // for an account that was never named.
        const auto social = work.exec_params1(
            "SELECT a.display_name, c.email, "
            "(SELECT count(*) FROM friends WHERE account_id = a.id), "
            "(SELECT count(*) FROM social_requests WHERE recipient_id = a.id), "
            "EXISTS (SELECT 1 FROM pictures WHERE account_id = a.id) "
            "FROM accounts a LEFT JOIN credentials c ON c.account_id = a.id WHERE a.id = $1",
            account);
        summary.displayName = social[0].as<std::string>();
        if (!social[1].is_null()) summary.email = social[1].as<std::string>();
        summary.friends = social[2].as<std::int64_t>();
        summary.inbox = social[3].as<std::int64_t>();
        summary.picture = social[4].as<bool>();
        return summary;
    });
}

// The key is compared as it stands, so the caller must build it the same way as
// NamedDetails::emailKey. The time of a lock is handed back, not judged: a locked account is found
// like any other, and the caller compares the time with its own clock. UseResetToken writes 0
// there to end a lock.
std::optional<Credentials> PostgresStorage::FindCredentials(std::string_view emailKey) {
    return connections_->Run([&](pqxx::work& work) -> std::optional<Credentials> {
        const auto rows = work.exec_params(
            "SELECT a.id, a.public_id, c.email, a.display_name, c.password_hash, c.locked_until, "
            "EXISTS (SELECT 1 FROM pictures p WHERE p.account_id = a.id) "
            "FROM credentials c JOIN accounts a ON a.id = c.account_id WHERE c.email_key = $1",
            std::string(emailKey));
        if (rows.empty()) return std::nullopt;
        // Filled by position: the columns used here must follow the order of the members of
        // Credentials.
        return Credentials{{rows[0][0].as<std::int64_t>(), rows[0][1].as<std::string>()},
                           rows[0][2].as<std::string>(),
                           rows[0][3].as<std::string>(),
                           rows[0][4].as<std::string>(),
                           rows[0][5].as<Seconds>(),
                           rows[0][6].as<bool>()};
    });
}

// `made` is written only when the answer is NameClash::None; on a clash it keeps its old value, so
// the caller must look at the answer first.
NameClash PostgresStorage::CreateNamedAccount(std::string_view userId, const NamedDetails& details,
                                              const TokenHash& token, Seconds now,
                                              Seconds expiresAt, Account& made) {
    return connections_->Run([&](pqxx::work& work) {
        if (const NameClash clash = FindClash(work, details, -1); clash != NameClash::None)
            return clash;
        // A request that took the same name a moment ago breaks a unique constraint: that is
        // a clash too, not a fault, and only the inner step is undone.
        pqxx::subtransaction step(work, "named_account");
        // After an error PostgreSQL refuses further statements until a rollback. The savepoint
        // behind `step` limits that to the inner part: leaving the lambda destroys `step`, which
        // rolls back to the savepoint, and Run can then commit the outer transaction, which holds
        // no changes.
        try {
            // The account comes first because the credentials and the token both need its id. The
            // row starts as 'device', and InsertCredentials makes it 'named' before others can see
            // it.
            const std::int64_t id = InsertDeviceAccount(step, userId, now);
            InsertCredentials(step, id, details, now);
            InsertToken(step, token, id, "access", now, expiresAt);
            step.commit();
            made = {id, std::string(userId)};
            return NameClash::None;
        } catch (const pqxx::unique_violation& error) {
            return ClashOf(error);
        }
    });
}

// The account keeps its id, so progress, scores and friends stay with it. Its access tokens stay
// valid too, and no new one is made here.
NameClash PostgresStorage::NameAccount(std::int64_t account, const NamedDetails& details,
                                       Seconds now) {
    return connections_->Run([&](pqxx::work& work) {
        // The account's row locked: two conversions of one account at once take turns.
        work.exec_params("SELECT 1 FROM accounts WHERE id = $1 FOR UPDATE", account);
        // Tested after the lock is taken: a second conversion waits there, then finds the
        // credentials the first one committed and answers AlreadyNamed.
        if (!work.exec_params("SELECT 1 FROM credentials WHERE account_id = $1", account).empty())
            return NameClash::AlreadyNamed;
        if (const NameClash clash = FindClash(work, details, account); clash != NameClash::None)
            return clash;
        pqxx::subtransaction step(work, "name_account");
        try {
            InsertCredentials(step, account, details, now);
            step.commit();
            return NameClash::None;
        } catch (const pqxx::unique_violation& error) {
            return ClashOf(error);
        }
    });
}

// Adds a token without touching the account's others, so several devices can stay signed in at
// once.
void PostgresStorage::AddAccessToken(std::int64_t account, const TokenHash& token, Seconds now,
                                     Seconds expiresAt) {
    connections_->Run(
        [&](pqxx::work& work) { InsertToken(work, token, account, "access", now, expiresAt); });
}

// Returns true when this failure locks the account. The failure is inserted before the count and
// so counts itself: with rule.failures at 5, the fifth one inside the window locks. With now at
// 10000 and a window of 900, failures later than 9100 are counted.
bool PostgresStorage::RecordFailedSignIn(std::int64_t account, Seconds now, const LockRule& rule) {
    return connections_->Run([&](pqxx::work& work) {
        // Failures of one account counted one at a time, also across server processes.
        work.exec_params("SELECT 1 FROM credentials WHERE account_id = $1 FOR UPDATE", account);
        work.exec_params0("INSERT INTO sign_in_failures (account_id, failed_at) VALUES ($1, $2)",
                          account, now);
        const auto failures = work.exec_params1(
                                      "SELECT count(*) FROM sign_in_failures WHERE account_id = $1 "
                                      "AND failed_at > $2",
                                      account, now - rule.window)[0]
                                  .as<std::int64_t>();
        const bool locks = failures >= rule.failures;
        // Locking also clears the failures, so that counting starts from nothing afterwards. The
        // other branch drops rows that have left the window; its <= is the exact opposite of the >
        // in the count, so no row that still counts is lost.
        if (locks) {
            work.exec_params0("UPDATE credentials SET locked_until = $1 WHERE account_id = $2",
                              now + rule.lockTime, account);
            work.exec_params0("DELETE FROM sign_in_failures WHERE account_id = $1", account);
        } else {
            work.exec_params0(
                "DELETE FROM sign_in_failures WHERE account_id = $1 AND failed_at <= $2", account,
                now - rule.window);
        }
        return locks;
    });
}

// This does not end a lock: locked_until stays as it is, and UseResetToken is what sets it back to
// 0.
void PostgresStorage::ClearFailedSignIns(std::int64_t account) {
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0("DELETE FROM sign_in_failures WHERE account_id = $1", account);
    });
}

bool PostgresStorage::CreateResetToken(std::int64_t account, const TokenHash& token, Seconds now,
                                       Seconds expiresAt, const Mail& mail, int maxLive) {
    return connections_->Run([&](pqxx::work& work) {
        // Requests for one account counted one at a time, also across server processes.
        work.exec_params("SELECT 1 FROM credentials WHERE account_id = $1 FOR UPDATE", account);
        const auto live = work.exec_params1(
                                  "SELECT count(*) FROM tokens WHERE account_id = $1 "
                                  "AND purpose = 'reset' AND expires_at > $2",
                                  account, now)[0]
                              .as<std::int64_t>();
        // A refusal writes nothing, neither token nor mail. With maxLive at 3, a request that
        // finds two live tokens goes through and one that finds three is refused; expired tokens
        // do not count.
        if (live >= maxLive) return false;
        // Token and mail are committed together, so a queued mail has its token, and a token that
        // counts towards the limit has its mail in the outbox.
        InsertToken(work, token, account, "reset", now, expiresAt);
        InsertMail(work, mail);
        return true;
    });
}

// Only looks and leaves the token usable. A true answer is no promise for later: UseResetToken
// checks again, since the token may expire or be spent in between.
bool PostgresStorage::ResetTokenValid(const TokenHash& token, Seconds now) {
    return connections_->Run([&](pqxx::work& work) {
        return !work.exec_params(
                        "SELECT 1 FROM tokens WHERE hash = decode($1, 'hex') AND purpose = 'reset' "
                        "AND expires_at > $2",
                        Hex(token), now)
                    .empty();
    });
}

std::optional<Account> PostgresStorage::UseResetToken(const TokenHash& token, Seconds now,
                                                      std::string_view passwordHash) {
    return connections_->Run([&](pqxx::work& work) -> std::optional<Account> {
        // Checking and spending are one statement: of two requests with the same token, the second
        // waits for the row, finds it gone and gets nullopt. If a later statement here fails, the
        // deletion is rolled back too and the token can be used again.
        const auto spent = work.exec_params(
            "DELETE FROM tokens WHERE hash = decode($1, 'hex') AND purpose = 'reset' "
            "AND expires_at > $2 RETURNING account_id",
            Hex(token), now);
        if (spent.empty()) return std::nullopt;
        const auto id = spent[0][0].as<std::int64_t>();
        // Ending the lock here lets the account sign in with the new password at once. The
        // failures go as well, so old ones do not count towards the next lock.
        work.exec_params0(
            "UPDATE credentials SET password_hash = $1, locked_until = 0 WHERE account_id = $2",
            std::string(passwordHash), id);
        work.exec_params0("DELETE FROM sign_in_failures WHERE account_id = $1", id);
        // Whoever knew the old password is signed out everywhere, as are the other reset links.
        work.exec_params0("DELETE FROM tokens WHERE account_id = $1", id);
        return Account{id, work.exec_params1("SELECT public_id FROM accounts WHERE id = $1", id)[0]
                               .as<std::string>()};
    });
}

// An account keeps its first code: on later calls newCode is dropped and the stored one returned,
// so a code already passed on goes on working.
std::string PostgresStorage::InvitationCode(std::int64_t account, std::string_view newCode,
                                            Seconds now) {
    return connections_->Run([&](pqxx::work& work) {
        work.exec_params0(
            "INSERT INTO invitations (account_id, code, created_at) VALUES ($1, $2, $3) "
            "ON CONFLICT (account_id) DO NOTHING",
            account, std::string(newCode), now);
        return work.exec_params1("SELECT code FROM invitations WHERE account_id = $1", account)[0]
            .as<std::string>();
    });
}

// Looking up a code does not use it up, so one code can serve several people.
std::optional<Account> PostgresStorage::AccountOfInvitation(std::string_view code) {
    return connections_->Run([&](pqxx::work& work) -> std::optional<Account> {
        const auto rows = work.exec_params(
            "SELECT a.id, a.public_id FROM invitations i JOIN accounts a ON a.id = i.account_id "
            "WHERE i.code = $1",
            std::string(code));
        if (rows.empty()) return std::nullopt;
        return Account{rows[0][0].as<std::int64_t>(), rows[0][1].as<std::string>()};
    });
}

// A friendship is two rows, one for each direction: 3 and 8 give (3, 8) and (8, 3). Friends and
// FriendsTimes search by account_id alone and so need both. Repeating the call keeps the first
// `since`.
void PostgresStorage::MakeFriends(std::int64_t account, std::int64_t other, Seconds now) {
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0(
            "INSERT INTO friends (account_id, friend_id, since) VALUES ($1, $2, $3), ($2, $1, $3) "
            "ON CONFLICT (account_id, friend_id) DO NOTHING",
            account, other, now);
    });
}

// Deletes both directions, whichever of the two asks. An unknown friendUserId makes the inner
// SELECT yield NULL, which equals nothing, so no row is deleted and the answer is false.
bool PostgresStorage::RemoveFriend(std::int64_t account, std::string_view friendUserId) {
    return connections_->Run([&](pqxx::work& work) {
        const auto removed = work.exec_params(
            "DELETE FROM friends WHERE (account_id = $1 AND friend_id = "
            "(SELECT id FROM accounts WHERE public_id = $2)) OR (friend_id = $1 AND account_id = "
            "(SELECT id FROM accounts WHERE public_id = $2))",
            account, std::string(friendUserId));
        return removed.affected_rows() > 0;
    });
}

// The oldest friendship comes first; the id settles equal times, so the order stays the same from
// call to call.
std::vector<Friend> PostgresStorage::Friends(std::int64_t account) {
    return connections_->Run([&](pqxx::work& work) {
        std::vector<Friend> friends;
        for (const auto& row : work.exec_params(
                 "SELECT a.id, a.public_id, a.display_name FROM friends f JOIN accounts a "
                 "ON a.id = f.friend_id WHERE f.account_id = $1 ORDER BY f.since, a.id",
                 account)) {
            friends.push_back(
                {row[0].as<std::int64_t>(), row[1].as<std::string>(), row[2].as<std::string>()});
        }
        return friends;
    });
}

// The inner join leaves out friends who have no time for this level. The account's own time is not
// added; a caller that wants it in the ranking must get it elsewhere.
std::vector<FriendTime> PostgresStorage::FriendsTimes(std::int64_t account, std::int64_t level) {
    return connections_->Run([&](pqxx::work& work) {
        std::vector<FriendTime> times;
        for (const auto& row :
             work.exec_params("SELECT a.public_id, a.display_name, t.best_time FROM friends f "
                              "JOIN accounts a ON a.id = f.friend_id "
                              "JOIN level_times t ON t.account_id = f.friend_id AND t.level = $1 "
                              "WHERE f.account_id = $2 ORDER BY t.best_time, a.id",
                              level, account)) {
            times.push_back(
                {row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<double>()});
        }
        return times;
    });
}

// `ids` runs parallel to `recipients` and must be at least as long: ids[i] becomes the id of the
// request to recipients[i]. The result lists the ids that were stored; a recipient whose inbox is
// full is passed over without an error.
std::vector<std::string> PostgresStorage::SendRequests(std::int64_t sender,
                                                       const std::vector<std::int64_t>& recipients,
                                                       const std::vector<std::string>& ids,
                                                       std::string_view type, Seconds now,
                                                       std::size_t inboxLimit) {
    return connections_->Run([&](pqxx::work& work) {
        std::vector<std::string> sent;
        for (std::size_t i = 0; i < recipients.size(); ++i) {
            // The SELECT yields its row only while the inbox is below the limit, and its count
            // includes rows inserted earlier in this loop. With inboxLimit at 50 and 49 requests
            // waiting, the first to that recipient is stored and a second in the same call is not.
            const auto made = work.exec_params(
                "INSERT INTO social_requests (public_id, sender_id, recipient_id, type, "
                "created_at) SELECT $1, $2, $3, $4, $5 WHERE (SELECT count(*) FROM "
                "social_requests WHERE recipient_id = $3) < $6",
                ids[i], sender, recipients[i], std::string(type), now,
                static_cast<std::int64_t>(inboxLimit));
            if (made.affected_rows() > 0) sent.push_back(ids[i]);
        }
        return sent;
    });
}

// Oldest first, so a limit cuts off the newest requests. Reading leaves them in place;
// TakeRequests removes them.
std::vector<SocialRequest> PostgresStorage::Inbox(std::int64_t account, std::size_t limit) {
    return connections_->Run([&](pqxx::work& work) {
        std::vector<SocialRequest> inbox;
        for (const auto& row : work.exec_params(
                 "SELECT r.public_id, a.public_id, a.display_name, r.type FROM social_requests r "
                 "JOIN accounts a ON a.id = r.sender_id WHERE r.recipient_id = $1 "
                 "ORDER BY r.id LIMIT $2",
                 account, static_cast<std::int64_t>(limit))) {
            inbox.push_back({row[0].as<std::string>(), row[1].as<std::string>(),
                             row[2].as<std::string>(), row[3].as<std::string>()});
        }
        return inbox;
    });
}

// Counts the rows really deleted: an id that is unknown, repeated or addressed to another account
// adds nothing. The caller can thus tell how many requests it was the one to take.
std::size_t PostgresStorage::TakeRequests(std::int64_t account,
                                          const std::vector<std::string>& ids) {
    return connections_->Run([&](pqxx::work& work) {
        std::size_t taken = 0;
        for (const std::string& id : ids) {
            taken +=
                work.exec_params(
                        "DELETE FROM social_requests WHERE recipient_id = $1 AND public_id = $2",
                        account, id)
                    .affected_rows();
        }
        return taken;
    });
}

void PostgresStorage::SavePicture(std::int64_t account, std::string_view png, Seconds now) {
    // Encoded before Run, so no connection is held meanwhile. As in Hex, one extra place takes the
    // closing zero byte: 3 bytes need 7 characters and leave 6. The picture is stored as given;
    // checking it is up to the caller.
    std::string hex(png.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(png.data()),
                   png.size());
    hex.pop_back();
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0(
            "INSERT INTO pictures (account_id, png, updated_at) VALUES ($1, decode($2, 'hex'), $3) "
            "ON CONFLICT (account_id) DO UPDATE SET png = excluded.png, "
            "updated_at = excluded.updated_at",
            account, hex, now);
    });
}

// An unknown user and a user without a picture both give nullopt.
std::optional<std::string> PostgresStorage::Picture(std::string_view userId) {
    const auto hex = connections_->Run([&](pqxx::work& work) -> std::optional<std::string> {
        const auto rows = work.exec_params(
            "SELECT encode(p.png, 'hex') FROM pictures p JOIN accounts a ON a.id = p.account_id "
            "WHERE a.public_id = $1",
            std::string(userId));
        if (rows.empty()) return std::nullopt;
        return rows[0][0].as<std::string>();
    });
    if (!hex) return std::nullopt;
    // encode writes two digits for each byte and nothing between them, so half the length is
    // filled exactly. Decoding happens after Run, when the connection is already back in the pool.
    std::string png(hex->size() / 2, '\0');
    sodium_hex2bin(reinterpret_cast<unsigned char*>(png.data()), png.size(), hex->data(),
                   hex->size(), nullptr, nullptr, nullptr);
    return png;
}

// The message and its mail are committed together, so a stored message has its copy in the outbox.
void PostgresStorage::StoreContact(const ContactMessage& message, Seconds now, const Mail& copy) {
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0(
            "INSERT INTO contact_messages (game, name, email, message, created_at) "
            "VALUES ($1, $2, $3, $4, $5)",
            message.game, message.name, message.email, message.message, now);
        InsertMail(work, copy);
    });
}

std::vector<ContactMessage> PostgresStorage::ContactMessages() {
    return connections_->Run([&](pqxx::work& work) {
        std::vector<ContactMessage> messages;
        for (const auto& row :
             work.exec("SELECT game, name, email, message FROM contact_messages ORDER BY id")) {
            messages.push_back({row[0].as<std::string>(), row[1].as<std::string>(),
                                row[2].as<std::string>(), row[3].as<std::string>()});
        }
        return messages;
    });
}

// The fixed id 1 keeps the table at a single row: the first call inserts it and later ones
// overwrite it, also with a lower code.
void PostgresStorage::SetVersion(const AppVersion& version, Seconds now) {
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0(
            "INSERT INTO app_version (id, version_code, version_name, updated_at) "
            "VALUES (1, $1, $2, $3) ON CONFLICT (id) DO UPDATE SET version_code = "
            "excluded.version_code, version_name = excluded.version_name, "
            "updated_at = excluded.updated_at",
            version.code, version.name, now);
    });
}

// Gives nullopt until SetVersion has been called for the first time.
std::optional<AppVersion> PostgresStorage::Version() {
    return connections_->Run([&](pqxx::work& work) -> std::optional<AppVersion> {
        const auto rows =
            work.exec("SELECT version_code, version_name FROM app_version WHERE id = 1");
        if (rows.empty()) return std::nullopt;
        return AppVersion{rows[0][0].as<std::int64_t>(), rows[0][1].as<std::string>()};
    });
}

// Only stores the mail; it goes out through a sender that calls ClaimUnsentMails.
void PostgresStorage::QueueMail(const Mail& mail) {
    connections_->Run([&](pqxx::work& work) { InsertMail(work, mail); });
}

std::vector<Mail> PostgresStorage::Mails() {
    return connections_->Run([&](pqxx::work& work) {
        std::vector<Mail> mails;
        for (const auto& row :
             work.exec(std::string("SELECT ") + kMailColumns + " FROM outbox ORDER BY id"))
            mails.push_back(ReadMail(row));
        return mails;
    });
}

// A claim is a lease: with now at 1000 and claimFor at 60, other calls pass the mail over until
// 1060, when it can be claimed again unless it was marked sent. A sender that stops midway
// therefore loses no mail, but one that stops between sending and MarkMailSent causes a second
// delivery. claimFor must be longer than sending the whole batch takes.
std::vector<Mail> PostgresStorage::ClaimUnsentMails(std::size_t limit, Seconds now,
                                                    Seconds claimFor) {
    return connections_->Run([&](pqxx::work& work) {
        std::vector<Mail> mails;
        // attempts grows with the claim, not with a failure, so it also counts tries that never
        // reported back. SKIP LOCKED lets several senders claim different mails side by side
        // without waiting.
        for (const auto& row : work.exec_params(
                 std::string("UPDATE outbox SET claimed_until = $1, attempts = attempts + 1 "
                             "WHERE id IN (SELECT id FROM outbox WHERE sent_at IS NULL "
                             "AND claimed_until <= $2 ORDER BY id LIMIT $3 FOR UPDATE SKIP LOCKED) "
                             "RETURNING ") +
                     kMailColumns,
                 now + claimFor, now, static_cast<std::int64_t>(limit))) {
            mails.push_back(ReadMail(row));
        }
        // UPDATE with RETURNING promises no order, even though the inner SELECT has one; it only
        // decides which mails are chosen.
        std::sort(mails.begin(), mails.end(),
                  [](const Mail& a, const Mail& b) { return a.id < b.id; });
        return mails;
    });
}

// sent_at is what keeps the mail out of later claims. last_error is emptied and not set to NULL,
// because ReadMail reads it as a string.
void PostgresStorage::MarkMailSent(std::int64_t mail, Seconds now) {
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0("UPDATE outbox SET sent_at = $1, last_error = '' WHERE id = $2", now,
                          mail);
    });
}

// sent_at and claimed_until stay as they are, so the mail is tried again when its current claim
// runs out, not at once.
void PostgresStorage::MarkMailFailed(std::int64_t mail, std::string_view error) {
    connections_->Run([&](pqxx::work& work) {
        work.exec_params0("UPDATE outbox SET last_error = $1 WHERE id = $2", std::string(error),
                          mail);
    });
}

}  // namespace TangramServer
