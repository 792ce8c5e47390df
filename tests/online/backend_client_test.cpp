// The desktop backend client against the real server and against ports where nothing answers:
// answers wait for the frame, tokens outlast the program, lost connections come back with
// growing delays, and a request that gets no answer ends with its timeout, once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/online/backend_test_support.h"

namespace OnlineTest {
namespace {

using Services::CurlBackendClient;
using Services::CurlBackendSettings;

// Only the address is set here. Tests that need other timeouts, delays or a clock change the
// returned copy before they build a client from it.
CurlBackendSettings On(std::string url) {
    CurlBackendSettings settings;
    settings.serverUrl = std::move(url);
    return settings;
}

// The first pump gets the connection check out of the way, so the sign-in is the one request still
// open when the test starts to sleep.
TEST(BackendClientTest, AnswersWaitForTheFrameThatDeliversThem) {
    DeviceStore device;
    CurlBackendClient client(On(ServerUrl()), &device.preferences);
    ASSERT_TRUE(PumpAll(client));
    std::optional<Backend::Answer> signedIn;
    // The callback writes to a local through a reference, so the filled optional is the sign that
    // it has run.
    client.DeviceSignIn([&signedIn](const Backend::Answer& answer) { signedIn = answer; });
    // Time enough for the server to answer on loopback; the callback still waits.
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(signedIn) << "an answer came outside DeliverAnswers";
    // Nothing called DeliverAnswers during the sleep. PumpUntil now calls it about every 2 ms
    // until the optional is filled, and the assertion keeps the next line from reading an empty
    // one.
    ASSERT_TRUE(PumpUntil(client, [&signedIn] { return signedIn.has_value(); }));
    // gtest evaluates the streamed text only when the expectation fails, so begin() is not read
    // for an answer without errors.
    EXPECT_FALSE(signedIn->HasErrors()) << signedIn->errors.begin()->second;
    EXPECT_TRUE(client.Available());
}

// Two clients live one after the other on the same folder, as two runs of the program would. The
// second one never signs in itself and has to find the token the first one left.
TEST(BackendClientTest, DeviceSignInKeepsTheTokenForTheNextStart) {
    DeviceStore device;
    std::string userId;
    std::vector<std::string> authenticated;
    {
        CurlBackendClient client(On(ServerUrl()), &device.preferences);
        // Set before the first pump, so a call made while answers are delivered cannot be missed.
        client.SetAuthenticatedHandler(
            [&authenticated](const std::string& id) { authenticated.push_back(id); });
        client.DeviceSignIn([&userId](const Backend::Answer& answer) { userId = answer.userId; });
        ASSERT_TRUE(PumpAll(client));
        ASSERT_FALSE(userId.empty());
        EXPECT_FALSE(client.AccessToken().empty());
        // Comparing whole vectors checks the number of calls as well as the id: one call, for this
        // player.
        EXPECT_EQ(authenticated, std::vector<std::string>{userId})
            << "a first start without a token is not authenticated until the sign-in";
    }
    EXPECT_TRUE(device.preferences.HasKey(CurlBackendClient::KeyAccessToken));
    // A new preferences object shares nothing with device.preferences but the data folder, so the
    // token has to come through the folder and not from the first object's memory.
    Engine::EnginePreferences reread(device.data);
    CurlBackendClient again(On(ServerUrl()), &reread);
    // Both handlers append to the same vector. Without this the id from the first start would
    // still be in it and the comparison below would see two entries.
    authenticated.clear();
    again.SetAuthenticatedHandler(
        [&authenticated](const std::string& id) { authenticated.push_back(id); });
    ASSERT_TRUE(PumpAll(again));
    EXPECT_EQ(authenticated, std::vector<std::string>{userId})
        << "the stored token is still valid: the start is authenticated as the same player";

    std::optional<Backend::Answer> stored;
    again.Event("PlayerProgress", {{"data", {{"Coins", 7}}}}, {});
    ASSERT_TRUE(PumpAll(again));  // requests run side by side; the answers may come in any order
    again.Event("LoadPlayerProgress", {},
                [&stored](const Backend::Answer& answer) { stored = answer; });
    ASSERT_TRUE(PumpAll(again));
    ASSERT_TRUE(stored);
    // The answer carries the same "data" wrapper as the upload. Comparing parsed JSON leaves
    // spacing and key order out of it.
    EXPECT_EQ(stored->scriptData, nlohmann::json::parse(R"({"data": {"Coins": 7}})"));
}

// An address and a display name of the test's own: the server keeps both unique.
std::string Unique(const char* what) {
    // One counter for the whole process, so two calls with the same prefix still differ.
    static int made = 0;
    // Process 123456 gets "P23456x1" for its first call with "P" and "P23456x2" for a second. The
    // x keeps the two numbers from running into one another.
    return what + std::to_string(::getpid() % 100000) + "x" + std::to_string(++made);
}

TEST(BackendClientTest, NamedAccountsRegisterSignInAndKeepTheirTokens) {
    const std::string address = Unique("player") + "@example.com";
    const std::string name = Unique("P");
    // Declared outside the block because the stored token is checked after the client has been
    // closed.
    DeviceStore first;
    std::optional<Backend::Answer> registered;
    int authenticated = 0;
    {
        CurlBackendClient client(On(ServerUrl()), &first.preferences);
        client.SetAuthenticatedHandler([&authenticated](const std::string&) { ++authenticated; });
        client.Register(address, name, "secret-1",
                        [&registered](const Backend::Answer& a) { registered = a; });
        ASSERT_TRUE(PumpAll(client));
    }
    ASSERT_TRUE(registered);
    ASSERT_FALSE(registered->HasErrors()) << registered->errors.begin()->second;
    EXPECT_EQ(registered->displayName, name);
    // Registering signs the player in as well: the handler ran once, without a separate SignIn.
    EXPECT_EQ(authenticated, 1);
    EXPECT_TRUE(first.preferences.HasKey(CurlBackendClient::KeyAccessToken));

    struct Case {
        const char* password;
        const char* errorKey;  // none: signed in
    };
    for (const Case& c : {Case{"wrong", "DETAILS"}, Case{"secret-1", nullptr}}) {
        SCOPED_TRACE(c.password);
        // A store of its own for each case. With the first store the client would start with the
        // token from the registration, and the password would prove nothing.
        DeviceStore second;
        CurlBackendClient client(On(ServerUrl()), &second.preferences);
        // The counter still holds the call from the registration or from the case before.
        authenticated = 0;
        client.SetAuthenticatedHandler([&authenticated](const std::string&) { ++authenticated; });
        std::optional<Backend::Answer> answer;
        client.SignIn(address, c.password, std::nullopt,
                      [&answer](const Backend::Answer& a) { answer = a; });
        ASSERT_TRUE(PumpAll(client));
        ASSERT_TRUE(answer);
        if (c.errorKey != nullptr) {
            EXPECT_EQ(answer->errors.count(c.errorKey), 1u);
            // A refused sign-in must leave neither a token nor a call of the handler behind.
            EXPECT_EQ(client.AccessToken(), "");
            EXPECT_EQ(authenticated, 0);
        } else {
            EXPECT_FALSE(answer->HasErrors());
            // The same id shows that the sign-in reached the registered account and did not make a
            // new one.
            EXPECT_EQ(answer->userId, registered->userId);
            EXPECT_FALSE(client.AccessToken().empty());
            EXPECT_EQ(authenticated, 1);
        }
    }
}

TEST(BackendClientTest, ADeviceAccountBecomesNamedAndTopsTheLeaderboard) {
    DeviceStore device;
    CurlBackendClient client(On(ServerUrl()), &device.preferences);
    client.DeviceSignIn({});
    // The sign-in has to be finished first, because the requests that follow are made as this
    // account.
    ASSERT_TRUE(PumpAll(client));
    std::optional<Backend::Answer> changed;
    const std::string name = Unique("D");
    client.ChangeAccountDetails(Unique("device") + "@example.com", name, "secret-2",
                                [&changed](const Backend::Answer& a) { changed = a; });
    // Sent without waiting for the change of details, so the two may be answered in either order.
    // The board is requested after both are done. The score is near the top of a signed 32-bit
    // integer (2147483647), to lead a board that other tests share.
    client.Event("SubmitScore", {{"score", 2000000000}, {"levelScore", 3}}, {});
    ASSERT_TRUE(PumpAll(client));
    ASSERT_TRUE(changed);
    EXPECT_FALSE(changed->HasErrors()) << changed->errors.begin()->second;
    std::optional<Backend::LeaderboardAnswer> board;
    client.Leaderboard("allTime", 100,
                       [&board](const Backend::LeaderboardAnswer& a) { board = a; });
    ASSERT_TRUE(PumpAll(client));
    ASSERT_TRUE(board);
    ASSERT_FALSE(board->HasErrors()) << board->errors.begin()->second;
    // Stops the test before entries[0] is read from an empty list.
    ASSERT_FALSE(board->entries.empty());
    EXPECT_EQ(board->entries[0].rank, 1);
    EXPECT_EQ(board->entries[0].userName, name);
    EXPECT_EQ(board->entries[0].data["score"], 2000000000);
}

TEST(BackendClientTest, ATokenTheServiceRefusesIsForgotten) {
    DeviceStore device;
    // A lifetime of 0 gives a real token that has already run out when the client presents it.
    const auto made = ServerTest::SharedServer().Admin({"create-account", "--expires-in", "0"});
    ASSERT_EQ(made.exitCode, 0);
    const auto account = nlohmann::json::parse(made.out);
    // Stored before the client is built, since the client takes up the stored token at its start.
    device.preferences.SetString(CurlBackendClient::KeyAccessToken,
                                 account["accessToken"].get<std::string>());
    bool authenticated = false;
    CurlBackendClient client(On(ServerUrl()), &device.preferences);
    client.SetAuthenticatedHandler([&authenticated](const std::string&) { authenticated = true; });
    ASSERT_TRUE(PumpAll(client));
    EXPECT_TRUE(client.Available()) << "the service answered, if only to refuse the token";
    EXPECT_FALSE(authenticated);
    // The token has to go from the client's memory and from the preferences. A copy left in either
    // would be presented again.
    EXPECT_EQ(client.AccessToken(), "");
    EXPECT_FALSE(device.preferences.HasKey(CurlBackendClient::KeyAccessToken));
}

TEST(BackendClientTest, ErrorsOfTheServiceAndOfTheConnectionReachTheCallback) {
    struct Case {
        const char* name;
        std::string url;
        std::string errorKey;
    };
    // One case for each place a request can fail: the service refuses the player, the address has
    // no such endpoint, or no connection comes about. The key of the error tells them apart.
    const std::vector<Case> cases = {
        {"no token", ServerUrl(), "authentication"},
        {"no such endpoint", ServerUrl() + "/elsewhere", "request"},
        {"nothing listening", "http://127.0.0.1:" + std::to_string(ClosedPort()), "connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without preferences there is no stored token to load, which is what makes the first case
        // a request without one.
        CurlBackendClient client(On(c.url), nullptr);
        std::optional<Backend::Answer> answer;
        client.Event("LoadPlayerProgress", {}, [&answer](const Backend::Answer& a) { answer = a; });
        ASSERT_TRUE(PumpUntil(client, [&answer] { return answer.has_value(); }));
        EXPECT_EQ(answer->errors.count(c.errorKey), 1u)
            << (answer->errors.empty() ? "no errors" : answer->errors.begin()->first);
        // Available tells whether something answered, not whether the request succeeded: a refusal
        // still counts as a connection, and only the closed port leaves it false.
        EXPECT_EQ(client.Available(), c.errorKey != "connection");
    }
}

TEST(BackendClientTest, ConnectionChecksBackOffWhileNothingAnswers) {
    auto now = std::chrono::steady_clock::now();
    CurlBackendSettings settings = On("http://127.0.0.1:" + std::to_string(ClosedPort()));
    settings.firstReconnectDelay = 1s;
    settings.longestReconnectDelay = 4s;
    // The client reads the test's variable through this reference, so moving it forward replaces
    // real waiting. It is declared before the client and therefore outlives it.
    settings.now = [&now] { return now; };
    CurlBackendClient client(settings, nullptr);
    ASSERT_TRUE(PumpAll(client));
    EXPECT_EQ(client.ConnectionChecks(), 1) << "one check at the start";
    EXPECT_FALSE(client.Available());
    // The delay doubles from 1 s and stops at the longest one. The second 4 s shows the limit, as
    // doubling on would give 8 s.
    for (const auto delay : {1s, 2s, 4s, 4s}) {
        const int before = client.ConnectionChecks();
        // Stops one millisecond short. For the 2 s round the clock moves 1999 ms without a check,
        // and the last millisecond makes it due.
        now += delay - 1ms;
        client.DeliverAnswers();
        EXPECT_EQ(client.ConnectionChecks(), before) << "too early, after " << delay.count();
        now += 1ms;
        client.DeliverAnswers();
        EXPECT_EQ(client.ConnectionChecks(), before + 1) << "due after " << delay.count() << " s";
        // Lets this check fail before the next round starts. The test's clock stands still
        // meanwhile, so the pump does not use up any of the next delay.
        ASSERT_TRUE(PumpAll(client));
    }
    client.Reconnect();
    // One check at the start, four in the loop and this one make 6.
    EXPECT_EQ(client.ConnectionChecks(), 6) << "Reconnect checks at once";
}

TEST(BackendClientTest, NoAnswerIsNoReasonToForgetTheToken) {
    DeviceStore device;
    // Signed in on the real server; started while the address leads nowhere.
    {
        CurlBackendClient first(On(ServerUrl()), &device.preferences);
        first.DeviceSignIn({});
        ASSERT_TRUE(PumpAll(first));
    }
    CurlBackendSettings settings = On("http://127.0.0.1:" + std::to_string(ClosedPort()));
    // Same preferences as the client that signed in, so it starts with a token but has no service
    // to try it on.
    CurlBackendClient offline(settings, &device.preferences);
    ASSERT_TRUE(PumpAll(offline));
    EXPECT_FALSE(offline.Available());
    EXPECT_FALSE(offline.AccessToken().empty()) << "no answer is no reason to forget the token";
}

TEST(BackendClientTest, ARequestWithoutAnAnswerEndsWithItsTimeoutAndIsNotSentAgain) {
    SilentListener silent;
    CurlBackendSettings settings = On(silent.Url());
    // This limit holds for the connection check too, which is why the first pump can finish
    // against a listener that never answers.
    settings.requestTimeout = 300ms;
    settings.firstReconnectDelay = 1h;  // no connection check gets in the way
    CurlBackendClient client(settings, nullptr);
    ASSERT_TRUE(PumpAll(client, 5s)) << "the connection check timed out";
    EXPECT_EQ(silent.Accepted(), 1);
    std::optional<Backend::Answer> answer;
    // Taken before the request is made, so the measured time cannot come out shorter than the
    // request's own.
    const auto sent = std::chrono::steady_clock::now();
    client.Event("Awards", {}, [&answer](const Backend::Answer& a) { answer = a; });
    ASSERT_TRUE(PumpUntil(
        client, [&answer] { return answer.has_value(); }, 5s));
    // libcurl keeps time by its own clock, in whole milliseconds: the end may come a fraction
    // of one before ours says the time-out is up, never much earlier.
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 290ms);
    EXPECT_EQ(answer->errors.count("timeout"), 1u);
    // Twice the timeout, and then one more delivery: time and occasion enough for a second attempt
    // to show up as a third connection.
    std::this_thread::sleep_for(600ms);
    client.DeliverAnswers();
    EXPECT_EQ(silent.Accepted(), 2) << "the event went out once";
}

TEST(BackendClientTest, ClosingWaitsForRequestsInFlightOnlyAsLongAsItsGrace) {
    // A listener that never answers keeps the requests open, so the grace alone can end the wait
    // when the client closes.
    SilentListener silent;
    CurlBackendSettings settings = On(silent.Url());
    settings.closingGrace = 200ms;
    const auto start = std::chrono::steady_clock::now();
    {
        CurlBackendClient client(settings, nullptr);
        client.Event("PlayerProgress", {{"data", nlohmann::json::object()}}, {});
    }
    // The limit is far above the 200 ms grace, to leave room for a slow machine. The request
    // timeout keeps its default here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s)
        << "the end of the program waited for the request's whole timeout";
}

TEST(BackendClientTest, AnUploadAtTheEndStillReachesTheServiceAndIsAnswered) {
    DeviceStore device;
    // Declared outside the block because the callback runs while the client is being destroyed and
    // writes to it then.
    bool answered = false;
    {
        CurlBackendClient client(On(ServerUrl()), &device.preferences);
        client.DeviceSignIn({});
        ASSERT_TRUE(PumpAll(client));
        client.Event(
            "PlayerProgress", {{"data", {{"Quit", 1}}}},
            [&answered](const Backend::Answer& answer) { answered = !answer.HasErrors(); });
    }  // closed at once, as the program ends after its quit save
    EXPECT_TRUE(answered) << "closing delivers the answers that come within its grace";
    // The second client signs in with the stored token and asks the service itself, so the test
    // does not rest on the callback alone.
    CurlBackendClient again(On(ServerUrl()), &device.preferences);
    std::optional<Backend::Answer> stored;
    again.Event("LoadPlayerProgress", {}, [&stored](const Backend::Answer& a) { stored = a; });
    ASSERT_TRUE(PumpAll(again));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->scriptData["data"], nlohmann::json::parse(R"({"Quit": 1})"));
}

TEST(BackendClientTest, DisconnectedRequestsAreAnsweredWithErrorsUntilReconnect) {
    DeviceStore device;
    CurlBackendClient client(On(ServerUrl()), &device.preferences);
    client.DeviceSignIn({});
    ASSERT_TRUE(PumpAll(client));
    client.Disconnect();
    EXPECT_FALSE(client.Available());
    std::optional<Backend::Answer> refused;
    client.Event("Awards", {}, [&refused](const Backend::Answer& a) { refused = a; });
    EXPECT_FALSE(refused) << "answered from inside the request";
    // One delivery is enough, without pumping: the error is made by the client and waits for no
    // network.
    client.DeliverAnswers();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errors.count("connection"), 1u);
    // Reset drops the token from memory and from the preferences, so the reconnect below has none.
    client.Reset();
    EXPECT_EQ(client.AccessToken(), "");
    EXPECT_FALSE(device.preferences.HasKey(CurlBackendClient::KeyAccessToken));
    client.Reconnect();
    ASSERT_TRUE(PumpAll(client));
    // A connection without a token is still available.
    EXPECT_TRUE(client.Available());
}

}  // namespace
}  // namespace OnlineTest
