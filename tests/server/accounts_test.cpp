// Named accounts: registration, sign-in, the lock-out, turning a device account into a named
// one, password recovery with its outbox mail, the reset token and the reset page.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/server_process.h"
#include "tests/support/temporary_folder.h"

namespace ServerTest {
namespace {

// Takes a client of its own for each call, so the threads of the registration race don't share
// one. Without a token no authorization value is passed on.
Reply PostJson(const std::string& path, const Json& body,
               const std::optional<std::string>& token = std::nullopt) {
    auto client = SharedServer().Client();
    return Post(*client, path, body.dump(),
                token ? std::optional<std::string>("Bearer " + *token) : std::nullopt);
}

// A fresh address for each account a test makes, so that tests never meet in the one server.
std::string NewAddress(const std::string& name) {
    static int made = 0;
    return name + "." + std::to_string(::getpid()) + "." + std::to_string(++made) + "@example.org";
}

// Must stay within the 4 to 14 characters a display name may have. The process id is cut to four
// digits at most, so id 123456 gives Pl3456x3 on the third call, and seven digits remain for the
// counter. Like the address counter, it has no lock.
std::string NewName() {
    static int made = 0;
    return "Pl" + std::to_string(::getpid() % 10000) + "x" + std::to_string(++made);
}

// What a test needs to act as the account's owner: the password as it was typed, for signing in,
// and the token that the registration handed out, for requests as that player.
struct Named {
    std::string email;
    std::string name;
    std::string password;
    std::string userId;
    std::string token;
};

Named Register(const std::string& password = "correct horse") {
    Named account{NewAddress("player"), NewName(), password, "", ""};
    const Reply reply = PostJson(
        "/v1/registration",
        {{"userName", account.email}, {"displayName", account.name}, {"password", password}});
    // The ASSERT macros return without a value and so can't be used in a function that returns
    // one. The exception fails the calling test and shows the server's answer.
    if (reply.status != 200) throw std::runtime_error("registration: " + reply.body.dump());
    account.userId = reply.body["userId"];
    account.token = reply.body["accessToken"];
    return account;
}

Reply SignInWith(const std::string& email, const std::string& password) {
    return PostJson("/v1/sign-in", {{"userName", email}, {"password", password}});
}

// Recovery has no path of its own: it is a sign-in with an empty user name and password, and the
// real request sits in scriptData. A filled-in user name or password makes the server refuse it,
// as one of the cases below checks.
Reply AskRecovery(const std::string& email) {
    return PostJson("/v1/sign-in",
                    {{"userName", ""},
                     {"password", ""},
                     {"scriptData", {{"email", email}, {"action", "passwordRecoveryRequest"}}}});
}

// Anything but exactly one error gives back a sentence containing the whole body. That matches no
// expected key, so the failing comparison prints what the server really said.
std::string OnlyErrorKey(const Reply& reply) {
    if (!reply.body.is_object() || !reply.body["errors"].is_object() ||
        reply.body["errors"].size() != 1) {
        return "(no single error in " + reply.body.dump() + ")";
    }
    return reply.body["errors"].begin().key();
}

// The token of the newest reset link mailed to `email`.
std::string ResetTokenMailedTo(const std::string& email) {
    // Stays empty when no mail fits, which callers can detect by the token's length.
    std::string token;
    // Goes through the whole outbox and lets later mails overwrite earlier ones, so it counts on
    // the outbox listing the newest last.
    for (const Json& mail : Outbox(SharedServer())) {
        // Compared exactly, capitals included, so pass the address as the account was registered
        // with.
        if (mail["to"] != email) continue;
        const std::string body = mail["body"];
        const auto at = body.find("/reset?token=");
        if (at == std::string::npos) continue;
        // 13 is the length of the text searched for, and the 43 characters after it are the token.
        // A change of the token's length has to be made here, in the recovery test and in the log
        // test.
        token = body.substr(at + 13, 43);
    }
    return token;
}

// `tangram-server reset-password -- TOKEN NEWPASS`: a token may begin with a dash.
int ResetCommand(const std::vector<std::string>& tokenAndPassword) {
    // The bare dashes end the options, so what follows is read as plain values. The tests below
    // tell three exit codes apart: 0 when the password was set, 1 for a used or expired token, 2
    // for an empty new password.
    std::vector<std::string> arguments = {"reset-password", "--"};
    arguments.insert(arguments.end(), tokenAndPassword.begin(), tokenAndPassword.end());
    return SharedServer().Admin(arguments).exitCode;
}

TEST(Registration, MakesANamedAccountThatSignsInWithAnySpellingOfItsAddress) {
    // Has capitals, so that both the stored and the typed spelling differ from plain lower case.
    const std::string email = NewAddress("Anna.Berg");
    const Reply made = PostJson("/v1/registration",
                                {{"userName", email}, {"displayName", "Anna"}, {"password", "pw"}});
    ASSERT_EQ(made.status, 200) << made.body.dump();
    EXPECT_EQ(made.body["displayName"], "Anna");
    EXPECT_EQ(made.body["newPlayer"], true);
    EXPECT_EQ(made.body["userId"].get<std::string>().size(), 32u);
    EXPECT_EQ(AccountSummary(SharedServer(), made.body["userId"])["kind"], "named");

    std::string shouted = email;
    std::transform(shouted.begin(), shouted.end(), shouted.begin(), ::toupper);
    const Reply signedIn = SignInWith(shouted, "pw");
    ASSERT_EQ(signedIn.status, 200) << signedIn.body.dump();
    EXPECT_EQ(signedIn.body["userId"], made.body["userId"]);
    EXPECT_EQ(signedIn.body["displayName"], "Anna");
    EXPECT_EQ(signedIn.body["newPlayer"], false);
    EXPECT_TRUE(signedIn.body["scriptData"].is_object());
    // Each sign-in has a token of its own, and both open the account.
    EXPECT_NE(signedIn.body["accessToken"], made.body["accessToken"]);
    // Writes progress with the new token and reads it back with the older one. That proves that
    // both reach the same account, which two accepted requests alone would not.
    EXPECT_EQ(Event(*SharedServer().Client(), signedIn.body["accessToken"], "PlayerProgress",
                    {{"data", {{"Coins", 3}}}})
                  .status,
              200);
    // The brackets round the expected Json keep the comma inside its braces from splitting the
    // macro's arguments.
    EXPECT_EQ(Event(*SharedServer().Client(), made.body["accessToken"], "LoadPlayerProgress")
                  .body["scriptData"]["data"],
              (Json{{"Coins", 3}}));
    // The password is compared exactly.
    EXPECT_EQ(OnlyErrorKey(SignInWith(email, "PW")), "DETAILS");
}

// Covers both ends of the range, 4 and 14, and names where ways of counting differ. The Japanese
// one has 5 characters but 15 bytes in UTF-8, so a server that counted bytes would refuse it. The
// answer must return the name unchanged.
TEST(Registration, DisplayNamesOfFourToFourteenCharactersCountedAsTheGameDoes) {
    // "😀" is two UTF-16 units, as the game counts it.
    for (const std::string& name : {std::string("Abcd"), std::string("Abcdefghijklmn"),
                                    std::string("Zoë😀x"), std::string("日本語の名")}) {
        const Reply reply =
            PostJson("/v1/registration",
                     {{"userName", NewAddress("n")}, {"displayName", name}, {"password", "pw"}});
        EXPECT_EQ(reply.status, 200) << name << ": " << reply.body.dump();
        EXPECT_EQ(reply.body["displayName"], name);
    }
}

// One refused request and the answer it must get. The test that runs on these rows sends the body
// and compares the status and the single error key.
struct AccountRefusal {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    std::string path;
    // May hold placeholder words, which Filled() replaces just before sending. The table is built
    // before the taken account exists, so its details can't be written here directly.
    Json body;
    int status;
    // For a malformed field this is the field's name, with a dot for a nested one, as in
    // scriptData.action.
    std::string errorKey;
};

class RefusedAccountRequest : public testing::TestWithParam<AccountRefusal> {
protected:
    // One account whose address and name the cases try to take or use.
    static const Named& Taken() {
        // Registered at the first use and then shared by the cases that run in this process. A
        // case ends with a successful sign-in, which clears the failure that a wrong password
        // leaves, so the account doesn't drift towards a lock.
        static const Named taken = Register("the password");
        return taken;
    }
};

// Placeholders in the cases' bodies stand for the taken account's details.
Json Filled(Json body, const Named& taken) {
    // Works on a copy, so the table's row keeps its placeholders. It looks at the body's own
    // fields only; text inside scriptData is sent as written.
    for (auto& [key, value] : body.items()) {
        if (value == "TAKEN_EMAIL") value = taken.email;
        if (value == "TAKEN_EMAIL_UPPER") {
            // The taken address in capitals has to count as taken too, since sign-in treats the
            // spellings alike.
            std::string upper = taken.email;
            std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
            value = upper;
        }
        if (value == "TAKEN_NAME") value = taken.name;
        if (value == "TAKEN_NAME_LOWER") {
            std::string lower = taken.name;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            value = lower;
        }
        // Fresh values fill the fields that a case is not about, so that the refusal can't come
        // from them.
        if (value == "NEW_EMAIL") value = NewAddress("fresh");
        if (value == "NEW_NAME") value = NewName();
    }
    return body;
}

TEST_P(RefusedAccountRequest, AnswersItsErrorKeyAndMakesNothing) {
    const AccountRefusal& refusal = GetParam();
    // Counted before Taken() is first called. In the first case the registration of that account
    // falls between the two counts, so registering must not send a mail either.
    const std::size_t mailsBefore = Outbox(SharedServer()).size();
    const Reply reply = PostJson(refusal.path, Filled(refusal.body, Taken()));
    EXPECT_EQ(reply.status, refusal.status) << reply.body.dump();
    // Needs the expected key to be the only one, so a refusal that also blames another field fails
    // the case.
    EXPECT_EQ(OnlyErrorKey(reply), refusal.errorKey);
    EXPECT_TRUE(reply.body["errors"][refusal.errorKey].is_string());
    EXPECT_FALSE(reply.body.contains("accessToken"));
    EXPECT_EQ(Outbox(SharedServer()).size(), mailsBefore);
    // The taken account is as it was.
    EXPECT_EQ(SignInWith(Taken().email, Taken().password).status, 200);
}

// Three kinds of refusal: 401 when the details open no account, 409 when an address or name is in
// use, and 400 for a malformed request, with the field as key. Several rows sit just past a limit.
// "the Password" differs from the real one by one capital, the long address has 250 + 6 = 256
// characters, and the display name ending in an emoji has 13 + 2 = 15 UTF-16 units although it
// shows 14 characters.
const AccountRefusal kAccountRefusals[] = {
    {"UnknownAddress",
     "/v1/sign-in",
     {{"userName", "NEW_EMAIL"}, {"password", "x"}},
     401,
     "UNRECOGNISED"},
    {"WrongPassword",
     "/v1/sign-in",
     {{"userName", "TAKEN_EMAIL"}, {"password", "the Password"}},
     401,
     "DETAILS"},
    {"AddressTaken",
     "/v1/registration",
     {{"userName", "TAKEN_EMAIL"}, {"displayName", "NEW_NAME"}, {"password", "p"}},
     409,
     "USERNAME"},
    {"AddressTakenInOtherCase",
     "/v1/registration",
     {{"userName", "TAKEN_EMAIL_UPPER"}, {"displayName", "NEW_NAME"}, {"password", "p"}},
     409,
     "USERNAME"},
    {"DisplayNameTaken",
     "/v1/registration",
     {{"userName", "NEW_EMAIL"}, {"displayName", "TAKEN_NAME_LOWER"}, {"password", "p"}},
     409,
     "ALREADY_TAKEN"},
    {"SignInWithoutPassword", "/v1/sign-in", {{"userName", "TAKEN_EMAIL"}}, 400, "password"},
    {"SignInEmptyPassword",
     "/v1/sign-in",
     {{"userName", "TAKEN_EMAIL"}, {"password", ""}},
     400,
     "password"},
    {"SignInEmptyUserName", "/v1/sign-in", {{"userName", ""}, {"password", "x"}}, 400, "userName"},
    {"SignInUserNameNotText", "/v1/sign-in", {{"userName", 5}, {"password", "x"}}, 400, "userName"},
    {"SignInUnknownField",
     "/v1/sign-in",
     {{"userName", "TAKEN_EMAIL"}, {"password", "the password"}, {"remember", true}},
     400,
     "remember"},
    {"SignInPasswordTooLong",
     "/v1/sign-in",
     {{"userName", "TAKEN_EMAIL"}, {"password", std::string(1025, 'p')}},
     400,
     "password"},
    {"RecoveryUnknownAction",
     "/v1/sign-in",
     {{"userName", ""},
      {"password", ""},
      {"scriptData", {{"email", "TAKEN_EMAIL"}, {"action", "x"}}}},
     400,
     "scriptData.action"},
    {"RecoveryWithoutAction",
     "/v1/sign-in",
     {{"userName", ""}, {"password", ""}, {"scriptData", {{"email", "TAKEN_EMAIL"}}}},
     400,
     "scriptData.action"},
    {"RecoveryWithAPassword",
     "/v1/sign-in",
     {{"userName", "TAKEN_EMAIL"},
      {"password", "the password"},
      {"scriptData", {{"email", "TAKEN_EMAIL"}, {"action", "passwordRecoveryRequest"}}}},
     400,
     "userName"},
    {"RecoveryNotAnAddress",
     "/v1/sign-in",
     {{"userName", ""},
      {"password", ""},
      {"scriptData", {{"email", "nobody"}, {"action", "passwordRecoveryRequest"}}}},
     400,
     "scriptData.email"},
    {"RegistrationNotAnAddress",
     "/v1/registration",
     {{"userName", "anna.example.org"}, {"displayName", "NEW_NAME"}, {"password", "p"}},
     400,
     "userName"},
    {"RegistrationAddressWithALineBreak",
     "/v1/registration",
     {{"userName", "a@example.org\r\nBcc: all@example.org"},
      {"displayName", "NEW_NAME"},
      {"password", "p"}},
     400,
     "userName"},
    {"RegistrationAddressTooLong",
     "/v1/registration",
     {{"userName", std::string(250, 'a') + "@b.org"},
      {"displayName", "NEW_NAME"},
      {"password", "p"}},
     400,
     "userName"},
    {"DisplayNameOfThree",
     "/v1/registration",
     {{"userName", "NEW_EMAIL"}, {"displayName", "Abc"}, {"password", "p"}},
     400,
     "displayName"},
    {"DisplayNameOfFifteen",
     "/v1/registration",
     {{"userName", "NEW_EMAIL"}, {"displayName", "Abcdefghijklmno"}, {"password", "p"}},
     400,
     "displayName"},
    {"DisplayNameOfFifteenUtf16Units",
     "/v1/registration",
     {{"userName", "NEW_EMAIL"}, {"displayName", "Abcdefghijklm😀"}, {"password", "p"}},
     400,
     "displayName"},
    {"DisplayNameWithControl",
     "/v1/registration",
     {{"userName", "NEW_EMAIL"}, {"displayName", "Ab\ncd"}, {"password", "p"}},
     400,
     "displayName"},
    {"RegistrationEmptyPassword",
     "/v1/registration",
     {{"userName", "NEW_EMAIL"}, {"displayName", "NEW_NAME"}, {"password", ""}},
     400,
     "password"},
    {"RegistrationMissingName",
     "/v1/registration",
     {{"userName", "NEW_EMAIL"}, {"password", "p"}},
     400,
     "displayName"},
};

// Uses the row's name in place of a running number, so a failure reads as WrongPassword, for
// instance, and a single case can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Server, RefusedAccountRequest, testing::ValuesIn(kAccountRefusals),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(AccountRequests, AreRefusedWhenNotJson) {
    auto client = SharedServer().Client();
    for (const char* path : {"/v1/sign-in", "/v1/registration"}) {
        // Well-formed as a web form, but not as JSON. No field can be blamed, so the error key is
        // the body itself.
        const Reply reply = Post(*client, path, "userName=a@b.org&password=x");
        EXPECT_EQ(reply.status, 400) << path;
        EXPECT_EQ(OnlyErrorKey(reply), "body") << path;
    }
}

class LockOut : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so each starts with an account that has no
    // failures and no lock.
    Named account_ = Register("right one");

    // Expects the plain wrong-password answer throughout, so it also checks that the lock isn't
    // there too early. The fifth failure still answers DETAILS; the lock shows from the next
    // attempt on.
    void Fail(int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_EQ(OnlyErrorKey(SignInWith(account_.email, "wrong")), "DETAILS") << i;
    }
    // The API hands out the public id, while the tables for credentials and failures go by the
    // row's number. This finds the one from the other. std::stoi throws on text without a number,
    // so a missing row ends the test instead of giving a wrong id.
    int AccountRow() {
        return std::stoi(OnDatabase(
            SharedServer(), "SELECT id FROM accounts WHERE public_id = '" + account_.userId + "'"));
    }
};

TEST_F(LockOut, FiveFailuresLockEvenTheRightPasswordOutUntilTheLockTimeIsOver) {
    Fail(5);
    const Reply locked = SignInWith(account_.email, account_.password);
    EXPECT_EQ(locked.status, 423);
    EXPECT_EQ(OnlyErrorKey(locked), "LOCKED");
    // A wrong password gets the same answer as the right one, so guesses made during the lock
    // learn nothing.
    EXPECT_EQ(OnlyErrorKey(SignInWith(account_.email, "wrong")), "LOCKED");
    // Other accounts are not locked with it.
    const Named other = Register("other");
    EXPECT_EQ(SignInWith(other.email, other.password).status, 200);

    // Fifteen minutes later (the lock's end moved into the past).
    const std::string id = std::to_string(AccountRow());
    const std::string lockedUntil =
        OnDatabase(SharedServer(), "SELECT locked_until FROM credentials WHERE account_id = " + id);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The lock must end 15 * 60 = 900 seconds after it began. The clock is read after the lock was
    // set, so the stored end may lag behind; five seconds are allowed for that and one the other
    // way.
    EXPECT_GE(std::stoll(lockedUntil), now + 15 * 60 - 5);
    EXPECT_LE(std::stoll(lockedUntil), now + 15 * 60 + 1);
    // Taking off the full 900 seconds puts the end back at the moment the lock began, which has
    // passed. The test needs no waiting and no change to the server's clock.
    OnDatabase(SharedServer(),
               "UPDATE credentials SET locked_until = locked_until - 900 "
               "WHERE account_id = " +
                   id);
    EXPECT_EQ(SignInWith(account_.email, account_.password).status, 200);
    // The lock counted its failures: a new lock takes five new ones.
    Fail(4);
    // Counted together with the five old failures, these four would lock the account again.
    EXPECT_EQ(SignInWith(account_.email, account_.password).status, 200);
}

TEST_F(LockOut, FailuresOlderThanTheWindowOrBeforeASuccessCountNoMore) {
    Fail(4);
    // Moves the four failures 901 seconds back, one second more than a quarter of an hour.
    OnDatabase(SharedServer(),
               "UPDATE sign_in_failures SET failed_at = failed_at - 901 "
               "WHERE account_id = " +
                   std::to_string(AccountRow()));
    Fail(4);
    // Eight failures are on record by now, but four are too old. Five recent ones would be needed
    // for a lock.
    EXPECT_EQ(SignInWith(account_.email, account_.password).status, 200);
    Fail(4);
    EXPECT_EQ(SignInWith(account_.email, account_.password).status, 200) << "the success cleared";
    // The counterpart to the checks above: five recent failures in a row do lock this account, so
    // the earlier sign-ins didn't succeed because locking was off.
    Fail(5);
    EXPECT_EQ(OnlyErrorKey(SignInWith(account_.email, account_.password)), "LOCKED");
}

// The lock-out's numbers are the server's settings.
TEST(LockOutSettings, ComeFromTheCommandLine) {
    TestSupport::TemporaryFolder folder("server-lock");
    // The limits are given when a server starts, so this needs a process and a data folder of its
    // own; the shared server keeps its defaults.
    ServerProcess server(folder.Path() / "data",
                         std::vector<std::string>{"--lock-failures", "2", "--lock-minutes", "1"});
    server.Start();
    auto client = server.Client();
    const Json details = {
        {"userName", "lock@example.org"}, {"displayName", "Lock"}, {"password", "p"}};
    ASSERT_EQ(Post(*client, "/v1/registration", details.dump()).status, 200);
    const auto signIn = [&](const std::string& password) {
        return Post(*client, "/v1/sign-in",
                    Json{{"userName", "lock@example.org"}, {"password", password}}.dump());
    };
    EXPECT_EQ(OnlyErrorKey(signIn("x")), "DETAILS");
    EXPECT_EQ(OnlyErrorKey(signIn("x")), "DETAILS");
    // The right password, refused on the third try, after just two failures.
    EXPECT_EQ(OnlyErrorKey(signIn("p")), "LOCKED");
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // One minute is 60 seconds, with one more for rounding. A server that ignored the option and
    // locked for 15 minutes would be far over.
    EXPECT_LE(std::stoll(OnDatabase(server, "SELECT max(locked_until) FROM credentials")),
              now + 61);
    // A clean exit code is part of the check.
    EXPECT_EQ(server.Stop(), 0);
}

// Players registering the same address at the same moment: one account, the others told the
// address is taken.
TEST(Registration, OfOneAddressAtOnceMakesOneAccount) {
    const std::string email = NewAddress("race");
    std::vector<std::thread> players;
    // Sized before the threads start. Each thread writes its own element and the vector doesn't
    // grow, so no lock is needed.
    std::vector<Reply> replies(6);
    std::vector<std::string> names;
    // Made here because the counter in NewName() has no lock. The names differ, so the address is
    // the one thing the six players can clash over.
    for (std::size_t i = 0; i < replies.size(); ++i) names.push_back(NewName());
    SharedServer();  // started here, not by the first of the threads
    for (std::size_t i = 0; i < replies.size(); ++i) {
        // The index is captured by value. By reference, a thread could read it after the loop had
        // moved on and write to another player's reply.
        players.emplace_back([&, i] {
            replies[i] =
                PostJson("/v1/registration",
                         {{"userName", email}, {"displayName", names[i]}, {"password", "p"}});
        });
    }
    // The replies may be read only once the threads have finished.
    for (auto& player : players) player.join();
    int made = 0;
    for (const Reply& reply : replies) {
        if (reply.status == 200) {
            ++made;
        } else {
            EXPECT_EQ(OnlyErrorKey(reply), "USERNAME") << reply.body.dump();
        }
    }
    EXPECT_EQ(made, 1);
}

// An address nobody has must not answer faster than a wrong password: the answer's speed would
// tell which addresses have accounts. Without the decoy hash it answers tens of times faster.
TEST(SignInTime, IsAlikeWhetherOrNotTheAccountExists) {
    const Named account = Register("timed");
    const auto fastest = [](const std::string& email) {
        auto best = std::chrono::steady_clock::duration::max();
        // Other work on the machine can only add time, so the fastest of several tries is the
        // nearest to the real cost. Three failures also stay below the five that would lock the
        // account and change what is being timed.
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            SignInWith(email, "not it");
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return std::chrono::duration<double>(best).count();
    };
    const double known = fastest(account.email);
    const double unknown = fastest(NewAddress("nobody"));
    // Asks for at least half the time of the known account: if that takes 0.10 s, the unknown one
    // must take more than 0.05 s. The wide margin keeps a busy machine from failing the test.
    EXPECT_GT(unknown, known * 0.5) << "known " << known << " s, unknown " << unknown << " s";
}

TEST(Conversion, NamesTheDeviceAccountKeepingItsIdProgressAndToken) {
    auto client = SharedServer().Client();
    const DeviceAccount device = SignIn(*client);
    // Saved before the account gets its name, so that finding it later shows that the conversion
    // kept the progress.
    ASSERT_EQ(Event(*client, device.token, "PlayerProgress", {{"data", {{"Coins", 77}}}}).status,
              200);
    const std::string email = NewAddress("convert");
    const std::string name = NewName();
    const Reply named = PostJson(
        "/v1/account-details",
        {{"userName", email}, {"displayName", name}, {"newPassword", "new pass"}}, device.token);
    ASSERT_EQ(named.status, 200) << named.body.dump();
    // The same id means that the existing account was changed, not that a second one was made and
    // the data copied.
    EXPECT_EQ(named.body["userId"], device.userId);
    const Json summary = AccountSummary(SharedServer(), device.userId);
    EXPECT_EQ(summary["kind"], "named");
    EXPECT_EQ(summary["email"], email);
    EXPECT_EQ(summary["displayName"], name);
    EXPECT_EQ(Event(*client, device.token, "LoadPlayerProgress").status, 200)
        << "the device keeps its token";

    // Another device signs in to it and finds the progress.
    const Reply signedIn = SignInWith(email, "new pass");
    ASSERT_EQ(signedIn.status, 200) << signedIn.body.dump();
    EXPECT_EQ(signedIn.body["userId"], device.userId);
    EXPECT_EQ(signedIn.body["displayName"], name);
    EXPECT_EQ(Event(*client, signedIn.body["accessToken"], "LoadPlayerProgress")
                  .body["scriptData"]["data"],
              (Json{{"Coins", 77}}));

    // Once named, it stays so.
    const Reply again = PostJson(
        "/v1/account-details",
        {{"userName", NewAddress("again")}, {"displayName", NewName()}, {"newPassword", "x"}},
        device.token);
    // The second attempt uses a fresh address and name, so the refusal can only come from the
    // account being named already.
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(OnlyErrorKey(again), "DETAILS");
    // The refused attempt must not have replaced the address or the password from the first.
    EXPECT_EQ(SignInWith(email, "new pass").status, 200);
}

TEST(Conversion, RefusesTakenNamesAndLeavesTheDeviceAccountAsItWas) {
    auto client = SharedServer().Client();
    const Named taken = Register();
    const DeviceAccount device = SignIn(*client);
    // Each of the two attempts takes one detail from the other account and a fresh value for the
    // other detail, so each error key has a single possible cause.
    const Reply email =
        PostJson("/v1/account-details",
                 {{"userName", taken.email}, {"displayName", NewName()}, {"newPassword", "x"}},
                 device.token);
    EXPECT_EQ(OnlyErrorKey(email), "USERNAME");
    const Reply name =
        PostJson("/v1/account-details",
                 {{"userName", NewAddress("n")}, {"displayName", taken.name}, {"newPassword", "x"}},
                 device.token);
    EXPECT_EQ(OnlyErrorKey(name), "ALREADY_TAKEN");
    // Looks for the name in the spelling that the player sent, not merely for some text.
    EXPECT_NE(name.body["errors"]["ALREADY_TAKEN"].get<std::string>().find(taken.name),
              std::string::npos)
        << "the game shows this text as it is";
    EXPECT_EQ(AccountSummary(SharedServer(), device.userId)["kind"], "device");
    // This request lacks both the token and the new password, yet must complain of the token: who
    // is asking is checked before the fields are. The same body with the token then gets the
    // complaint about the password.
    EXPECT_EQ(OnlyErrorKey(PostJson("/v1/account-details",
                                    {{"userName", NewAddress("n")}, {"displayName", NewName()}})),
              "authentication");
    EXPECT_EQ(OnlyErrorKey(PostJson("/v1/account-details",
                                    {{"userName", NewAddress("n")}, {"displayName", NewName()}},
                                    device.token)),
              "newPassword");
}

TEST(Recovery, MailsAResetLinkThatWorksOnceAndEndsTheOldPassword) {
    const Named account = Register("forgotten");
    std::string asked = account.email;
    // Asks in another spelling than the registered one. The mail must still go to the address as
    // registered, which the exact comparison in ResetTokenMailedTo() checks.
    asked[0] = static_cast<char>(::toupper(asked[0]));
    const Reply reply = AskRecovery(asked);
    // The game reads errors in this answer as "sent".
    EXPECT_EQ(reply.status, 202);
    EXPECT_EQ(OnlyErrorKey(reply), "passwordRecovery");
    const std::string token = ResetTokenMailedTo(account.email);
    ASSERT_EQ(token.size(), 43u) << "no mail to the address the account was made with";

    // Resets through the server's command line; the tests of the reset page cover the way through
    // the browser.
    EXPECT_EQ(ResetCommand({token, "remembered"}), 0);
    EXPECT_EQ(OnlyErrorKey(SignInWith(account.email, "forgotten")), "DETAILS");
    EXPECT_EQ(SignInWith(account.email, "remembered").status, 200);
    // Whoever had the old password is signed out.
    EXPECT_EQ(Event(*SharedServer().Client(), account.token, "LoadPlayerProgress").status, 401);

    // The token was used up by the first reset. The sign-in after it shows that the refused
    // command left the password alone.
    EXPECT_EQ(ResetCommand({token, "again"}), 1);
    EXPECT_EQ(SignInWith(account.email, "remembered").status, 200);
}

// Someone asking again and again for another's address fills no mailbox: three links at most
// are live at once.
TEST(Recovery, MailsAtMostThreeLiveLinks) {
    const Named account = Register("many asks");
    const auto mailsTo = [&] {
        int count = 0;
        // The comparison gives true or false, which adds 1 or 0 to the count.
        for (const Json& mail : Outbox(SharedServer())) count += mail["to"] == account.email;
        return count;
    };
    // One request more than the limit. The fourth gets the same answer although it sends nothing,
    // so the asker can't tell that the limit was reached.
    for (int ask = 0; ask < 4; ++ask) {
        const Reply reply = AskRecovery(account.email);
        EXPECT_EQ(reply.status, 202) << "the answer is the same every time";
        EXPECT_EQ(OnlyErrorKey(reply), "passwordRecovery");
    }
    EXPECT_EQ(mailsTo(), 3);
    // A link used is no longer live: the next request is mailed.
    EXPECT_EQ(ResetCommand({ResetTokenMailedTo(account.email), "chosen"}), 0);
    AskRecovery(account.email);
    // The three mails from before plus the new one; mails stay in the outbox after their link is
    // used.
    EXPECT_EQ(mailsTo(), 4);
}

TEST(Recovery, AnswersTheSameForAnAddressWithoutAccountAndMailsNothing) {
    // Counts the mails to everyone, so a mail sent to some other address would be noticed too.
    const std::size_t before = Outbox(SharedServer()).size();
    const std::string nobody = NewAddress("nobody");
    const Reply reply = AskRecovery(nobody);
    EXPECT_EQ(reply.status, 202);
    EXPECT_EQ(OnlyErrorKey(reply), "passwordRecovery");
    EXPECT_EQ(Outbox(SharedServer()).size(), before);
}

TEST(Recovery, AnExpiredTokenNoLongerWorksAndAResetEndsALock) {
    const Named account = Register("locked out");
    // Five failures reach the shared server's limit. The check after the loop makes sure that the
    // lock is really there before the test claims that a reset ends it.
    for (int i = 0; i < 5; ++i) SignInWith(account.email, "guess");
    ASSERT_EQ(OnlyErrorKey(SignInWith(account.email, "locked out")), "LOCKED");

    // The lock holds back sign-ins, not recovery: a locked-out owner can still ask for a link.
    AskRecovery(account.email);
    const std::string expired = ResetTokenMailedTo(account.email);
    // A token lives for an hour. The clock is read after the request, so the stored end may be a
    // few seconds earlier than this; the check allows five.
    const auto hour = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count() +
                      3600;
    EXPECT_GE(std::stoll(OnDatabase(SharedServer(),
                                    "SELECT max(expires_at) FROM tokens WHERE purpose = 'reset'")),
              hour - 5);
    // Comes to one second before the token was made, so it has expired whatever the clock says.
    // The update reaches the other reset tokens on the shared server too, so tests must not rely
    // on links left over from earlier ones.
    OnDatabase(SharedServer(),
               "UPDATE tokens SET expires_at = created_at + 3600 - 3601 WHERE purpose = 'reset'");
    EXPECT_EQ(ResetCommand({expired, "new"}), 1);

    AskRecovery(account.email);
    const std::string fresh = ResetTokenMailedTo(account.email);
    // Without a second mail the helper would return the old token again, and the steps below would
    // fail for a misleading reason.
    ASSERT_NE(fresh, expired);
    // An empty password is refused with a code of its own and doesn't use up the token: the next
    // line succeeds with the same one.
    EXPECT_EQ(ResetCommand({fresh, ""}), 2);
    EXPECT_EQ(ResetCommand({fresh, "new"}), 0);
    EXPECT_EQ(SignInWith(account.email, "new").status, 200) << "the reset ended the lock";
}

// A status of 0 stands for no answer at all. It matches no expected status, so a lost connection
// fails the test at the comparison.
struct Page {
    int status = 0;
    std::string body;
    httplib::Headers headers;
};

Page Get(const std::string& path) {
    auto client = SharedServer().Client();
    const auto result = client->Get(path.c_str());
    if (!result) return {};
    return {result->status, result->body, result->headers};
}

// Sends the body as it is, so callers must have percent-encoded it already. That lets the tests
// send broken encodings on purpose.
Page PostForm(const std::string& body) {
    auto client = SharedServer().Client();
    const auto result = client->Post("/reset", body, "application/x-www-form-urlencoded");
    if (!result) return {};
    return {result->status, result->body, result->headers};
}

TEST(ResetPage, SetsTheNewPasswordFromTheMailsLinkOnce) {
    const Named account = Register("old one");
    AskRecovery(account.email);
    const std::string token = ResetTokenMailedTo(account.email);

    const Page form = Get("/reset?token=" + token);
    ASSERT_EQ(form.status, 200);
    EXPECT_NE(form.body.find("<form method=\"post\" action=\"/reset\">"), std::string::npos);
    // The form holds the token in a field, so that submitting it sends the token back with the new
    // password.
    EXPECT_NE(form.body.find("value=\"" + token + "\""), std::string::npos);
    EXPECT_NE(form.body.find("type=\"password\""), std::string::npos);
    // No script, no framing, and the token in the address is not handed on.
    const auto header = [&](const char* name) {
        // A missing header reads as empty text, which fails the checks below without touching an
        // invalid iterator.
        const auto found = form.headers.find(name);
        return found == form.headers.end() ? std::string() : found->second;
    };
    EXPECT_NE(header("Content-Security-Policy").find("default-src 'none'"), std::string::npos);
    EXPECT_EQ(header("Referrer-Policy"), "no-referrer");
    EXPECT_EQ(header("Cache-Control"), "no-store");
    EXPECT_EQ(form.body.find("<script"), std::string::npos);

    // Refused because the two entries differ. Neither this nor opening the page may use up the
    // token, since the same one sets the password a few lines on.
    const Page mismatch = PostForm("token=" + token + "&password=one&repeat=two");
    EXPECT_EQ(mismatch.status, 400);
    EXPECT_NE(mismatch.body.find("not the same"), std::string::npos);
    EXPECT_EQ(SignInWith(account.email, "old one").status, 200) << "nothing changed yet";

    // Reserved characters arrive intact.
    const Page done = PostForm("token=" + token + "&password=n%26w+%3D1&repeat=n%26w+%3D1");
    EXPECT_EQ(done.status, 200);
    EXPECT_NE(done.body.find("id=\"done\""), std::string::npos);
    // In a form %26 stands for &, a plus sign for a space and %3D for =, so n%26w+%3D1 has to be
    // stored as this password.
    EXPECT_EQ(SignInWith(account.email, "n&w =1").status, 200);
    EXPECT_EQ(OnlyErrorKey(SignInWith(account.email, "old one")), "DETAILS");

    const Page used = Get("/reset?token=" + token);
    EXPECT_EQ(used.status, 410);
    EXPECT_NE(used.body.find("expired or has been used"), std::string::npos);
    // The two entries agree, so the used token is the one reason left to refuse. The sign-in after
    // it shows that the password is unchanged.
    EXPECT_EQ(PostForm("token=" + token + "&password=x&repeat=x").status, 410);
    EXPECT_EQ(SignInWith(account.email, "n&w =1").status, 200);
}

TEST(ResetPage, ShowsTheSpentPageForEveryTokenThatIsNotALiveOne) {
    // No query, an empty token, one of the right length that was not issued, one that decodes to
    // markup, and one that is too short. The same status for them all gives no hint how close a
    // guess was.
    for (const std::string& query :
         {std::string(""), std::string("?token="), "?token=" + std::string(43, 'A'),
          std::string("?token=%3Cscript%3E"), std::string("?token=abc")}) {
        const Page page = Get("/reset" + query);
        EXPECT_EQ(page.status, 410) << query;
        // The fourth query decodes to a script tag, which must not come back in the page as
        // markup.
        EXPECT_EQ(page.body.find("<script>"), std::string::npos) << query;
    }
    // An invalid percent code and a field given twice must not lead to a live token either. Both
    // get the page for spent links rather than an error of another kind.
    EXPECT_EQ(PostForm("token=%ZZ").status, 410);
    EXPECT_EQ(PostForm("token=a&token=b").status, 410);
}

// Passwords and tokens leave the server only towards their owner: not into the log (at its most
// talkative) nor into the database, where passwords are Argon2id strings.
TEST(Secrets, NeverReachTheLogOrTheDatabaseInClear) {
    TestSupport::TemporaryFolder folder("server-secrets");
    const auto log = folder.Path() / "server.log";
    // Needs a server of its own, for the log level and the log file, and for a database that holds
    // just what this test puts into it.
    ServerProcess server(folder.Path() / "data", "trace", log);
    server.Start();
    auto client = server.Client();
    const std::string email = "secret.keeper@example.org";
    // Passwords here are long and unusual, so that finding one in the log or the database can't be
    // chance.
    const std::string password = "Sw0rdfish-unique-7731";
    const Reply made =
        Post(*client, "/v1/registration",
             Json{{"userName", email}, {"displayName", "Keeper"}, {"password", password}}.dump());
    ASSERT_EQ(made.status, 200);
    const Reply signedIn =
        Post(*client, "/v1/sign-in", Json{{"userName", email}, {"password", password}}.dump());
    ASSERT_EQ(signedIn.status, 200);
    // A failed attempt takes another way through the server. The wrong password contains the right
    // one, so the search for the right one would also find this if it were logged.
    Post(*client, "/v1/sign-in", Json{{"userName", email}, {"password", password + "x"}}.dump());
    const DeviceAccount device = SignIn(*client);
    const std::string converted = "Converted-pass-9120";
    ASSERT_EQ(Post(*client, "/v1/account-details",
                   Json{{"userName", "c@example.org"},
                        {"displayName", "Convert"},
                        {"newPassword", converted}}
                       .dump(),
                   "Bearer " + device.token)
                  .status,
              200);
    Post(*client, "/v1/sign-in",
         Json{{"userName", ""},
              {"password", ""},
              {"scriptData", {{"email", email}, {"action", "passwordRecoveryRequest"}}}}
             .dump());
    const std::vector<Json> mails = Outbox(server);
    // The search below needs the token from this one mail; without it the lines that cut out the
    // token would have nothing to work on.
    ASSERT_EQ(mails.size(), 1u);
    const std::string body = mails[0]["body"];
    // Skips the six characters of the text searched for and takes the 43 of the token.
    const std::string resetToken = body.substr(body.find("token=") + 6, 43);
    // The link's address carries the token: the access log names the path only.
    ASSERT_EQ(client->Get(("/reset?token=" + resetToken).c_str())->status, 200);
    const std::string newPassword = "After-reset-5521";
    // The password has only letters, digits and dashes, so it can go into the form without
    // encoding.
    const auto reset = client->Post(
        "/reset", "token=" + resetToken + "&password=" + newPassword + "&repeat=" + newPassword,
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(reset);
    ASSERT_EQ(reset->status, 200);
    // Stops the server before its files are read, so that the log and the database are no longer
    // being written.
    ASSERT_EQ(server.Stop(), 0);

    std::ifstream in(log);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string logText = read.str();
    const std::string stored = DatabaseText(server);
    // These three checks show that the search has something to search. With an empty log or
    // database the checks for missing secrets would pass and prove nothing.
    EXPECT_NE(logText.find("POST /v1/sign-in 200"), std::string::npos) << "the log was not written";
    EXPECT_NE(logText.find("GET /reset 200"), std::string::npos);
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos) << "passwords are Argon2id strings";
    // Three passwords, three access tokens and the reset token. The checks look for the exact
    // text, so they would not notice a secret that was written in another encoding.
    for (const std::string& secret :
         {password, converted, newPassword, made.body["accessToken"].get<std::string>(),
          signedIn.body["accessToken"].get<std::string>(), device.token, resetToken}) {
        EXPECT_EQ(logText.find(secret), std::string::npos) << secret << " is in the log";
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret << " is in the database";
    }
    EXPECT_EQ(logText.find(email), std::string::npos) << "addresses stay out of the log too";
}

}  // namespace
}  // namespace ServerTest

namespace ServerTest {
namespace {

// Just enough of an SMTP server to take mails: it answers every command with success and keeps
// each message's recipients and text; a refusing one turns every recipient away.
class SmtpSink {
public:
    // Listens before the constructor returns, so a server given the port can connect at once.
    // Connections wait in the queue until the thread accepts them.
    explicit SmtpSink(bool refusing = false) : refusing_(refusing) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port asked for is 0 and the system picks a free one. Runs side by side
        // then don't fight over a fixed port.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        // Reads back the port that the system chose and converts it from network byte order.
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // Started in the constructor's body, when the members are all built. The thread uses the
        // mutex and the list, which are declared after it, so an initializer would start it too
        // early.
        thread_ = std::thread([this] { Serve(); });
    }
    ~SmtpSink() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // Shutting the listener down wakes the waiting accept(), which then fails and ends
        // Serve(). The join also waits for a conversation still going on, so the mail's sender
        // should be stopped first.
        thread_.join();
    }
    // The thread holds a pointer to this object and the destructor closes the socket, so a copy
    // would share both.
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    [[nodiscard]] int Port() const { return port_; }
    // Returns a copy made under the lock, so the caller can look through it while the thread adds
    // more.
    std::vector<std::string> Messages() {
        std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    // Handles one connection at a time, which keeps the conversation simple; a second client waits
    // in the queue.
    void Serve() {
        for (;;) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            Talk(connection);
            ::close(connection);
        }
    }
    void Talk(int connection) {
        const auto say = [&](const std::string& line) {
            static_cast<void>(::write(connection, line.data(), line.size()));
        };
        say("220 sink ready\r\n");
        // Holds what has been read but not yet handled. A read can end in the middle of a line or
        // bring several, so lines are cut at their line ends, not at the reads.
        std::string input;
        std::string message;
        bool inData = false;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(connection, buffer, sizeof buffer);
            // Zero means that the other side closed the connection, and a negative value is an
            // error; both end the conversation.
            if (got <= 0) return;
            input.append(buffer, static_cast<std::size_t>(got));
            for (auto end = input.find("\r\n"); end != std::string::npos;
                 end = input.find("\r\n")) {
                const std::string line = input.substr(0, end);
                input.erase(0, end + 2);
                if (inData) {
                    // In SMTP a dot alone on a line ends the message. The next line counts as a
                    // command again.
                    if (line == ".") {
                        inData = false;
                        // The test's thread may be reading the list at this moment. The message is
                        // stored before the success answer, so a mail the server marks as sent is
                        // already here.
                        std::lock_guard lock(mutex_);
                        messages_.push_back(message);
                        say("250 kept\r\n");
                    } else {
                        message += line + "\n";
                    }
                } else if (line.rfind("DATA", 0) == 0) {
                    inData = true;
                    say("354 go on\r\n");
                } else if (line.rfind("RCPT", 0) == 0) {
                    // Assigns instead of appending, so nothing from an earlier mail on the same
                    // connection is left. The recipient line comes first in the kept text, where
                    // the test looks for it.
                    message = line + "\n";
                    // A 5xx code is a permanent refusal in SMTP, as against a 4xx code, which
                    // invites another try.
                    say(refusing_ ? "550 no such mailbox\r\n" : "250 ok\r\n");
                } else if (line.rfind("QUIT", 0) == 0) {
                    say("221 bye\r\n");
                    return;
                } else {
                    // Covers the greeting and the sender. The plain one-line answer offers no
                    // extensions, so a client keeps to the basic commands.
                    say("250 ok\r\n");
                }
            }
        }
    }

    bool refusing_ = false;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    // Guards messages_, which the sink's thread fills and the test reads.
    std::mutex mutex_;
    std::vector<std::string> messages_;
};

TEST(Outbox, SendsItsMailsThroughSmtpWhenToldTo) {
    // Declared before the server, so it is destroyed after it: the server has gone by the time the
    // sink's destructor waits for its thread.
    SmtpSink sink;
    TestSupport::TemporaryFolder folder("server-smtp");
    ServerProcess server(
        folder.Path() / "data",
        std::vector<std::string>{"--smtp", "smtp://127.0.0.1:" + std::to_string(sink.Port()),
                                 "--mail-from", "game@example.org"});
    server.Start();
    auto client = server.Client();
    // Registered with a capital letter and asked for in lower case below. The recipient that the
    // sink receives must have the registered spelling.
    ASSERT_EQ(Post(*client, "/v1/registration",
                   Json{{"userName", "Mia@example.org"}, {"displayName", "Mia1"}, {"password", "p"}}
                       .dump())
                  .status,
              200);
    Post(*client, "/v1/sign-in",
         Json{{"userName", ""},
              {"password", ""},
              {"scriptData", {{"email", "mia@example.org"}, {"action", "passwordRecoveryRequest"}}}}
             .dump());
    std::vector<Json> mails;
    // The mail may go out after the request was answered, so the outbox is polled up to 100 times
    // with pauses of 100 ms, about ten seconds. The loop ends quietly when the time is up, and the
    // checks after it report the failure.
    for (int wait = 0; wait < 100; ++wait) {
        mails = Outbox(server);
        if (mails.size() == 1 && !mails[0]["sentAt"].is_null()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_FALSE(mails[0]["sentAt"].is_null()) << mails[0].dump();
    EXPECT_EQ(mails[0]["lastError"], "");
    EXPECT_EQ(server.Stop(), 0);

    const auto messages = sink.Messages();
    ASSERT_EQ(messages.size(), 1u);
    const std::string& text = messages[0];
    EXPECT_NE(text.find("RCPT TO:<Mia@example.org>"), std::string::npos) << text;
    EXPECT_NE(text.find("From: game@example.org"), std::string::npos) << text;
    EXPECT_NE(text.find("Subject: Reset your Tangram password"), std::string::npos) << text;
    const std::string body = mails[0]["body"];
    // Takes the link from its start up to the end of its line. The second argument of substr is a
    // length, hence the subtraction.
    const std::string link = body.substr(
        body.find("http://"), body.find('\n', body.find("http://")) - body.find("http://"));
    EXPECT_NE(text.find(link), std::string::npos) << "the mail carries the outbox's link";
}

// A mail the SMTP server turns away stays in the outbox, unsent, with the reason.
TEST(Outbox, KeepsAMailTheSmtpServerRefusedWithTheReason) {
    SmtpSink sink(true);
    TestSupport::TemporaryFolder folder("server-smtp-refused");
    ServerProcess server(
        folder.Path() / "data",
        std::vector<std::string>{"--smtp", "smtp://127.0.0.1:" + std::to_string(sink.Port())});
    server.Start();
    auto client = server.Client();
    // The contact form also leads to a mail, and it needs no account, which keeps this test short.
    // %40 is the encoded @ of the address.
    const auto put = client->Put("/contact", "game=T&name=Anna&email=a%40b.org&message=hi",
                                 "application/x-www-form-urlencoded");
    ASSERT_TRUE(put);
    ASSERT_EQ(put->status, 200);
    std::vector<Json> mails;
    for (int wait = 0; wait < 100; ++wait) {
        mails = Outbox(server);
        // Waits for the reason of the failure, not for a sending time, since that stays empty for
        // a refused mail.
        if (mails.size() == 1 && !mails[0]["lastError"].get<std::string>().empty()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(mails[0]["sentAt"].is_null());
    // The poll sees the failure shortly after it happens, so one attempt is expected. A server
    // that tried again at once would show more.
    EXPECT_EQ(mails[0]["attempts"], 1);
    EXPECT_FALSE(mails[0]["lastError"].get<std::string>().empty());
    EXPECT_NE(mails[0]["body"].get<std::string>().find("Name: Anna"), std::string::npos)
        << "the mail is kept whole";
    EXPECT_EQ(server.Stop(), 0);
    // The refusal comes at the recipient line, before any text is sent, so the sink has nothing to
    // keep.
    EXPECT_TRUE(sink.Messages().empty());
}

}  // namespace
}  // namespace ServerTest
