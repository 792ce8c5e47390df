// The social network of our own: leaderboards, friends by invitation code, requests between
// friends with their inboxes, friends' times on a level, and profile pictures.
#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "server/leaderboards.h"
#include "tests/support/server_process.h"
#include "tests/support/temporary_folder.h"

namespace ServerTest {
namespace {

// Plays several people against a running server and checks what each of them sees of the others.
// Helpers register named players and join two of them by passing one's invitation code to the
// other; the tests then act with each player's own token and compare the answers. The leaderboard
// tests share a server that only they use, because they compare whole boards, while the others use
// the common server and keep apart by making new players. The picture tests build their PNG files
// byte by byte, so that each can be valid or damaged in one chosen way.
Reply Call(const ServerProcess& server, const std::string& token, const std::string& path,
           const Json& body = Json::object()) {
    auto client = server.Client();
    return Post(*client, path, body.dump(), "Bearer " + token);
}

// Gives the first key under "errors", which is enough as the refusals tested here name one field.
// A reply without an error gives a text in brackets that matches no key, so a failed comparison
// prints the whole reply.
std::string ErrorKey(const Reply& reply) {
    // The order matters: each test makes the next lookup valid, and begin().key() below needs at
    // least one member.
    if (!reply.body.is_object() || !reply.body["errors"].is_object() ||
        reply.body["errors"].empty()) {
        return "(no error in " + reply.body.dump() + ")";
    }
    return reply.body["errors"].begin().key();
}

// A named player on the shared server, so that friends and boards have names to show.
struct Player {
    std::string userId;
    std::string token;
    std::string name;
    std::string email;  // the password is "pw"
};

Player NewPlayer(const ServerProcess& server) {
    static int made = 0;
    ++made;
    const std::string name = "Pl" + std::to_string(::getpid() % 1000) + "n" + std::to_string(made);
    auto client = server.Client();
    const std::string email = name + "." + std::to_string(::getpid()) + "@example.org";
    const Reply reply =
        Post(*client, "/v1/registration",
             Json{{"userName", email}, {"displayName", name}, {"password", "pw"}}.dump());
    // Throws because GoogleTest's ASSERT macros only work in functions that return void. The
    // exception fails the calling test before it goes on with an empty token.
    if (reply.status != 200) throw std::runtime_error("registration: " + reply.body.dump());
    return {reply.body["userId"], reply.body["accessToken"], name, email};
}

// The friendship goes both ways whoever invites; the two roles only decide whose code is used.
void MakeFriends(const ServerProcess& server, const Player& inviter, const Player& invited) {
    const std::string code = Call(server, inviter.token, "/v1/friends/code").body["code"];
    if (Call(server, invited.token, "/v1/friends/accept", {{"code", code}}).status != 200)
        throw std::runtime_error("accepting a friend failed");
}

// Keeps the order of the server's answer. The tests compare it only with lists of one id or none,
// so they do not depend on that order.
std::vector<std::string> FriendIds(const ServerProcess& server, const Player& player) {
    std::vector<std::string> ids;
    const Reply listed = Call(server, player.token, "/v1/friends/list");
    for (const Json& met : listed.body["friends"]) ids.push_back(met["id"]);
    return ids;
}

// Leaderboards get a server of their own: the shared one's boards hold every other test's
// scores too.
class Leaderboards : public testing::Test {
protected:
    // Runs once before the first test of the suite and not before each one, so scores stay on the
    // boards from one test to the next.
    static void SetUpTestSuite() {
        // The server keeps its data inside this folder, so the folder is made first and deleted
        // last.
        folder_ = new TestSupport::TemporaryFolder("server-boards");
        server_ = new ServerProcess(folder_->Path() / "data");
        server_->Start();
    }
    static void TearDownTestSuite() {
        // Stop gives the exit code, so a server that does not shut down cleanly fails the suite
        // even if each test passed.
        EXPECT_EQ(server_->Stop(), 0);
        delete server_;
        delete folder_;
    }

    // The level score is a required field but has no part in the ranking, so a fixed 1 will do.
    // The function returns void because ASSERT_EQ needs that.
    static void Submit(const Player& player, std::int64_t score) {
        auto client = server_->Client();
        ASSERT_EQ(Event(*client, player.token, "SubmitScore", {{"score", score}, {"levelScore", 1}})
                      .status,
                  200);
    }
    // Reads the board as a newly registered player who has no score, so that reading adds no row
    // to it.
    static Json Board(const std::string& board, int count = 100) {
        const Player reader = NewPlayer(*server_);
        const Reply reply = Call(*server_, reader.token, "/v1/leaderboard",
                                 {{"shortCode", board}, {"entryCount", count}});
        EXPECT_EQ(reply.status, 200) << reply.body.dump();
        return reply.body["entries"];
    }
    static std::vector<std::string> Names(const Json& entries) {
        std::vector<std::string> names;
        for (const Json& entry : entries) names.push_back(entry["userName"]);
        return names;
    }

    // Static because the suite's set-up and tear-down are static, while GoogleTest makes a new
    // fixture object for each test. Pointers let the server start and stop at those two moments.
    static TestSupport::TemporaryFolder* folder_;
    static ServerProcess* server_;
};

TestSupport::TemporaryFolder* Leaderboards::folder_ = nullptr;
ServerProcess* Leaderboards::server_ = nullptr;

// Expects exactly three rows, so it has to run before the other tests of this suite that submit
// scores.
TEST_F(Leaderboards, RankEachAccountsBestScoreAndTiesByWhoReachedItFirst) {
    const Player anna = NewPlayer(*server_);
    const Player ben = NewPlayer(*server_);
    const Player cleo = NewPlayer(*server_);
    Submit(anna, 100);
    Submit(ben, 300);
    Submit(cleo, 100);  // the same as Anna, later
    Submit(anna, 50);   // lower: Anna keeps her 100
    const std::string month = TangramServer::MonthlyBoard(std::time(nullptr));
    // One submission counts on two boards, the one for all time and the one for the current month,
    // and both must show the same order.
    for (const std::string& board : {std::string("allTime"), month}) {
        const Json entries = Board(board);
        EXPECT_EQ(Names(entries), (std::vector<std::string>{ben.name, anna.name, cleo.name}))
            << board;
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0]["rank"], 1);
        EXPECT_EQ(entries[2]["rank"], 3);
        EXPECT_EQ(entries[0]["data"]["score"], 300);
        EXPECT_EQ(entries[1]["data"]["score"], 100);
        // The game reads a player's id from externalIds under "FB"; the server puts its own user
        // id there.
        EXPECT_EQ(entries[0]["externalIds"]["FB"], ben.userId);
    }
    // Cleo reaches 300 after Ben: she stays behind him.
    Submit(cleo, 300);
    EXPECT_EQ(Names(Board("allTime")), (std::vector<std::string>{ben.name, cleo.name, anna.name}));
    // Nothing of this month is on another month's board.
    EXPECT_TRUE(Board("Monthly.period.201901").empty());
    // The board holds three rows by now, so it is entryCount that cuts the list to two.
    EXPECT_EQ(Board("allTime", 2).size(), 2u);
}

TEST_F(Leaderboards, ShowTheBestHundredOnly) {
    // Device accounts, quicker to make than named ones; rows are told apart by their ids.
    auto client = server_->Client();
    std::vector<std::string> ids;
    // Scores run from 1,000,000 to 1,000,102, so ids[i] belongs to the score 1,000,000 + i. The
    // best is ids[102] and the hundredth is ids[3]; the first three accounts made fall off the
    // end. These scores are far above those of the first test, whose rows therefore cannot appear
    // among the hundred.
    for (int i = 0; i < 103; ++i) {
        const DeviceAccount player = SignIn(*client);
        ids.push_back(player.userId);
        Submit({player.userId, player.token, "", ""}, 1'000'000 + i);
    }
    const Json entries = Board("allTime");
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries[0]["externalIds"]["FB"], ids[102]);
    EXPECT_EQ(entries[0]["data"]["score"], 1'000'102);
    EXPECT_EQ(entries[99]["externalIds"]["FB"], ids[3]);
    EXPECT_EQ(entries[99]["rank"], 100);
}

// The top of a board is read along the index (board, score): with many accounts on the board
// the database neither reads them all nor sorts them.
TEST_F(Leaderboards, AreReadAlongTheirIndexNotByScanningEveryAccount) {
    // The two databases have different ways to produce the numbers 1 to 20000; the inserts that
    // use them are the same for both.
    const bool sqlite = server_->Database() == "sqlite";
    const std::string numbers =
        sqlite ? "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                 "SELECT i FROM n"
               : "SELECT generate_series(1, 20000) AS i";
    // Written straight to the database, since 20000 sign-ins over HTTP would take far longer. The
    // ids run from bulk1 to bulk20000, and the number in them is used again by the next statement.
    OnDatabase(*server_,
               "INSERT INTO accounts (public_id, kind, display_name, created_at) SELECT 'bulk' || "
               "i, 'device', 'Bulk' || i, 0 FROM (" +
                   numbers + ") AS numbers");
    // substr from position 5 skips "bulk" and leaves the number n. The score is n % 5000 and n is
    // also the order of reaching it, so each score is shared by four accounts: 4999 belongs to
    // numbers 4999, 9999, 14999 and 19999. The month lies far in the past, so no submitted score
    // can land on this board.
    OnDatabase(*server_,
               "INSERT INTO board_entries (board, account_id, score, reached) SELECT "
               "'Monthly.period.199901', id, CAST(substr(public_id, 5) AS INTEGER) % 5000, "
               "CAST(substr(public_id, 5) AS INTEGER) FROM accounts WHERE public_id LIKE 'bulk%'");
    // Refreshes the planner's statistics. Without them it might plan for an almost empty table,
    // where a full scan is a sensible choice.
    OnDatabase(*server_, "ANALYZE");
    const CommandRun plan = server_->Admin({"leaderboard", "Monthly.period.199901", "--explain"});
    ASSERT_EQ(plan.exitCode, 0);
    const std::string text = Json::parse(plan.out)["plan"].dump();
    // Finding the index in the plan is not enough, as a plan can use an index and still sort the
    // rows afterwards. The three checks below rule out a sort or a full scan.
    EXPECT_NE(text.find("board_entries_by_score"), std::string::npos) << text;
    EXPECT_EQ(text.find("TEMP B-TREE"), std::string::npos) << text;  // SQLite's sort
    EXPECT_EQ(text.find("Seq Scan on board_entries"), std::string::npos) << text;
    EXPECT_EQ(text.find("Sort"), std::string::npos) << text;  // PostgreSQL's

    const Json top = Board("Monthly.period.199901", 3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0]["data"]["score"], 4999);
    EXPECT_EQ(top[0]["userName"], "Bulk4999") << "of the equal scores, the first reached";
    EXPECT_EQ(top[1]["userName"], "Bulk9999");
}

TEST_F(Leaderboards, RefuseBoardsThatCannotExist) {
    const Player reader = NewPlayer(*server_);
    struct Case {
        Json body;
        std::string key;
    };
    // Each body has one thing wrong: a thirteenth month, a name cut short, a name of no known
    // form, a count on either side of the range 1 to 100, a missing count, and a field that is not
    // known.
    const Case cases[] = {
        {{{"shortCode", "Monthly.period.202713"}, {"entryCount", 100}}, "shortCode"},
        {{{"shortCode", "Monthly.period.2027"}, {"entryCount", 100}}, "shortCode"},
        {{{"shortCode", "monthly"}, {"entryCount", 100}}, "shortCode"},
        {{{"shortCode", "allTime"}, {"entryCount", 101}}, "entryCount"},
        {{{"shortCode", "allTime"}, {"entryCount", 0}}, "entryCount"},
        {{{"shortCode", "allTime"}}, "entryCount"},
        {{{"shortCode", "allTime"}, {"entryCount", 5}, {"friendsOnly", true}}, "friendsOnly"},
    };
    for (const Case& refused : cases) {
        const Reply reply = Call(*server_, reader.token, "/v1/leaderboard", refused.body);
        EXPECT_EQ(reply.status, 400) << refused.body.dump();
        EXPECT_EQ(ErrorKey(reply), refused.key) << refused.body.dump();
    }
    auto client = server_->Client();
    // The body is valid and no token is sent, so the 401 shows that boards are for signed-in
    // players only.
    EXPECT_EQ(Post(*client, "/v1/leaderboard", R"({"shortCode":"allTime","entryCount":1})").status,
              401);
}

TEST(MonthlyBoard, IsTheUtcMonthOfTheSubmission) {
    struct Case {
        TangramServer::Seconds when;
        const char* board;
    };
    // The first four times are two pairs one second apart on either side of a month's end and a
    // year's end. A board worked out in local time or with an off-by-one month would fail one of
    // them.
    const Case cases[] = {
        {1'801'439'999, "Monthly.period.202701"},  // 2027-01-31 23:59:59 UTC
        {1'801'440'000, "Monthly.period.202702"},  // 2027-02-01 00:00:00 UTC
        {1'830'297'599, "Monthly.period.202712"},  // 2027-12-31 23:59:59 UTC
        {1'830'297'600, "Monthly.period.202801"},  // 2028-01-01 00:00:00 UTC
        {1'835'395'200, "Monthly.period.202802"},  // 2028-02-29 00:00:00 UTC, a leap day
    };
    using TangramServer::IsBoardName;
    for (const Case& month : cases)
        EXPECT_EQ(TangramServer::MonthlyBoard(month.when), month.board) << month.when;
    EXPECT_TRUE(IsBoardName("allTime"));
    EXPECT_TRUE(IsBoardName("Monthly.period.202712"));
    // Three near misses: month 00, a text of the right length with a character that is not a
    // digit, and one digit too many.
    EXPECT_FALSE(IsBoardName("Monthly.period.202700"));
    EXPECT_FALSE(IsBoardName("Monthly.period.2027-1"));
    EXPECT_FALSE(IsBoardName("Monthly.period.2027011"));
}

TEST(Friends, MeetThroughAValidInvitationCodeOnly) {
    const ServerProcess& server = SharedServer();
    const Player anna = NewPlayer(server);
    const Player ben = NewPlayer(server);
    const Player cleo = NewPlayer(server);
    const Reply code = Call(server, anna.token, "/v1/friends/code");
    ASSERT_EQ(code.status, 200);
    const std::string text = code.body["code"];
    EXPECT_EQ(text.size(), 10u);
    EXPECT_EQ(Call(server, anna.token, "/v1/friends/code").body["code"], text) << "one code each";

    struct Case {
        Json body;
        int status;
        std::string key;
    };
    // A well-formed text that is nobody's code gets 404, even an empty one, while a wrong type, a
    // missing code or an unknown field gets 400. The last row uses Anna's real code, so the extra
    // field alone must stop the friendship.
    const Case refused[] = {
        {{{"code", "0000000000"}}, 404, "code"},
        {{{"code", ""}}, 404, "code"},
        {{{"code", 1234}}, 400, "code"},
        {Json::object(), 400, "code"},
        {{{"code", text}, {"as", "friend"}}, 400, "as"},
    };
    for (const Case& attempt : refused) {
        const Reply reply = Call(server, ben.token, "/v1/friends/accept", attempt.body);
        EXPECT_EQ(reply.status, attempt.status) << attempt.body.dump();
        EXPECT_EQ(ErrorKey(reply), attempt.key) << attempt.body.dump();
    }
    EXPECT_EQ(ErrorKey(Call(server, anna.token, "/v1/friends/accept", {{"code", text}})), "code")
        << "no one befriends themselves";
    // Read after the whole loop: none of the refused attempts left a friendship behind.
    EXPECT_TRUE(FriendIds(server, ben).empty());

    // Typed in lower case, the code still works; friendship goes both ways.
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(::tolower(c));
    const Reply accepted = Call(server, ben.token, "/v1/friends/accept", {{"code", lower}});
    ASSERT_EQ(accepted.status, 200) << accepted.body.dump();
    EXPECT_EQ(accepted.body["friend"]["id"], anna.userId);
    EXPECT_EQ(accepted.body["friend"]["displayName"], anna.name);
    EXPECT_EQ(FriendIds(server, ben), std::vector<std::string>{anna.userId});
    EXPECT_EQ(FriendIds(server, anna), std::vector<std::string>{ben.userId});
    // Cleo took no part, so the friendship of the other two must not show up in her list.
    EXPECT_TRUE(FriendIds(server, cleo).empty());
    const Json listed = Call(server, anna.token, "/v1/friends/list").body["friends"][0];
    EXPECT_EQ(listed["displayName"], ben.name);
    EXPECT_EQ(listed["externalIds"]["FB"], ben.userId);
    // Accepting again changes nothing.
    EXPECT_EQ(Call(server, ben.token, "/v1/friends/accept", {{"code", text}}).status, 200);
    EXPECT_EQ(FriendIds(server, anna).size(), 1u);

    // A stranger cannot end it.
    EXPECT_EQ(Call(server, cleo.token, "/v1/friends/remove", {{"id", ben.userId}}).body["removed"],
              false);
    EXPECT_EQ(FriendIds(server, anna), std::vector<std::string>{ben.userId});
    // Removing ends it both ways.
    const Reply removed = Call(server, anna.token, "/v1/friends/remove", {{"id", ben.userId}});
    EXPECT_EQ(removed.body["removed"], true);
    EXPECT_TRUE(FriendIds(server, anna).empty());
    EXPECT_TRUE(FriendIds(server, ben).empty());
    // Removing someone who is no longer a friend is not an error and answers false, so a repeated
    // request does no harm. A text that is not an id at all, like "Ben" below, is an error.
    EXPECT_EQ(Call(server, anna.token, "/v1/friends/remove", {{"id", ben.userId}}).body["removed"],
              false);
    EXPECT_EQ(ErrorKey(Call(server, anna.token, "/v1/friends/remove", {{"id", "Ben"}})), "id");
}

// Each test gets a new fixture object and with it three new players, so inboxes start out empty
// although the server is shared.
class Requests : public testing::Test {
protected:
    // Must stay above the players: members are initialised in the order of their declaration, and
    // the players are registered on this server.
    const ServerProcess& server_ = SharedServer();
    Player anna_ = NewPlayer(server_);
    Player ben_ = NewPlayer(server_);
    Player stranger_ = NewPlayer(server_);

    // Only Anna and Ben become friends; the third player stays a stranger to both.
    void SetUp() override { MakeFriends(server_, anna_, ben_); }
    Json Inbox(const Player& player) {
        return Call(server_, player.token, "/v1/requests/inbox").body["requests"];
    }
};

TEST_F(Requests, ReachTheAddresseesInboxAndOnlyTheAddresseeTakesThemOut) {
    const Reply sent = Call(server_, ben_.token, "/v1/requests/send",
                            {{"type", "asklife"}, {"to", {anna_.userId}}});
    ASSERT_EQ(sent.status, 200) << sent.body.dump();
    ASSERT_EQ(sent.body["sent"].size(), 1u);
    const std::string id = sent.body["sent"][0];
    Call(server_, ben_.token, "/v1/requests/send", {{"type", "sendlife"}, {"to", {anna_.userId}}});

    // The inbox lists the older request first, which is why the two entries can be checked by
    // position.
    const Json inbox = Inbox(anna_);
    ASSERT_EQ(inbox.size(), 2u);
    // Compares the whole object, so a missing field or an additional one fails as well.
    EXPECT_EQ(inbox[0], (Json{{"id", id},
                              {"from", {{"id", ben_.userId}, {"name", ben_.name}}},
                              {"data", {{"type", "asklife"}}}}));
    EXPECT_EQ(inbox[1]["data"]["type"], "sendlife");
    EXPECT_TRUE(Inbox(ben_).empty()) << "the sender's inbox holds nothing";
    EXPECT_EQ(AccountSummary(server_, anna_.userId)["inbox"], 2);
    EXPECT_EQ(AccountSummary(server_, anna_.userId)["friends"], 1);
    EXPECT_TRUE(Inbox(stranger_).empty());

    // Neither the sender nor a stranger can take Anna's requests out.
    for (const Player* other : {&ben_, &stranger_}) {
        const Reply taken = Call(server_, other->token, "/v1/requests/take", {{"ids", {id}}});
        // Ids that are not in the caller's own inbox are passed over and not refused: the answer
        // is 200 with a count of 0. The count is the only sign that nothing was taken.
        EXPECT_EQ(taken.status, 200);
        EXPECT_EQ(taken.body["taken"], 0);
    }
    EXPECT_EQ(Inbox(anna_).size(), 2u);
    EXPECT_EQ(Call(server_, anna_.token, "/v1/requests/take", {{"ids", {id}}}).body["taken"], 1);
    // Taking a request removes it, so the same id counts once and then no more. A client that
    // repeats the call cannot collect the same life twice.
    EXPECT_EQ(Call(server_, anna_.token, "/v1/requests/take", {{"ids", {id}}}).body["taken"], 0);
    ASSERT_EQ(Inbox(anna_).size(), 1u);
    EXPECT_EQ(Inbox(anna_)[0]["data"]["type"], "sendlife");
}

TEST_F(Requests, GoToFriendsOnceEachAndNeverToStrangers) {
    // Anna is a friend and stands first in the list, the stranger second. The error names position
    // 1, and Anna's inbox stays empty, so the whole list is checked before the first request goes
    // out.
    const Reply refused = Call(server_, ben_.token, "/v1/requests/send",
                               {{"type", "sendlife"}, {"to", {anna_.userId, stranger_.userId}}});
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(ErrorKey(refused), "to[1]");
    EXPECT_TRUE(Inbox(anna_).empty()) << "a refused request sends nothing";
    EXPECT_TRUE(Inbox(stranger_).empty());

    const Reply twice = Call(server_, ben_.token, "/v1/requests/send",
                             {{"type", "sendlife"}, {"to", {anna_.userId, anna_.userId}}});
    // The same friend named twice in one call gets one request, and the answer lists one id.
    EXPECT_EQ(twice.body["sent"].size(), 1u);
    EXPECT_EQ(Inbox(anna_).size(), 1u);

    struct Case {
        Json body;
        std::string key;
    };
    // 51 entries are refused although they all name one friend, so the length of the list is
    // checked before repeated names are dropped.
    std::vector<std::string> many(51, anna_.userId);
    const Case cases[] = {
        {{{"type", "givecoins"}, {"to", {anna_.userId}}}, "type"},
        {{{"type", "asklife"}, {"to", Json::array()}}, "to"},
        {{{"type", "asklife"}, {"to", many}}, "to"},
        {{{"type", "asklife"}, {"to", {"Anna"}}}, "to[0]"},
        {{{"type", "asklife"}}, "to"},
        {{{"type", "asklife"}, {"to", {anna_.userId}}, {"data", {{"type", "asklife"}}}}, "data"},
    };
    for (const Case& bad : cases) {
        const Reply reply = Call(server_, ben_.token, "/v1/requests/send", bad.body);
        EXPECT_EQ(reply.status, 400) << bad.body.dump();
        EXPECT_EQ(ErrorKey(reply), bad.key) << bad.body.dump();
    }
    // A malformed id is an error with its position in the list, unlike a well-formed id from
    // another inbox, which is passed over.
    EXPECT_EQ(ErrorKey(Call(server_, anna_.token, "/v1/requests/take", {{"ids", {"x"}}})),
              "ids[0]");
    // Friends no more, no more requests.
    Call(server_, anna_.token, "/v1/friends/remove", {{"id", ben_.userId}});
    EXPECT_EQ(Call(server_, ben_.token, "/v1/requests/send",
                   {{"type", "sendlife"}, {"to", {anna_.userId}}})
                  .status,
              403);
}

TEST_F(Requests, AFullInboxTakesNoMore) {
    // Repeats within one call are dropped, but separate calls each add a request of their own, so
    // one friend can fill the inbox. The loop stops at the first one that does not get through and
    // prints its number.
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(Call(server_, ben_.token, "/v1/requests/send",
                       {{"type", "asklife"}, {"to", {anna_.userId}}})
                      .body["sent"]
                      .size(),
                  1u)
            << i;
    }
    // For a full inbox the list of sent ids is empty, so the sender can tell that the request did
    // not arrive.
    EXPECT_TRUE(Call(server_, ben_.token, "/v1/requests/send",
                     {{"type", "asklife"}, {"to", {anna_.userId}}})
                    .body["sent"]
                    .empty());
    // Exactly 200: the refused request neither came in nor pushed out an older one.
    EXPECT_EQ(Inbox(anna_).size(), 200u);
}

TEST(FriendsPlayedLevel, AnswersFriendsBestTimesFastestFirst) {
    const ServerProcess& server = SharedServer();
    const Player me = NewPlayer(server);
    const Player slow = NewPlayer(server);
    const Player fast = NewPlayer(server);
    const Player stranger = NewPlayer(server);
    MakeFriends(server, me, slow);
    // The roles are swapped on purpose: here "me" accepts a code, above "me" gave one. Friends
    // from both directions must appear.
    MakeFriends(server, fast, me);
    auto client = server.Client();
    // Reports one time for level 4. The nested braces become
    // {"levels":{"levels":[{"level":4,"time":...}],"max":4}}.
    const auto played = [&](const Player& player, double time) {
        const Json levels = {
            {"levels", {{"levels", {{{"level", 4}, {"time", time}}}}, {"max", 4}}}};
        ASSERT_EQ(Event(*client, player.token, "UserPlayedLevels", levels).status, 200);
    };
    // My own 3.0 and the stranger's 1.0 are faster than both friends, so either would head the
    // list if it were let in by mistake. The slower friend reports first, so the order of arrival
    // cannot pass for the order by time.
    played(me, 3.0);
    played(slow, 20.5);
    played(fast, 9.25);
    played(stranger, 1.0);

    const Reply answer = Event(*client, me.token, "FriendsPlayedLevel", {{"level", 4}});
    ASSERT_EQ(answer.status, 200);
    const Json friends = answer.body["scriptData"]["friends"];
    ASSERT_EQ(friends.size(), 2u) << friends.dump();
    EXPECT_EQ(friends[0], (Json{{"time", 9.25},
                                {"displayName", fast.name},
                                {"id", fast.userId},
                                {"externalIds", {{"FB", fast.userId}}}}));
    EXPECT_EQ(friends[1]["id"], slow.userId);
    EXPECT_EQ(friends[1]["time"], 20.5);
    // A level that no friend has played gives an empty list, not a missing field.
    EXPECT_EQ(Event(*client, me.token, "FriendsPlayedLevel", {{"level", 5}})
                  .body["scriptData"]["friends"],
              Json::array());
}

// A PNG of the given size, grey at one bit a pixel, its image data a zlib stream of stored
// blocks, so that a 512 × 512 picture stays well under the size limit.
std::string Png(std::uint32_t width, std::uint32_t height, std::size_t padding = 0) {
    // The CRC-32 that PNG prescribes, worked out bit by bit without a table: it starts with all
    // bits set and is inverted at the end.
    const auto crc = [](const std::string& bytes) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            // The cast matters where char is signed: a byte such as 0xAA would otherwise be
            // widened to a negative number and change the upper 24 bits too.
            c ^= static_cast<unsigned char>(byte);
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xFFFFFFFFu;
    };
    // PNG stores its numbers with the highest byte first, so 512 becomes 00 00 02 00.
    const auto be = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The length counts the data only, while the checksum covers the type and the data but not the
    // length.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        return be(static_cast<std::uint32_t>(data.size())) + type + data + be(crc(type + data));
    };
    std::string rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        // Each row begins with a filter byte, where 0 means that the pixels are stored unchanged.
        rows += '\0';
        // Eight pixels share a byte and a part of a byte counts as a whole one, so a width of 1
        // takes one byte and a width of 512 takes 64. A 512 × 512 picture comes to 65 × 512 =
        // 33280 bytes.
        for (std::uint32_t x = 0; x < (width + 7) / 8; ++x)
            rows += static_cast<char>(y % 2 ? 0xAA : 0x55);
    }
    std::string zlib = "\x78\x01";
    // A stored block gives its size in 16 bits and so holds at most 65535 bytes; longer data is
    // spread over several blocks. At least one row is needed, or no block would be written.
    for (std::size_t at = 0; at < rows.size(); at += 65535) {
        const std::size_t size = std::min<std::size_t>(65535, rows.size() - at);
        // The lowest bit marks the last block, and the two bits above it stay 0 for "stored".
        zlib += static_cast<char>(at + size == rows.size() ? 1 : 0);
        // The size goes in with its low byte first, followed by its complement as a check. For
        // 33280, which is 0x8200, the four bytes are 00 82 FF 7D.
        zlib += static_cast<char>(size & 0xFF);
        zlib += static_cast<char>(size >> 8);
        zlib += static_cast<char>(~size & 0xFF);
        zlib += static_cast<char>((~size >> 8) & 0xFF);
        zlib += rows.substr(at, size);
    }
    // Adler-32, the checksum that closes a zlib stream. It is taken over the rows as they were
    // before being packed into blocks, and unlike the block sizes it is stored with its highest
    // byte first.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : rows) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    zlib += be((b << 16) | a);
    std::string png = "\x89PNG\r\n\x1a\n";
    // After the width and height come the bit depth 1 and four zeros, for grey, the standard
    // compression and filtering, and no interlacing: 13 bytes in all.
    png += chunk("IHDR", be(width) + be(height) + std::string{'\x01', '\0', '\0', '\0', '\0'});
    // A text chunk makes the file larger without touching the picture, so a small image can go
    // over the size limit. The zero byte that ends the keyword is added as a string of length 1,
    // since inside a literal it would end the text there.
    if (padding > 0)
        png += chunk("tEXt", "Comment" + std::string(1, '\0') + std::string(padding, 'x'));
    png += chunk("IDAT", zlib);
    png += chunk("IEND", "");
    return png;
}

// The result is empty when no answer arrived, so a caller has to test it before reading the
// status.
httplib::Result PutPicture(const std::string& token, const std::string& png) {
    auto client = SharedServer().Client();
    return client->Put("/v1/picture", {{"Authorization", "Bearer " + token}}, png, "image/png");
}

TEST(Pictures, APngOfAtMost512SquareIsServedForItsAccount) {
    const Player player = NewPlayer(SharedServer());
    auto client = SharedServer().Client();
    EXPECT_EQ(client->Get(("/v1/picture/" + player.userId).c_str())->status, 404);
    // Signs in again at each call, so it shows what the game is told at that moment and not what
    // held when the player registered.
    const auto avatar = [&] {
        return Post(*client, "/v1/sign-in",
                    Json{{"userName", player.email}, {"password", "pw"}}.dump())
            .body["scriptData"];
    };
    EXPECT_EQ(avatar(), Json::object()) << "no picture, no avatar";
    // The second picture has the largest size allowed and the third the smallest. Each goes to the
    // same account, so each round also checks that the new picture takes the place of the last.
    for (const std::string& png : {Png(64, 48), Png(512, 512), Png(1, 1)}) {
        const auto put = PutPicture(player.token, png);
        ASSERT_TRUE(put);
        EXPECT_EQ(put->status, 200) << put->body;
        EXPECT_EQ(Json::parse(put->body)["picture"], "/v1/picture/" + player.userId);
        const auto got = client->Get(("/v1/picture/" + player.userId).c_str());
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, 200);
        EXPECT_EQ(got->get_header_value("Content-Type"), "image/png");
        EXPECT_EQ(got->body, png) << "the last picture replaces the one before";
    }
    // Signing in tells the game where its picture is.
    EXPECT_EQ(avatar(), (Json{{"avatar", "/v1/picture/" + player.userId}}));
}

TEST(Pictures, AnythingElseIsRefusedAndTheOldPictureStays) {
    const Player player = NewPlayer(SharedServer());
    const std::string kept = Png(8, 8);
    ASSERT_EQ(PutPicture(player.token, kept)->status, 200);
    std::string badCrc = Png(8, 8);
    // The signature takes 8 bytes and the IHDR chunk starts with 8 more for length and type, so
    // its 13 bytes of data end at 28 and its checksum fills bytes 29 to 32. Flipping a bit in byte
    // 30 damages the checksum alone.
    badCrc[30] = static_cast<char>(badCrc[30] ^ 1);
    const std::string valid = Png(8, 8);
    struct Case {
        const char* name;
        std::string bytes;
        int status;
    };
    // The JPEG start is given its length of 10, as the zero byte in it would otherwise end the
    // string early. Cutting 6 bytes off goes through the middle of the 12-byte IEND chunk. In the
    // last row the padding alone is 256 KiB, so the rest of the file takes it over the limit, and
    // the answer is 413, not 400.
    const Case cases[] = {
        {"jpeg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) + std::string(100, 'j'), 400},
        {"empty", "", 400},
        {"wider than 512", Png(513, 8), 400},
        {"taller than 512", Png(8, 513), 400},
        {"no pixels wide", Png(0, 8), 400},
        {"damaged crc", badCrc, 400},
        {"cut short", valid.substr(0, valid.size() - 6), 400},
        {"bytes after the end", valid + "tail", 400},
        {"over 256 KiB", Png(16, 16, 256 * 1024), 413},
    };
    for (const Case& bad : cases) {
        const auto reply = PutPicture(player.token, bad.bytes);
        ASSERT_TRUE(reply) << bad.name;
        EXPECT_EQ(reply->status, bad.status) << bad.name << ": " << reply->body;
        EXPECT_TRUE(Json::parse(reply->body)["errors"]["body"].is_string()) << bad.name;
    }
    auto client = SharedServer().Client();
    // Read once after all the refusals: the first picture must come back byte for byte.
    EXPECT_EQ(client->Get(("/v1/picture/" + player.userId).c_str())->body, kept);
    // The picture itself was accepted above, so the token is the only reason left for a refusal.
    EXPECT_EQ(PutPicture("not a token", kept)->status, 401);
}

}  // namespace
}  // namespace ServerTest
