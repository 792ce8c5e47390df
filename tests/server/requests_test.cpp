// Device sign-in, the bearer token and the refusals every request can meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/server_process.h"

namespace ServerTest {
namespace {

// Drives a running server over HTTP and checks how it hands out accounts and tokens and how it
// turns requests away. The tests talk to one shared server, so a test that looks at stored state
// first signs in a new device account and cannot be disturbed by another test's data. Two tables
// carry the bulk of the cases: one pairs a path and body with the expected status and error key
// under a valid token, the other pairs a valid body with a bad Authorization header. After a
// refusal, loading the player's progress and getting an empty scriptData object shows that nothing
// was stored and that the server still answers.
TEST(DeviceSignIn, MakesANewAccountWithItsOwnTokenEachTime) {
    auto client = SharedServer().Client();
    const DeviceAccount first = SignIn(*client);
    const DeviceAccount second = SignIn(*client);
    EXPECT_NE(first.userId, second.userId);
    EXPECT_NE(first.token, second.token);
    // 256 bits in URL-safe Base64 without padding.
    EXPECT_EQ(first.token.size(), 43u);
    EXPECT_EQ(first.token.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    // The id has a fixed length of its own, 32 characters, so it cannot be mistaken for a
    // 43-character token.
    EXPECT_EQ(first.userId.size(), 32u);

    const Json summary = AccountSummary(SharedServer(), first.userId);
    EXPECT_EQ(summary["kind"], "device");
    EXPECT_EQ(summary["activeTokens"], 1);
    // Each token opens its own account.
    EXPECT_EQ(Event(*client, first.token, "LoadPlayerProgress").status, 200);
}

// Sign-in needs no input, so a body of no bytes is accepted here, while the same empty body sent
// to /v1/event is refused with 400 in the table below. Text that is not JSON is refused on both
// paths.
TEST(DeviceSignIn, AnEmptyBodyDoesToo) {
    auto client = SharedServer().Client();
    const Reply reply = Post(*client, "/v1/device-sign-in", "");
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.body.contains("accessToken"));
}

// The library would inflate a compressed body in full before checking its size.
TEST(RequestBody, ACompressedOneIsRefusedUnread) {
    auto client = SharedServer().Client();
    const DeviceAccount player = SignIn(*client);
    // The setting belongs to the client and not to one request, so it holds for each body sent
    // until it is switched off again below.
    client->set_compress(true);
    const Reply reply = Event(*client, player.token, "PlayerProgress", {{"data", {{"Coins", 5}}}});
    EXPECT_EQ(reply.status, 415);
    EXPECT_TRUE(reply.body["errors"]["body"].is_string()) << reply.body.dump();
    // Without this the check that follows would send a compressed body too and be answered with
    // 415 instead of the progress.
    client->set_compress(false);
    // An empty scriptData shows that the Coins value in the refused body was never stored.
    EXPECT_EQ(Event(*client, player.token, "LoadPlayerProgress").body,
              (Json{{"scriptData", Json::object()}}));
}

// A chunked request carries no Content-Length, so the server cannot refuse it by its declared size
// and has to count the bytes as they arrive. The body is a valid PlayerProgress event apart from
// its size, a little over 2 MiB.
TEST(RequestBody, AChunkedOneIsHeldToTheSameLimit) {
    auto client = SharedServer().Client();
    const DeviceAccount player = SignIn(*client);
    const std::string body =
        Json{{"eventKey", "PlayerProgress"},
             {"attributes", {{"data", {{"a", std::string(2 * 1024 * 1024, 'x')}}}}}}
            .dump();
    httplib::Headers headers = {{"Authorization", "Bearer " + player.token}};
    std::size_t offset = 0;
    // This overload takes a content provider without a total length, which is what makes the
    // library send the body in chunks.
    const auto result = client->Post(
        "/v1/event", headers,
        [&](std::size_t, httplib::DataSink& sink) {
            // Calling done ends the chunked body. Returning true afterwards reports success, as
            // false would cancel the request.
            if (offset >= body.size()) {
                sink.done();
                return true;
            }
            // Pieces of 64 KiB: the 2 MiB of text fill 32 of them, and the few bytes of JSON
            // around the text make a short 33rd one. The minimum keeps that last piece from
            // reading past the end of the body.
            const std::size_t size = std::min<std::size_t>(64 * 1024, body.size() - offset);
            const bool written = sink.write(body.data() + offset, size);
            offset += size;
            // Once the server has closed the connection the write fails, and passing that on stops
            // the upload at once.
            return written;
        },
        "application/json");
    // The server may answer before the whole body is sent and close; either way nothing is kept.
    if (result) {
        EXPECT_EQ(result->status, 413);
    }
    EXPECT_EQ(Event(*client, player.token, "LoadPlayerProgress").body,
              (Json{{"scriptData", Json::object()}}));
}

// One row of the refusal table: the request to send and the answer to expect. The path and body go
// out as written, so a row can hold broken JSON.
struct Refusal {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores only, or GoogleTest stops at start-up.
    const char* name;
    std::string path;
    std::string body;
    int status;
    // The member of "errors" that must be present. It is the path to the offending field, with
    // list positions counted from 0, such as attributes.levels.levels[1].time for the second
    // entry. It is "body" when the body as a whole is at fault and "request" for an unknown path.
    std::string errorKey;
};

// TEST_P needs a fixture class that carries the parameter type; there is no set-up to share.
class RefusedRequest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedRequest, GetsAnErrorObjectAndTheServerGoesOn) {
    const Refusal& refusal = GetParam();
    auto client = SharedServer().Client();
    // A new account for each row: the last check expects empty progress, which only holds for an
    // account that has never saved any.
    const DeviceAccount account = SignIn(*client);
    // The token is valid, so the refusal must come from the path or the body and not from
    // authentication.
    const Reply reply = Post(*client, refusal.path, refusal.body, "Bearer " + account.token);
    EXPECT_EQ(reply.status, refusal.status) << reply.body.dump();
    // ASSERT and not EXPECT, here and on the next check, because the lines after them look up
    // members and that needs an object.
    ASSERT_TRUE(reply.body.is_object()) << "the answer is not JSON";
    ASSERT_TRUE(reply.body["errors"].is_object()) << reply.body.dump();
    EXPECT_TRUE(reply.body["errors"].contains(refusal.errorKey)) << reply.body.dump();
    EXPECT_TRUE(reply.body["errors"][refusal.errorKey].is_string());
    // The refusal changed nothing and the server still answers.
    EXPECT_EQ(Event(*client, account.token, "LoadPlayerProgress").body,
              (Json{{"scriptData", Json::object()}}));
}

// Nested(2) gives "[[]]", which is valid JSON, so only its depth can be the reason for a refusal.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Both arguments are pasted in as they are, without escaping. The attributes must therefore be
// JSON text already, and a row can pass the wrong type: EventBody("Awards", "[]") gives
// {"eventKey":"Awards","attributes":[]}.
std::string EventBody(const std::string& key, const std::string& attributes) {
    return R"({"eventKey":")" + key + R"(","attributes":)" + attributes + "}";
}

// Rows differ from a valid request in one point, so that the error key shows which check caught
// it. The two large bodies meet different limits: 1200 KiB of text is too much for the body as a
// whole, while 1 MiB passes that check and is then refused as attributes.data. TooDeep puts 70
// arrays inside three objects, 73 levels in all. LevelScoreBeyondTheStarBits sends 8, the first
// number that does not fit in three bits, and FriendsLevelHuge sends 2^64 - 1, which no signed
// 64-bit integer can hold.
const Refusal kRefusals[] = {
    {"NotJson", "/v1/event", "{eventKey: Language}", 400, "body"},
    {"Empty", "/v1/event", "", 400, "body"},
    {"TruncatedJson", "/v1/event", R"({"eventKey":"Awards")", 400, "body"},
    {"NotAnObject", "/v1/event", R"(["Awards"])", 400, "body"},
    {"MissingEventKey", "/v1/event", R"({"attributes":{}})", 400, "eventKey"},
    {"EventKeyNotText", "/v1/event", R"({"eventKey":7})", 400, "eventKey"},
    {"EventKeyTooLong", "/v1/event", R"({"eventKey":")" + std::string(65, 'A') + R"("})", 400,
     "eventKey"},
    {"UnknownEvent", "/v1/event", R"({"eventKey":"GiveMeCoins"})", 400, "eventKey"},
    {"UnknownEnvelopeField", "/v1/event", R"({"eventKey":"Awards","extra":1})", 400, "extra"},
    {"AttributesNotAnObject", "/v1/event", EventBody("Awards", "[]"), 400, "attributes"},
    {"TooDeep", "/v1/event", EventBody("PlayerProgress", R"({"data":{"a":)" + Nested(70) + "}}"),
     400, "body"},
    {"BodyTooLarge", "/v1/event",
     EventBody("PlayerProgress", R"({"data":{"a":")" + std::string(1200 * 1024, 'x') + R"("}})"),
     413, "body"},
    {"ProgressTooLarge", "/v1/event",
     EventBody("PlayerProgress", R"({"data":{"a":")" + std::string(1024 * 1024, 'x') + R"("}})"),
     413, "attributes.data"},
    {"ProgressMissing", "/v1/event", EventBody("PlayerProgress", "{}"), 400, "attributes.data"},
    {"ProgressNotAnObject", "/v1/event", EventBody("PlayerProgress", R"({"data":"{}"})"), 400,
     "attributes.data"},
    {"LoadWithAttributes", "/v1/event", EventBody("LoadPlayerProgress", R"({"all":true})"), 400,
     "attributes.all"},
    {"LevelsMissing", "/v1/event", EventBody("UserPlayedLevels", "{}"), 400, "attributes.levels"},
    {"LevelsListNotAnArray", "/v1/event",
     EventBody("UserPlayedLevels", R"({"levels":{"levels":{},"max":1}})"), 400,
     "attributes.levels.levels"},
    {"LevelsMaxMissing", "/v1/event", EventBody("UserPlayedLevels", R"({"levels":{"levels":[]}})"),
     400, "attributes.levels.max"},
    {"LevelNumberFractional", "/v1/event",
     EventBody("UserPlayedLevels", R"({"levels":{"levels":[{"level":1.5,"time":3}],"max":1}})"),
     400, "attributes.levels.levels[0].level"},
    {"LevelNumberZero", "/v1/event",
     EventBody("UserPlayedLevels", R"({"levels":{"levels":[{"level":0,"time":3}],"max":1}})"), 400,
     "attributes.levels.levels[0].level"},
    {"LevelTimeText", "/v1/event",
     EventBody("UserPlayedLevels",
               R"({"levels":{"levels":[{"level":1,"time":2},{"level":2,"time":"3"}],"max":2}})"),
     400, "attributes.levels.levels[1].time"},
    {"LevelTimeNegative", "/v1/event",
     EventBody("UserPlayedLevels", R"({"levels":{"levels":[{"level":1,"time":-1}],"max":1}})"), 400,
     "attributes.levels.levels[0].time"},
    {"LevelEntryExtraField", "/v1/event",
     EventBody("UserPlayedLevels",
               R"({"levels":{"levels":[{"level":1,"time":1,"stars":3}],"max":1}})"),
     400, "attributes.levels.levels[0].stars"},
    {"LanguageNotText", "/v1/event", EventBody("Language", R"({"language":5})"), 400,
     "attributes.language"},
    {"LanguageEmpty", "/v1/event", EventBody("Language", R"({"language":""})"), 400,
     "attributes.language"},
    {"LanguageTooLong", "/v1/event",
     EventBody("Language", R"({"language":")" + std::string(65, 'e') + R"("})"), 400,
     "attributes.language"},
    {"LogoutWithoutPushId", "/v1/event", EventBody("Logout", "{}"), 400,
     "attributes.PushRegistrationId"},
    {"LogoutPushIdNotText", "/v1/event", EventBody("Logout", R"({"PushRegistrationId":null})"), 400,
     "attributes.PushRegistrationId"},
    {"FriendsLevelText", "/v1/event", EventBody("FriendsPlayedLevel", R"({"level":"3"})"), 400,
     "attributes.level"},
    {"FriendsLevelHuge", "/v1/event",
     EventBody("FriendsPlayedLevel", R"({"level":18446744073709551615})"), 400, "attributes.level"},
    {"ScoreFractional", "/v1/event", EventBody("SubmitScore", R"({"score":1.5,"levelScore":1})"),
     400, "attributes.score"},
    {"ScoreNegative", "/v1/event", EventBody("SubmitScore", R"({"score":-1,"levelScore":1})"), 400,
     "attributes.score"},
    {"LevelScoreBeyondTheStarBits", "/v1/event",
     EventBody("SubmitScore", R"({"score":10,"levelScore":8})"), 400, "attributes.levelScore"},
    {"LevelScoreMissing", "/v1/event", EventBody("SubmitScore", R"({"score":10})"), 400,
     "attributes.levelScore"},
    {"SignInWithFields", "/v1/device-sign-in", R"({"deviceId":"x"})", 400, "deviceId"},
    {"SignInNotJson", "/v1/device-sign-in", "hello", 400, "body"},
    {"PushWithoutOs", "/v1/push-registration", R"({"pushId":"abc"})", 400, "deviceOS"},
    {"PushOsEmpty", "/v1/push-registration", R"({"deviceOS":"","pushId":"abc"})", 400, "deviceOS"},
    {"PushIdNotText", "/v1/push-registration", R"({"deviceOS":"FCM","pushId":12})", 400, "pushId"},
    {"PushIdTooLong", "/v1/push-registration",
     R"({"deviceOS":"FCM","pushId":")" + std::string(4097, 'p') + R"("})", 400, "pushId"},
    {"PushUnknownField", "/v1/push-registration",
     R"({"deviceOS":"FCM","pushId":"abc","topic":"x"})", 400, "topic"},
    {"UnknownPath", "/v1/coins", "{}", 404, "request"},
    {"OutsideTheApi", "/event", "{}", 404, "request"},
};

// The lambda replaces GoogleTest's running numbers with the row's name, so a failure ends in
// /TooDeep and not in a position that shifts when rows are added.
INSTANTIATE_TEST_SUITE_P(Server, RefusedRequest, testing::ValuesIn(kRefusals),
                         [](const auto& named) { return std::string(named.param.name); });

struct BadToken {
    const char* name;
    // No value means that the header is left out, which is a case apart from a header with empty
    // text.
    std::optional<std::string> header;
};

class RefusedToken : public testing::TestWithParam<BadToken> {};

// The event is valid and needs no attributes, so the header alone decides the answer.
TEST_P(RefusedToken, GetsUnauthorisedForEveryEvent) {
    auto client = SharedServer().Client();
    const Reply reply =
        Post(*client, "/v1/event", R"({"eventKey":"LoadPlayerProgress"})", GetParam().header);
    EXPECT_EQ(reply.status, 401) << reply.body.dump();
    EXPECT_TRUE(reply.body["errors"]["authentication"].is_string()) << reply.body.dump();
}

// A real token has 43 characters. The rows with 44 characters and with a "*" in 43 break that
// form, while the last row keeps to it and can only be refused because no account has that token.
const BadToken kBadTokens[] = {
    {"NoHeader", std::nullopt},
    {"EmptyHeader", ""},
    {"OtherScheme", "Basic dXNlcjpwYXNz"},
    {"SchemeOnly", "Bearer "},
    {"LowerCaseScheme", "bearer AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {"TooShort", "Bearer abc"},
    {"TooLong", "Bearer " + std::string(44, 'A')},
    {"NotBase64", "Bearer " + std::string(42, 'A') + "*"},
    {"WellFormedButUnknown", "Bearer " + std::string(43, 'A')},
};

INSTANTIATE_TEST_SUITE_P(Server, RefusedToken, testing::ValuesIn(kBadTokens),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(AccessToken, AnExpiredOneIsRefused) {
    // A lifetime of 0 seconds gives a token that has run out by the time it is first used, so the
    // test need not wait.
    const CommandRun made = SharedServer().Admin({"create-account", "--expires-in", "0"});
    ASSERT_EQ(made.exitCode, 0);
    const Json account = Json::parse(made.out);
    auto client = SharedServer().Client();
    const Reply reply = Event(*client, account["accessToken"], "LoadPlayerProgress");
    EXPECT_EQ(reply.status, 401);
    EXPECT_TRUE(reply.body["errors"]["authentication"].is_string());

    // The counterpart: an account made by the same command with an hour to live is let in, so the
    // 401 above comes from the expiry and not from the way the account was made.
    const CommandRun valid = SharedServer().Admin({"create-account", "--expires-in", "3600"});
    ASSERT_EQ(valid.exitCode, 0);
    EXPECT_EQ(Event(*client, Json::parse(valid.out)["accessToken"], "LoadPlayerProgress").status,
              200);
}

TEST(AccessToken, LogoutRevokesOnlyTheTokenItCameWith) {
    auto client = SharedServer().Client();
    const DeviceAccount leaving = SignIn(*client);
    const DeviceAccount staying = SignIn(*client);
    // The push id must be present and must be text, as the table above shows, but it may be empty
    // for a device that has none.
    const Reply logout = Event(*client, leaving.token, "Logout", {{"PushRegistrationId", ""}});
    EXPECT_EQ(logout.status, 200);
    EXPECT_EQ(logout.body, (Json{{"scriptData", Json::object()}}));
    EXPECT_EQ(Event(*client, leaving.token, "LoadPlayerProgress").status, 401);
    EXPECT_EQ(Event(*client, staying.token, "LoadPlayerProgress").status, 200);
    // The account itself outlives the logout; only its count of active tokens drops from 1 to 0.
    EXPECT_EQ(AccountSummary(SharedServer(), leaving.userId)["activeTokens"], 0);
}

}  // namespace
}  // namespace ServerTest
