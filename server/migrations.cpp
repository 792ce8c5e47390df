#include "server/migrations.h"

namespace TangramServer {

const std::vector<std::string>& SqliteMigrations() {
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
    };
    return steps;
}

const std::vector<std::string>& PostgresMigrations() {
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
    };
    return steps;
}

}  // namespace TangramServer
