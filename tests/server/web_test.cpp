// The plain web endpoints beside the API: the contact form's PUT, the update check's version and
// the page an invitation link opens.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/server_process.h"

namespace ServerTest {
namespace {

// Drives one running server, reached through SharedServer(), from two sides: HTTP requests to the
// contact form, the version endpoint and the invitation pages, and admin commands that list stored
// messages or publish a version. Small helpers reduce a response to its status with parsed JSON,
// or to a page with its headers, and the tests compare those. What one call stores is still there
// for the next, so the contact tests look at the newest message or compare counts before and
// after. Refused input is kept in tables whose rows each run as a test of their own.
struct Answer {
    int status = 0;
    Json body;
};

// A request that gets no response yields status 0, which no expectation here accepts. Parsing
// without exceptions turns a body that isn't JSON into a discarded value, so the test can still
// report the status.
Answer PutContact(const std::string& body,
                  const std::string& type = "application/x-www-form-urlencoded") {
    auto client = SharedServer().Client();
    const auto result = client->Put("/contact", body, type.c_str());
    if (!result) return {};
    return {result->status, Json::parse(result->body, nullptr, false)};
}

// The command prints one JSON object per line. Callers take the last one as the newest, so the
// order of the output matters. A line that isn't JSON throws here and fails the calling test.
std::vector<Json> ContactMessages() {
    const CommandRun run = SharedServer().Admin({"contact-messages"});
    EXPECT_EQ(run.exitCode, 0);
    std::vector<Json> messages;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) messages.push_back(Json::parse(line));
    return messages;
}

TEST(Contact, StoresTheFieldsAsTypedAndQueuesACopy) {
    // In this encoding a plus stands for a blank and %0A for a line break, while %C3%AB is the
    // two-byte UTF-8 form of ë. So "2+%26+2+%3D+4%3F" must be stored as "2 & 2 = 4?".
    const Answer answer = PutContact(
        "game=Tangram&name=Zo%C3%AB+Quinn&email=zoe%40example.org&message=2+%26+2+%3D+"
        "4%3F%0AYes.+100%25");
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body, (Json{{"stored", true}}));
    const std::vector<Json> messages = ContactMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), (Json{{"game", "Tangram"},
                                     {"name", "Zoë Quinn"},
                                     {"email", "zoe@example.org"},
                                     {"message", "2 & 2 = 4?\nYes. 100%"}}));
    const std::vector<Json> mails = Outbox(SharedServer());
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails.back()["to"], "tangram-server@localhost") << "--contact-to, else --mail-from";
    EXPECT_EQ(mails.back()["subject"], "Message from the contact form");
    const std::string body = mails.back()["body"];
    // Matching up to the line break shows that nothing follows the name on its line.
    EXPECT_NE(body.find("Name: Zoë Quinn\n"), std::string::npos) << body;
    EXPECT_NE(body.find("E-mail: zoe@example.org\n"), std::string::npos) << body;
    EXPECT_NE(body.find("2 & 2 = 4?\nYes. 100%"), std::string::npos) << body;
}

TEST(Contact, TakesABodyOfSixteenKibibytesAndNoMore) {
    const std::string head = "game=T&name=Anna&email=a%40b.org&message=";
    // The head is 41 bytes, so 16343 letters fill the body to 16384. The limit is measured on the
    // encoded body, where %40 counts as three bytes.
    const std::string exact = head + std::string(16 * 1024 - head.size(), 'm');
    ASSERT_EQ(exact.size(), 16u * 1024u);
    EXPECT_EQ(PutContact(exact).status, 200);
    // Counted after the accepted message, so only the oversized one could change the number.
    const std::size_t stored = ContactMessages().size();
    const Answer over = PutContact(exact + "m");
    EXPECT_EQ(over.status, 413);
    EXPECT_TRUE(over.body["errors"]["body"].is_string()) << over.body.dump();
    EXPECT_EQ(ContactMessages().size(), stored);
}

// The name becomes the end of the test's name, so it must be unique and hold only letters and
// digits. The key is the member of "errors" that must carry the explanation.
struct ContactRefusal {
    const char* name;
    std::string body;
    int status;
    std::string key;
    std::string type = "application/x-www-form-urlencoded";
};

class RefusedContact : public testing::TestWithParam<ContactRefusal> {};

TEST_P(RefusedContact, StoresNothing) {
    const ContactRefusal& refusal = GetParam();
    const std::size_t stored = ContactMessages().size();
    const Answer answer = PutContact(refusal.body, refusal.type);
    EXPECT_EQ(answer.status, refusal.status) << answer.body.dump();
    // Indexing a const JSON value that isn't an object throws, so this stops the test first with a
    // clearer message.
    ASSERT_TRUE(answer.body.is_object()) << "the refusal is not JSON";
    EXPECT_TRUE(answer.body["errors"][refusal.key].is_string()) << answer.body.dump();
    EXPECT_EQ(ContactMessages().size(), stored);
}

const ContactRefusal kContactRefusals[] = {
    {"NoGame", "name=Anna&email=a%40b.org&message=hi", 400, "game"},
    {"NoName", "game=T&email=a%40b.org&message=hi", 400, "name"},
    {"NoEmail", "game=T&name=Anna&message=hi", 400, "email"},
    {"NoMessage", "game=T&name=Anna&email=a%40b.org", 400, "message"},
    {"EmptyMessage", "game=T&name=Anna&email=a%40b.org&message=", 400, "message"},
    {"EmptyName", "game=T&name=&email=a%40b.org&message=hi", 400, "name"},
    {"EmptyBody", "", 400, "game"},
    {"NotAnAddress", "game=T&name=Anna&email=anna&message=hi", 400, "email"},
    {"AddressWithALineBreak", "game=T&name=Anna&email=a%40b.org%0ABcc%3Ax%40y.org&message=hi", 400,
     "email"},
    {"NameOnTwoLines", "game=T&name=An%0Ana&email=a%40b.org&message=hi", 400, "name"},
    {"NameTooLong", "game=T&name=" + std::string(401, 'n') + "&email=a%40b.org&message=hi", 400,
     "name"},
    {"UnknownField", "game=T&name=Anna&email=a%40b.org&message=hi&coins=5", 400, "coins"},
    {"FieldTwice", "game=T&name=Anna&name=Ben&email=a%40b.org&message=hi", 400, "name"},
    {"BrokenEscape", "game=T&name=Anna%2&email=a%40b.org&message=hi", 400, "body"},
    {"NotUtf8", "game=T&name=Anna%FF&email=a%40b.org&message=hi", 400, "body"},
    {"Json", R"({"game":"T","name":"Anna","email":"a@b.org","message":"hi"})", 415, "body",
     "application/json"},
};

INSTANTIATE_TEST_SUITE_P(Server, RefusedContact, testing::ValuesIn(kContactRefusals),
                         [](const auto& named) { return std::string(named.param.name); });

// A failed request gives a null value, which equals none of the expected objects or numbers, so
// the comparison fails without a throw.
Json Version() {
    auto client = SharedServer().Client();
    const auto result = client->Get("/version");
    if (!result || result->status != 200) return Json();
    return Json::parse(result->body, nullptr, false);
}

TEST(Version, AnswersWhatSetVersionPublishedLast) {
    // This holds only while no version has been published on the shared server, so no earlier test
    // may call set-version. Note that "success" is a string, not a boolean.
    EXPECT_EQ(Version(), (Json{{"versionCode", 0}, {"versionName", ""}, {"success", "false"}}))
        << "nothing published yet";
    const CommandRun set = SharedServer().Admin({"set-version", "12", "1.2.0"});
    EXPECT_EQ(set.exitCode, 0);
    EXPECT_EQ(Json::parse(set.out), (Json{{"versionCode", 12}, {"versionName", "1.2.0"}}));
    EXPECT_EQ(Version(),
              (Json{{"versionCode", 12}, {"versionName", "1.2.0"}, {"success", "true"}}));
    EXPECT_EQ(SharedServer().Admin({"set-version", "13", "1.3.0 beta"}).exitCode, 0);
    EXPECT_EQ(Version()["versionCode"], 13);
    EXPECT_EQ(Version()["versionName"], "1.3.0 beta");

    // 2147483648 is one more than the largest signed 32-bit number. The last three rows use 14,
    // above the published 13, so that only the name can be the reason: empty, 65 characters long,
    // or ending in a line break.
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"set-version", "0", "zero"},
          std::vector<std::string>{"set-version", "2147483648", "big"},
          std::vector<std::string>{"set-version", "14", ""},
          std::vector<std::string>{"set-version", "14", std::string(65, 'v')},
          std::vector<std::string>{"set-version", "14", "1.4\n"}}) {
        EXPECT_EQ(SharedServer().Admin(refused).exitCode, 2) << refused[1] << " " << refused[2];
    }
    EXPECT_EQ(Version()["versionCode"], 13) << "a refused version changes nothing";
}

struct Page {
    int status = 0;
    std::string body;
    httplib::Headers headers;

    // A missing header reads as an empty string, so the checks on it fail as ordinary mismatches.
    [[nodiscard]] std::string Header(const char* name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
    [[nodiscard]] bool Holds(const std::string& text) const {
        return body.find(text) != std::string::npos;
    }
};

Page GetPage(const std::string& path) {
    auto client = SharedServer().Client();
    const auto result = client->Get(path.c_str());
    if (!result) return {};
    return {result->status, result->body, result->headers};
}

// Holds for refusals as well as for real invitations, so both kinds of page are passed through it.
// The path is printed to tell which one failed.
void ExpectSealedPage(const Page& page, const std::string& path) {
    EXPECT_NE(page.Header("Content-Security-Policy").find("default-src 'none'"), std::string::npos)
        << path;
    EXPECT_EQ(page.Header("X-Frame-Options"), "DENY") << path;
    EXPECT_EQ(page.Header("Referrer-Policy"), "no-referrer") << path;
    EXPECT_EQ(page.Header("Cache-Control"), "no-store") << path;
    EXPECT_EQ(page.Header("X-Content-Type-Options"), "nosniff") << path;
    // Searching backwards from position 0 tests for a prefix, which leaves room for a charset
    // after the type.
    EXPECT_EQ(page.Header("Content-Type").rfind("text/html", 0), 0u) << path;
    EXPECT_FALSE(page.Holds("<script")) << path;
}

TEST(InvitationPage, ShowsTheCodeOfTheLinkAndHowToEnterIt) {
    auto client = SharedServer().Client();
    const DeviceAccount anna = SignIn(*client);
    const Reply code = Post(*client, "/v1/friends/code", "{}", "Bearer " + anna.token);
    ASSERT_EQ(code.status, 200) << code.body.dump();
    const std::string text = code.body["code"];

    const Page page = GetPage("/invite/" + text);
    ASSERT_EQ(page.status, 200) << page.body;
    ExpectSealedPage(page, text);
    // Including the closing tag makes sure the code is shown whole, with nothing after it.
    EXPECT_TRUE(page.Holds("id=\"code\">" + text + "</p>")) << page.body;
    EXPECT_TRUE(page.Holds("invitation panel")) << page.body;
    EXPECT_TRUE(page.Holds("Add friend")) << page.body;

    // A link typed by hand in lower case shows the code as the game hands it out.
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Page typed = GetPage("/invite/" + lower);
    EXPECT_EQ(typed.status, 200);
    EXPECT_EQ(typed.body, page.body);
}

TEST(InvitationPage, TellsNothingOfWhetherTheCodeBelongsToAnyone) {
    auto client = SharedServer().Client();
    const DeviceAccount ben = SignIn(*client);
    const std::string owned =
        Post(*client, "/v1/friends/code", "{}", "Bearer " + ben.token).body["code"];
    // The fallback keeps the two codes different even if the server happened to hand out ten Zs.
    const std::string unowned = owned == "ZZZZZZZZZZ" ? "0000000000" : "ZZZZZZZZZZ";
    const Page ofOwner = GetPage("/invite/" + owned);
    const Page ofNobody = GetPage("/invite/" + unowned);
    EXPECT_EQ(ofOwner.status, 200);
    EXPECT_EQ(ofNobody.status, 200);
    std::string swapped = ofNobody.body;
    // Only the first occurrence is replaced, so the comparison also requires that the page shows
    // the code once. If it isn't shown at all, replace() throws and the test fails.
    swapped.replace(swapped.find(unowned), unowned.size(), owned);
    EXPECT_EQ(swapped, ofOwner.body) << "the page differs only by the code it shows";
}

struct NotAnInvitation {
    const char* name;
    std::string path;
    std::string unechoed;  // what must not come back in the page
};

class RefusedInvitation : public testing::TestWithParam<NotAnInvitation> {};

TEST_P(RefusedInvitation, SaysSoWithoutEchoingTheAddress) {
    const NotAnInvitation& refused = GetParam();
    const Page page = GetPage(refused.path);
    EXPECT_EQ(page.status, 404) << page.body;
    ExpectSealedPage(page, refused.path);
    EXPECT_TRUE(page.Holds("not an invitation")) << page.body;
    // An empty string is found in every page, so rows without a text to look for must skip this
    // check.
    if (!refused.unechoed.empty()) {
        EXPECT_FALSE(page.Holds(refused.unechoed)) << page.body;
    }
}

const NotAnInvitation kNotInvitations[] = {
    {"NoCode", "/invite/", ""},
    {"NoSlash", "/invite", ""},
    {"TooShort", "/invite/ABCDE1234", "ABCDE1234"},
    {"TooLong", "/invite/ABCDE12345X", "ABCDE12345X"},
    {"LettersCrockfordLeavesOut", "/invite/ABCDEFGHIL", "ABCDEFGHIL"},
    {"Markup", "/invite/%3Cb%3Ebold%3C%2Fb%3E", "<b>bold"},
    {"MarkupOfTheCodesLength", "/invite/%3Cscript%3Eab", "<script>ab"},
    {"PathBelowACode", "/invite/ABCDE12345/xyzzy", "xyzzy"},
    {"Blank", "/invite/ABCDE%2012345", "ABCDE 12345"},
};

INSTANTIATE_TEST_SUITE_P(Server, RefusedInvitation, testing::ValuesIn(kNotInvitations),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
}  // namespace ServerTest
