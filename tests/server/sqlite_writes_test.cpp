// SQLite's writes all go through one writer that commits together whatever is waiting: the
// writes that meet in one commit must still succeed or fail one by one.
#include <gtest/gtest.h>

#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "server/sqlite_storage.h"
#include "tests/support/temporary_folder.h"

namespace TangramServer {
namespace {

TokenHash TokenOf(int player) {
    TokenHash token{};
    token[0] = static_cast<unsigned char>(player);
    token[1] = static_cast<unsigned char>(player >> 8);
    token[31] = 0x5a;
    return token;
}

// Half of the players ask at once for one user id that only the first can have: the refused
// ones must not take the others' accounts, made in the same commit, down with them.
TEST(SqliteWrites, AFailedWriteUndoesOnlyItselfAndTheRestAreKept) {
    TestSupport::TemporaryFolder folder{"sqlite-writes"};
    const auto file = folder.Path() / "tangram-server.sqlite3";
    constexpr int kPlayers = 64;
    std::vector<int> refused(kPlayers, 0);
    std::vector<std::string> documents(kPlayers);
    {
        SqliteStorage storage(file);
        std::barrier start(kPlayers);
        std::vector<std::thread> players;
        for (int player = 0; player < kPlayers; ++player) {
            players.emplace_back([&, player] {
                const bool clashing = player % 2 == 1;
                const std::string userId = clashing ? "taken" : "player-" + std::to_string(player);
                start.arrive_and_wait();
                try {
                    const Account account =
                        storage.CreateDeviceAccount(userId, TokenOf(player), 100, 1'000'000);
                    documents[player] = R"({"player":)" + std::to_string(player) + "}";
                    storage.SaveProgress(account.id, documents[player], 101);
                } catch (const StorageError&) {
                    refused[player] = 1;
                }
            });
        }
        for (auto& player : players) player.join();
    }

    int clashesRefused = 0;
    for (int player = 1; player < kPlayers; player += 2) clashesRefused += refused[player];
    EXPECT_EQ(clashesRefused, kPlayers / 2 - 1) << "exactly one may have the shared user id";

    SqliteStorage reopened(file);
    for (int player = 0; player < kPlayers; ++player) {
        const auto account = reopened.AccountForToken(TokenOf(player), 200);
        if (refused[player] != 0) {
            EXPECT_FALSE(account) << "player " << player << " was refused but has an account";
            continue;
        }
        ASSERT_TRUE(account) << "player " << player << " was acknowledged but is gone";
        EXPECT_EQ(reopened.LoadProgress(account->id), documents[player]) << "player " << player;
    }
}

// A write that throws inside its own transaction leaves nothing half done, and the writer goes
// on with the next one.
TEST(SqliteWrites, AnOperationThatFailsHalfwayLeavesNothingBehind) {
    TestSupport::TemporaryFolder folder{"sqlite-writes"};
    SqliteStorage storage(folder.Path() / "tangram-server.sqlite3");
    const Account first = storage.CreateDeviceAccount("first", TokenOf(1), 100, 1'000'000);
    // The second account's row is inserted, then its token clashes with the first's.
    EXPECT_THROW(storage.CreateDeviceAccount("second", TokenOf(1), 100, 1'000'000), StorageError);
    EXPECT_FALSE(storage.FindAccount("second"));
    EXPECT_EQ(storage.AccountForToken(TokenOf(1), 200)->id, first.id);
    EXPECT_NO_THROW(storage.CreateDeviceAccount("second", TokenOf(2), 100, 1'000'000));
    EXPECT_TRUE(storage.FindAccount("second"));
}

}  // namespace
}  // namespace TangramServer
