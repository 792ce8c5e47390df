// The game's events on the server: what each keeps and what it answers.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/server_process.h"

namespace ServerTest {
namespace {

// An event with nothing to report answers with exactly this, so tests compare whole bodies against
// it and also catch a stray extra field. Json::object() is written out because a default-made Json
// is null, which does not equal an empty object.
const Json kEmptyAnswer = {{"scriptData", Json::object()}};

// The server is shared between tests, but gtest builds a new fixture for each one, so each test
// signs in a player of its own. That is why counts such as pendingAwards can be checked as exact
// numbers: they belong to this player alone.
class Events : public testing::Test {
protected:
    std::unique_ptr<httplib::Client> client_ = SharedServer().Client();
    // Members are initialised in the order they are declared, so this must stay below client_,
    // which it signs in with.
    DeviceAccount player_ = SignIn(*client_);

    // Sends as the fixture's player. Without attributes the event carries an empty object, not
    // null.
    Reply Send(const std::string& key, const Json& attributes = Json::object()) {
        return Event(*client_, player_.token, key, attributes);
    }
    // Looks the account up by its id and not through the player's token, so it still works after a
    // Logout. Tests use it where the event's own answer is empty and shows nothing of what was
    // kept.
    Json Summary() { return AccountSummary(SharedServer(), player_.userId); }
};

// A progress document as the game saves it: plain and scrambled entries, numbers and texts.
Json ProgressDocument(int coins) {
    // Only Coins varies, so two documents made with different amounts are unequal and a test can
    // tell which upload came back. The accented text checks that UTF-8 survives the round trip.
    return {{"LastProgressSyncDate", "03/07/2018 14:05:09"},
            {"Coins", coins},
            {"Level.1.BestTime", 12.5},
            {"Language", "Français"},
            {"cGxheWVy", "c2NyYW1ibGVk"}};
}

TEST_F(Events, ProgressComesBackAsUploadedAndTheLastUploadWins) {
    EXPECT_EQ(Send("LoadPlayerProgress").body, kEmptyAnswer) << "nothing uploaded yet";
    EXPECT_EQ(Send("PlayerProgress", {{"data", ProgressDocument(10)}}).body, kEmptyAnswer);
    EXPECT_EQ(Send("LoadPlayerProgress").body["scriptData"]["data"], ProgressDocument(10));
    EXPECT_EQ(Send("PlayerProgress", {{"data", ProgressDocument(25)}}).status, 200);
    EXPECT_EQ(Send("LoadPlayerProgress").body["scriptData"]["data"], ProgressDocument(25));
    // An empty document is a document too.
    EXPECT_EQ(Send("PlayerProgress", {{"data", Json::object()}}).status, 200);
    // The whole body is compared because the difference lies in the "data" field: it is absent
    // when nothing was uploaded, but present and empty here.
    EXPECT_EQ(Send("LoadPlayerProgress").body, (Json{{"scriptData", {{"data", Json::object()}}}}));
}

TEST_F(Events, AProgressDocumentOfExactlyTheLimitIsKept) {
    // {"a":"xx…x"} is 8 bytes around the text.
    const Json largest = {{"a", std::string(1024 * 1024 - 8, 'x')}};
    // Guards the sum above: 1,048,568 letters plus 8 bytes make 1,048,576. If the text were dumped
    // differently, the test would no longer sit on the limit.
    ASSERT_EQ(largest.dump().size(), 1024u * 1024u);
    EXPECT_EQ(Send("PlayerProgress", {{"data", largest}}).status, 200);
    EXPECT_EQ(Send("LoadPlayerProgress").body["scriptData"]["data"], largest);

    // One letter more gives 1,048,577 bytes, the smallest document that is over the limit.
    const Json tooLarge = {{"a", std::string(1024 * 1024 - 7, 'x')}};
    const Reply refused = Send("PlayerProgress", {{"data", tooLarge}});
    EXPECT_EQ(refused.status, 413);
    // The error is filed under one flat key with a dot in it, not under nested objects.
    EXPECT_TRUE(refused.body["errors"]["attributes.data"].is_string()) << refused.body.dump();
    EXPECT_EQ(Send("LoadPlayerProgress").body["scriptData"]["data"], largest)
        << "a refused upload keeps the one before";
}

TEST_F(Events, ADocumentNestedWithinTheLimitIsKept) {
    // Starts from the bare number 1 and wraps it once per pass, giving 60 objects inside each
    // other with the number at the centre.
    Json nested = 1;
    for (int level = 0; level < 60; ++level) nested = Json{{"n", nested}};
    EXPECT_EQ(Send("PlayerProgress", {{"data", nested}}).status, 200);
    EXPECT_EQ(Send("LoadPlayerProgress").body["scriptData"]["data"], nested);
}

TEST_F(Events, BestTimesKeepTheLowestTimeOfEachLevel) {
    // In these braces a list of pairs that each begin with a text becomes an object, and other
    // lists become arrays. The inner "levels" is therefore an array of three objects, beside "max"
    // in the outer object.
    const Json first = {{"levels",
                         {{"levels",
                           {{{"level", 1}, {"time", 12.5}},
                            {{"level", 2}, {"time", 0}},
                            {{"level", 3}, {"time", 30.25}}}},
                          {"max", 3}}}};
    EXPECT_EQ(Send("UserPlayedLevels", first).body, kEmptyAnswer);
    Json summary = Summary();
    EXPECT_EQ(summary["bestTimes"],
              Json::parse(R"([{"level":1,"time":12.5},{"level":3,"time":30.25}])"))
        << "a time of 0 is no best time";
    EXPECT_EQ(summary["maxLevel"], 3);

    // Each level takes a different path: level 1 is slower (14 against 12.5) and keeps its old
    // time, level 3 is faster (20 against 30.25) and is replaced, and level 4 is new. The max is
    // sent as 4.0 to show that a whole number written as a fraction is accepted.
    const Json second = {{"levels",
                          {{"levels",
                            {{{"level", 1}, {"time", 14}},
                             {{"level", 3}, {"time", 20}},
                             {{"level", 4}, {"time", 9.75}}}},
                           {"max", 4.0}}}};
    EXPECT_EQ(Send("UserPlayedLevels", second).status, 200);
    summary = Summary();
    EXPECT_EQ(summary["bestTimes"],
              Json::parse(
                  R"([{"level":1,"time":12.5},{"level":3,"time":20.0},{"level":4,"time":9.75}])"));
    EXPECT_EQ(summary["maxLevel"], 4);

    // No qualifying level: an empty list and max 1.
    EXPECT_EQ(
        Send("UserPlayedLevels", {{"levels", {{"levels", Json::array()}, {"max", 1}}}}).status,
        200);
    // The three times from before remain: an upload replaces times level by level, not the list as
    // a whole.
    EXPECT_EQ(Summary()["bestTimes"].size(), 3u);
}

TEST_F(Events, LanguageIsKeptAndReplaced) {
    EXPECT_TRUE(Summary()["language"].is_null());
    EXPECT_EQ(Send("Language", {{"language", "French"}}).body, kEmptyAnswer);
    EXPECT_EQ(Summary()["language"], "French");
    EXPECT_EQ(Send("Language", {{"language", "Português"}}).status, 200);
    EXPECT_EQ(Summary()["language"], "Português");
}

TEST_F(Events, ScoresAreKeptInTheOrderSubmitted) {
    // All three stars won in one play: the bits 1, 2 and 4.
    EXPECT_EQ(Send("SubmitScore", {{"score", 120}, {"levelScore", 7}}).body, kEmptyAnswer);
    EXPECT_EQ(Send("SubmitScore", {{"score", 150}, {"levelScore", 0}}).status, 200);
    const Json scores = Summary()["scores"];
    // This must be an ASSERT, since the indexing below needs both entries to exist.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0]["score"], 120);
    EXPECT_EQ(scores[0]["levelScore"], 7);
    EXPECT_EQ(scores[1]["score"], 150);
    EXPECT_EQ(scores[1]["levelScore"], 0);
}

TEST_F(Events, FriendsPlayedLevelIsAnEmptyListWithoutFriends) {
    // The list is present though empty, unlike Awards, which leaves its field out when there is
    // nothing to give.
    EXPECT_EQ(Send("FriendsPlayedLevel", {{"level", 3}}).body,
              (Json{{"scriptData", {{"friends", Json::array()}}}}));
}

TEST_F(Events, AwardsAreHandedOutOnceInTheOrderGranted) {
    EXPECT_EQ(Send("Awards").body, kEmptyAnswer) << "nothing granted yet";
    const Json coins = {{"coins", 100}};
    // The two awards differ in content, so the replies below show which was handed out first.
    const Json pack = {{"boosterPack", {{"key", "hint"}, {"amount", 2}}}, {"unlockedLevels", true}};
    ASSERT_EQ(SharedServer().Admin({"grant-award", player_.userId, coins.dump()}).exitCode, 0);
    ASSERT_EQ(SharedServer().Admin({"grant-award", player_.userId, pack.dump()}).exitCode, 0);
    EXPECT_EQ(Summary()["pendingAwards"], 2);

    // One request hands out one award, the oldest first. Two grants therefore take two requests,
    // and the third finds nothing.
    EXPECT_EQ(Send("Awards").body, (Json{{"scriptData", {{"data", coins}}}}));
    EXPECT_EQ(Send("Awards").body, (Json{{"scriptData", {{"data", pack}}}}));
    EXPECT_EQ(Send("Awards").body, kEmptyAnswer);
    EXPECT_EQ(Summary()["handedOutAwards"], 2);
}

TEST_F(Events, AnAwardAskedForFromManyConnectionsAtOnceGoesToOneOfThem) {
    ASSERT_EQ(SharedServer().Admin({"grant-award", player_.userId, R"({"coins":50})"}).exitCode, 0);
    constexpr int kAsking = 8;
    std::atomic<int> received = 0;
    std::atomic<int> failed = 0;
    std::vector<std::thread> askers;
    for (int asker = 0; asker < kAsking; ++asker) {
        askers.emplace_back([&] {
            // Each thread has its own connection, so the requests can overlap on the server
            // instead of queueing on one client.
            auto client = SharedServer().Client();
            const Reply reply = Event(*client, player_.token, "Awards");
            if (reply.status != 200) ++failed;
            if (reply.body["scriptData"].contains("data")) ++received;
        });
    }
    for (auto& asker : askers) asker.join();
    EXPECT_EQ(failed, 0);
    // Together with no failures, this means the other seven asked successfully and were told there
    // was nothing.
    EXPECT_EQ(received, 1);
}

TEST_F(Events, APushRegistrationIsKeptUntilLogoutNamesIt) {
    // Returns the id the server gave. If the reply has no such field the result is an empty text,
    // which the check on the first id catches.
    const auto registration = [&](const DeviceAccount& player, const std::string& pushId) {
        const Reply reply =
            Post(*client_, "/v1/push-registration",
                 Json{{"deviceOS", "FCM"}, {"pushId", pushId}}.dump(), "Bearer " + player.token);
        EXPECT_EQ(reply.status, 200) << reply.body.dump();
        return reply.body.value("registrationId", std::string());
    };
    const std::string first = registration(player_, "device-push-id");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(registration(player_, "device-push-id"), first) << "the same device, the same id";
    EXPECT_NE(registration(player_, "another-push-id"), first);
    // Three calls but two registrations, because repeating a push id returns the existing one.
    EXPECT_EQ(Summary()["pushRegistrations"], 2);

    // Another account's logout naming this registration leaves it alone.
    const DeviceAccount other = SignIn(*client_);
    // The server answers 200 even though the id belongs to someone else, so only the count
    // afterwards shows that nothing was removed.
    EXPECT_EQ(Event(*client_, other.token, "Logout", {{"PushRegistrationId", first}}).status, 200);
    EXPECT_EQ(Summary()["pushRegistrations"], 2);

    EXPECT_EQ(Send("Logout", {{"PushRegistrationId", first}}).status, 200);
    EXPECT_EQ(Summary()["pushRegistrations"], 1);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct BadGrant {
    const char* name;
    std::string award;
    int exitCode;
};

class RefusedGrant : public testing::TestWithParam<BadGrant> {};

TEST_P(RefusedGrant, IsRefusedAndGrantsNothing) {
    auto client = SharedServer().Client();
    const DeviceAccount player = SignIn(*client);
    EXPECT_EQ(SharedServer().Admin({"grant-award", player.userId, GetParam().award}).exitCode,
              GetParam().exitCode);
    // Checked from both sides: the account shows nothing pending, and the game is handed nothing.
    EXPECT_EQ(AccountSummary(SharedServer(), player.userId)["pendingAwards"], 0);
    EXPECT_EQ(Event(*client, player.token, "Awards").body, kEmptyAnswer);
}

// A malformed award ends with 2, while a good award for an unknown account ends with 1. A misspelt
// field such as "coin" is refused rather than ignored, so a typing error cannot pass as a grant.
const BadGrant kBadGrants[] = {
    {"NotJson", "coins: 5", 2},
    {"NotAnObject", "[5]", 2},
    {"GrantsNothing", "{}", 2},
    {"UnknownField", R"({"coin": 5})", 2},
    {"CoinsText", R"({"coins": "5"})", 2},
    {"CoinsNegative", R"({"coins": -5})", 2},
    {"PackWithoutKey", R"({"boosterPack": {"amount": 2}})", 2},
    {"PackAmountZero", R"({"boosterPack": {"key": "hint", "amount": 0}})", 2},
};

INSTANTIATE_TEST_SUITE_P(Server, RefusedGrant, testing::ValuesIn(kBadGrants),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(Administration, NamesAnAccountThatDoesNotExist) {
    // The award itself is valid here, so the account is the only reason left for the refusal.
    EXPECT_EQ(SharedServer()
                  .Admin({"grant-award", "0123456789abcdef0123456789abcdef", R"({"coins":1})"})
                  .exitCode,
              1);
    EXPECT_EQ(SharedServer().Admin({"account", "nobody"}).exitCode, 1);
}

TEST(Isolation, OneAccountsTokenNeverReachesAnothersData) {
    auto client = SharedServer().Client();
    const DeviceAccount alice = SignIn(*client);
    const DeviceAccount bob = SignIn(*client);
    ASSERT_EQ(Event(*client, alice.token, "PlayerProgress", {{"data", ProgressDocument(1)}}).status,
              200);
    // Asked while the first player's document is already stored, so an answer drawn from the wrong
    // account would show up.
    EXPECT_EQ(Event(*client, bob.token, "LoadPlayerProgress").body, kEmptyAnswer);

    ASSERT_EQ(Event(*client, bob.token, "PlayerProgress", {{"data", ProgressDocument(2)}}).status,
              200);
    EXPECT_EQ(Event(*client, alice.token, "LoadPlayerProgress").body["scriptData"]["data"],
              ProgressDocument(1));
    EXPECT_EQ(Event(*client, bob.token, "LoadPlayerProgress").body["scriptData"]["data"],
              ProgressDocument(2));

    ASSERT_EQ(SharedServer().Admin({"grant-award", alice.userId, R"({"coins":7})"}).exitCode, 0);
    EXPECT_EQ(Event(*client, bob.token, "Awards").body, kEmptyAnswer);
    EXPECT_EQ(Event(*client, bob.token, "SubmitScore", {{"score", 5}, {"levelScore", 1}}).status,
              200);
    EXPECT_TRUE(AccountSummary(SharedServer(), alice.userId)["scores"].empty());
    // Still pending: the other player's request neither received this award nor used it up.
    EXPECT_EQ(AccountSummary(SharedServer(), alice.userId)["pendingAwards"], 1);
}

}  // namespace
}  // namespace ServerTest
