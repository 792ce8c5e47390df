/*
 * Holds the SQL that builds the database, as one list of steps for SQLite and a parallel one for
 * PostgreSQL. Both have the same tables, columns and indexes at the same step, so a change to one
 * list needs its twin in the other. Steps must run from first to last: later tables refer to
 * accounts from step 1, and step 4 reads the scores table. No statement says IF NOT EXISTS, so a
 * step repeated on the same database fails. Nothing here executes the SQL; the functions only hand
 * out the lists.
 */
#include "server/migrations.h"

namespace TangramServer {

// Each element is a script of one or more statements and has to be executed to its end, not just
// up to the first semicolon. An INTEGER PRIMARY KEY is SQLite's own row id, filled in when an
// insert leaves it out. The ON DELETE CASCADE clauses take effect only on a connection with
// foreign keys switched on, which SQLite leaves off by default. Deleting an account then clears
// its rows in the tables that refer to it; outbox, contact_messages and app_version have no such
// reference and keep theirs.
const std::vector<std::string>& SqliteMigrations() {
    // Step 4 also fills the new boards from old scores. Every score is listed twice, for allTime
    // and for its month, then ranked within each board and account by score, the lower id first
    // among equals; only place 1 is kept. An account with 50 (id 3), 80 (id 5) and 80 (id 9) in
    // one month gets 80 with reached 5 on both boards. The month text must match what MonthlyBoard
    // produces: submission time 1704067199 falls in 202312, one second later in 202401.
    static const std::vector<std::string> steps = {
        // 1: device accounts, their tokens and what the game's events keep. Named accounts add
        // their credentials in a table of their own keyed by the account, and reset tokens are
        // rows of `tokens` with the purpose 'reset'.
        R"sql(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    public_id TEXT NOT NULL UNIQUE,
    kind TEXT NOT NULL CHECK (kind IN ('device', 'named')),
    display_name TEXT NOT NULL DEFAULT '',
    language TEXT,
    max_level INTEGER,
    created_at INTEGER NOT NULL
);
CREATE TABLE tokens (
    hash BLOB PRIMARY KEY CHECK (length(hash) = 32),
    account_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    purpose TEXT NOT NULL CHECK (purpose IN ('access', 'reset')),
    created_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE INDEX tokens_by_account ON tokens (account_id);
CREATE TABLE progress (
    account_id INTEGER PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
    document TEXT NOT NULL,
    updated_at INTEGER NOT NULL
);
CREATE TABLE level_times (
    account_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    level INTEGER NOT NULL,
    best_time REAL NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (account_id, level)
);
CREATE TABLE scores (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    score INTEGER NOT NULL,
    level_score INTEGER NOT NULL,
    submitted_at INTEGER NOT NULL
);
CREATE INDEX scores_by_account ON scores (account_id);
CREATE INDEX scores_by_time ON scores (submitted_at);
CREATE TABLE awards (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    award TEXT NOT NULL,
    granted_at INTEGER NOT NULL,
    handed_out_at INTEGER
);
CREATE INDEX awards_pending ON awards (account_id) WHERE handed_out_at IS NULL;
)sql",
        // 2: push registrations, one id per device push id of an account.
        R"sql(
CREATE TABLE push_registrations (
    id TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    device_os TEXT NOT NULL,
    push_id TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    UNIQUE (account_id, device_os, push_id)
);
)sql",
        // 3: named accounts. Their sign-in details sit beside the account they name, so that a
        // device account keeps its id and everything it holds when it becomes named. The
        // outbox holds mails sealed with the server's secret key.
        R"sql(
CREATE TABLE credentials (
    account_id INTEGER PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
    email TEXT NOT NULL,
    email_key TEXT NOT NULL UNIQUE,
    display_key TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    locked_until INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE TABLE sign_in_failures (
    account_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    failed_at INTEGER NOT NULL
);
CREATE INDEX sign_in_failures_by_account ON sign_in_failures (account_id, failed_at);
CREATE TABLE outbox (
    id INTEGER PRIMARY KEY,
    recipient TEXT NOT NULL,
    subject TEXT NOT NULL,
    sealed_body TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    sent_at INTEGER,
    claimed_until INTEGER NOT NULL DEFAULT 0,
    attempts INTEGER NOT NULL DEFAULT 0,
    last_error TEXT NOT NULL DEFAULT ''
);
CREATE INDEX outbox_unsent ON outbox (id) WHERE sent_at IS NULL;
)sql",
        // 4: leaderboards, friends, requests between friends and profile pictures. A board keeps
        // each account's best score with the score row that reached it, indexed by (board,
        // score) so that its top is read without looking at every account; the scores kept
        // before are entered on their boards.
        R"sql(
CREATE TABLE board_entries (
    board TEXT NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    score INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY (board, account_id)
);
CREATE INDEX board_entries_by_score ON board_entries (board, score DESC, reached);
INSERT INTO board_entries (board, account_id, score, reached)
SELECT board, account_id, score, id FROM (
    SELECT board, account_id, score, id, row_number() OVER (
        PARTITION BY board, account_id ORDER BY score DESC, id) AS place
    FROM (SELECT 'allTime' AS board, account_id, score, id FROM scores
          UNION ALL
          SELECT 'Monthly.period.' || strftime('%Y%m', submitted_at, 'unixepoch'), account_id, score, id FROM scores) AS boards
) AS ranked WHERE place = 1;
CREATE TABLE invitations (
    account_id INTEGER PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
    code TEXT NOT NULL UNIQUE,
    created_at INTEGER NOT NULL
);
CREATE TABLE friends (
    account_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    friend_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    since INTEGER NOT NULL,
    PRIMARY KEY (account_id, friend_id)
);
CREATE INDEX friends_by_friend ON friends (friend_id);
CREATE TABLE social_requests (
    id INTEGER PRIMARY KEY,
    public_id TEXT NOT NULL UNIQUE,
    sender_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    recipient_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    type TEXT NOT NULL CHECK (type IN ('asklife', 'sendlife')),
    created_at INTEGER NOT NULL
);
CREATE INDEX social_requests_by_recipient ON social_requests (recipient_id, id);
CREATE TABLE pictures (
    account_id INTEGER PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
    png BLOB NOT NULL,
    updated_at INTEGER NOT NULL
);
)sql",
        // 5: the contact form's messages, and the version the update check offers (one row).
        R"sql(
CREATE TABLE contact_messages (
    id INTEGER PRIMARY KEY,
    game TEXT NOT NULL,
    name TEXT NOT NULL,
    email TEXT NOT NULL,
    message TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE app_version (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    version_code INTEGER NOT NULL,
    version_name TEXT NOT NULL,
    updated_at INTEGER NOT NULL
);
)sql",
    };
    // The list is built once, on the first call, and lives until the program ends, so callers may
    // keep the reference. Some rules are held by the tables themselves: app_version can have one
    // row at most, since its primary key must equal 1; sign_in_failures has no key, so several
    // failures within one second each count; a friends row runs one way only, and the opposite
    // direction is a row of its own.
    return steps;
}

// The types differ from the SQLite list where the same word means something else. PostgreSQL's
// INTEGER has 32 bits, so ids, scores and times in seconds are BIGINT, matching the 64 bits SQLite
// can store. Its REAL has single precision, so best_time is DOUBLE PRECISION, as SQLite's REAL
// already is. Binary columns are BYTEA, whose length() counts bytes, so the check for 32 on a
// token's hash means the same in both.
const std::vector<std::string>& PostgresMigrations() {
    // Generated ids are GENERATED ALWAYS: an insert that names its own id is refused unless it
    // says OVERRIDING SYSTEM VALUE, so code that copies rows between databases has to allow for
    // that. In step 4, AT TIME ZONE 'UTC' is essential: without it to_char would use the session's
    // time zone, and scores from the hours around a month's end could land on another board than
    // MonthlyBoard names.
    static const std::vector<std::string> steps = {
        // 1: as in SQLite.
        R"sql(
CREATE TABLE accounts (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    public_id TEXT NOT NULL UNIQUE,
    kind TEXT NOT NULL CHECK (kind IN ('device', 'named')),
    display_name TEXT NOT NULL DEFAULT '',
    language TEXT,
    max_level BIGINT,
    created_at BIGINT NOT NULL
);
CREATE TABLE tokens (
    hash BYTEA PRIMARY KEY CHECK (length(hash) = 32),
    account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    purpose TEXT NOT NULL CHECK (purpose IN ('access', 'reset')),
    created_at BIGINT NOT NULL,
    expires_at BIGINT NOT NULL
);
CREATE INDEX tokens_by_account ON tokens (account_id);
CREATE TABLE progress (
    account_id BIGINT PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
    document TEXT NOT NULL,
    updated_at BIGINT NOT NULL
);
CREATE TABLE level_times (
    account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    level BIGINT NOT NULL,
    best_time DOUBLE PRECISION NOT NULL,
    updated_at BIGINT NOT NULL,
    PRIMARY KEY (account_id, level)
);
CREATE TABLE scores (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    score BIGINT NOT NULL,
    level_score BIGINT NOT NULL,
    submitted_at BIGINT NOT NULL
);
CREATE INDEX scores_by_account ON scores (account_id);
CREATE INDEX scores_by_time ON scores (submitted_at);
CREATE TABLE awards (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    award TEXT NOT NULL,
    granted_at BIGINT NOT NULL,
    handed_out_at BIGINT
);
CREATE INDEX awards_pending ON awards (account_id) WHERE handed_out_at IS NULL;
)sql",
        // 2: as in SQLite.
        R"sql(
CREATE TABLE push_registrations (
    id TEXT PRIMARY KEY,
    account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    device_os TEXT NOT NULL,
    push_id TEXT NOT NULL,
    created_at BIGINT NOT NULL,
    UNIQUE (account_id, device_os, push_id)
);
)sql",
        // 3: as in SQLite.
        R"sql(
CREATE TABLE credentials (
    account_id BIGINT PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
    email TEXT NOT NULL,
    email_key TEXT NOT NULL UNIQUE,
    display_key TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    locked_until BIGINT NOT NULL DEFAULT 0,
    created_at BIGINT NOT NULL
);
CREATE TABLE sign_in_failures (
    account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    failed_at BIGINT NOT NULL
);
CREATE INDEX sign_in_failures_by_account ON sign_in_failures (account_id, failed_at);
CREATE TABLE outbox (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    recipient TEXT NOT NULL,
    subject TEXT NOT NULL,
    sealed_body TEXT NOT NULL,
    created_at BIGINT NOT NULL,
    sent_at BIGINT,
    claimed_until BIGINT NOT NULL DEFAULT 0,
    attempts BIGINT NOT NULL DEFAULT 0,
    last_error TEXT NOT NULL DEFAULT ''
);
CREATE INDEX outbox_unsent ON outbox (id) WHERE sent_at IS NULL;
)sql",
        // 4: as in SQLite.
        R"sql(
CREATE TABLE board_entries (
    board TEXT NOT NULL,
    account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    score BIGINT NOT NULL,
    reached BIGINT NOT NULL,
    PRIMARY KEY (board, account_id)
);
CREATE INDEX board_entries_by_score ON board_entries (board, score DESC, reached);
INSERT INTO board_entries (board, account_id, score, reached)
SELECT board, account_id, score, id FROM (
    SELECT board, account_id, score, id, row_number() OVER (
        PARTITION BY board, account_id ORDER BY score DESC, id) AS place
    FROM (SELECT 'allTime' AS board, account_id, score, id FROM scores
          UNION ALL
          SELECT 'Monthly.period.' || to_char(to_timestamp(submitted_at) AT TIME ZONE 'UTC', 'YYYYMM'), account_id, score, id FROM scores) AS boards
) AS ranked WHERE place = 1;
CREATE TABLE invitations (
    account_id BIGINT PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
    code TEXT NOT NULL UNIQUE,
    created_at BIGINT NOT NULL
);
CREATE TABLE friends (
    account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    friend_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    since BIGINT NOT NULL,
    PRIMARY KEY (account_id, friend_id)
);
CREATE INDEX friends_by_friend ON friends (friend_id);
CREATE TABLE social_requests (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    public_id TEXT NOT NULL UNIQUE,
    sender_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    recipient_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    type TEXT NOT NULL CHECK (type IN ('asklife', 'sendlife')),
    created_at BIGINT NOT NULL
);
CREATE INDEX social_requests_by_recipient ON social_requests (recipient_id, id);
CREATE TABLE pictures (
    account_id BIGINT PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
    png BYTEA NOT NULL,
    updated_at BIGINT NOT NULL
);
)sql",
        // 5: as in SQLite.
        R"sql(
CREATE TABLE contact_messages (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    game TEXT NOT NULL,
    name TEXT NOT NULL,
    email TEXT NOT NULL,
    message TEXT NOT NULL,
    created_at BIGINT NOT NULL
);
CREATE TABLE app_version (
    id BIGINT PRIMARY KEY CHECK (id = 1),
    version_code BIGINT NOT NULL,
    version_name TEXT NOT NULL,
    updated_at BIGINT NOT NULL
);
)sql",
    };
    // As with the SQLite list, the reference stays valid for the whole run. The partial indexes
    // work the same way in both databases: awards_pending and outbox_unsent hold only rows whose
    // time is still NULL, so a row leaves the index once it is handed out or sent, and looking for
    // open work stays quick however long the history grows. A query profits only if it repeats
    // that IS NULL condition.
    return steps;
}

}  // namespace TangramServer
