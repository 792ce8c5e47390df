/*
 * Checks the contact form from its parts up to a full exchange with a server. The plain tests
 * cover name length, mail addresses and form encoding without a world. The dialog tests open the
 * real form, send, and then compare three things: the information dialog shown, the loading
 * overlay, and which fields keep their text. The good form goes to the shared backend, while the
 * failure cases swap in a closed port, an empty backend address or a small local server by setting
 * the backend address or ContactUrl before Send.
 */
#include <httplib.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/services/web_requests.h"
#include "shell/contact/contact_controller.h"
#include "shell/contact/mail_address.h"
#include "tests/web/contact_fixture.h"
#include "velmora/preferences/preferences_factory.h"

namespace ContactTest {
namespace {

using Velmora::Preferences::PreferencesFactory;

// The limits are 4 and 99 inclusive, counted in UTF-16 units and not in bytes or characters. Two
// emoji are 8 bytes and 2 characters but 4 units, so they pass; one emoji and "x" make 3 units and
// fail. Three "é" are 6 bytes but 3 units, so a byte count would wrongly accept them.
TEST(ContactName, IsValidFromFourToNinetyNineUtf16Units) {
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"", false},
        {"Abc", false},
        {"Abcd", true},
        {std::string(99, 'x'), true},
        {std::string(100, 'x'), false},
        // Two units each: a character beyond the basic plane is a surrogate pair.
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true},
        {"\xF0\x9F\x98\x80x", false},
        // One unit each however many bytes: "Zoë" and one more.
        {"Zo\xC3\xAB!", true},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", false},
    };
    // The size printed on failure is in bytes, so for the non-ASCII cases it differs from the
    // number of units being judged.
    for (const auto& c : cases)
        EXPECT_EQ(ContactController::IsUsernameValid(c.name), c.valid) << c.name.size();
}

// The pairs differ in one detail each, to pin the edges of the pattern. A quoted local part may
// hold a blank or an escaped quote but must be closed; dots may not lead, trail or double in the
// local part. The domain needs a second label, "o1" is refused as the last one, and a single dot
// after it is accepted.
TEST(ContactMail, FollowsTheGamesAddressPattern) {
    const struct {
        const char* mail;
        bool valid;
    } cases[] = {
        {"ada@example.org", true},
        {"Ada.lovelace@example.org", true},
        {"ada.Lovelace@example.org", false},  // capitals only in the first atom
        {"ada@Example.org", false},
        {"a+b=c&d@mail.example.co", true},
        {"\"ada lovelace\"@example.org", true},
        {"\"ada\r\n lovelace\"@example.org", true},
        {"\"ada\r\nlovelace\"@example.org", false},  // a fold needs a blank after it
        {"\"a\\\"b\"@example.org", true},
        {"\"ada@example.org", false},
        {"ada@example", false},
        {"ada@example.org.", true},
        {"ada@example.o1", false},
        {"ada..b@example.org", false},
        {".ada@example.org", false},
        {"ada.@example.org", false},
        {"ada@-example.org", false},
        {"ada@exa_mple.org", true},
        {"@example.org", false},
        {"ada example.org", false},
        {"ad\xC3\xA9@exempl\xC3\xA9.fr", true},
        {"ad\xC3@example.org", false},  // broken UTF-8
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Contact::IsMailValid(c.mail), c.valid) << c.mail;
}

TEST(FormEncoding, PercentEncodesReservedCharactersAndKeepsTheFieldOrder) {
    // One value carries every special case: "&" and "=" become %26 and %3D so they cannot split
    // the field, a blank becomes "+", "%" becomes %25, the newline %0A, and "é" is escaped byte by
    // byte as %C3%A9.
    EXPECT_EQ(Services::FormEncode({{"game", "Tangram"}, {"message", "a&b=c 100%\n\xC3\xA9"}}),
              "game=Tangram&message=a%26b%3Dc+100%25%0A%C3%A9");
    EXPECT_EQ(Services::FormEncode({}), "");
}

TEST_F(ContactDialogTest, OpensWithTheProfilesNameAndAddressAndReportsItsView) {
    // The profile is stored before Open, because the form takes its name and address from it on
    // opening.
    PreferencesFactory::SetString("ProfileUsername", "Ada Lovelace");
    PreferencesFactory::SetString("ProfileEmail", "ada@example.org");
    const ContactController& form = Open();
    EXPECT_EQ(Typed(form, "NameField"), "Ada Lovelace");
    EXPECT_EQ(Typed(form, "EmailField"), "ada@example.org");
    EXPECT_EQ(Typed(form, "MessageField"), "");
    EXPECT_EQ(analytics.screenViews, std::vector<std::string>{"Contact/Dialog"});
}

// Checks run in the order name, address, message, and stop at the first failure. The second case
// shows it: "Ada" is only 3 units long and the other two fields are empty as well, yet only the
// name error appears. In the fourth, the capital in the domain wins over the empty message.
TEST_F(ContactDialogTest, TheFirstFailingCheckIsShownAndNothingIsSent) {
    const struct {
        std::string name, email, message, key;
    } cases[] = {
        {"", "ada@example.org", "Hello", "Contact.UsernameEmptyError"},
        {"Ada", "", "", "Contact.UsernameNotValid"},
        {"Ada L", "", "Hello", "Contact.EmailEmptyError"},
        {"Ada L", "ada@Example.org", "", "Contact.EmailNotValidError"},
        {"Ada L", "ada@example.org", "", "Contact.MessageEmptyError"},
    };
    ContactController& form = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Fill(form, c.name, c.email, c.message);
        // The information dialogs of earlier cases stay open, so each case expects exactly one
        // more than before and reads the last.
        const std::size_t before = InfoTexts().size();
        form.Send();
        Frames(1);
        EXPECT_FALSE(form.Sending());
        EXPECT_EQ(requests.Pending(), 0u) << "nothing goes out";
        ASSERT_EQ(InfoTexts().size(), before + 1);
        EXPECT_EQ(InfoTexts().back(), Shown(c.key));
        EXPECT_FALSE(overlay->ActiveSelf());
    }
}

TEST_F(ContactDialogTest, AGoodFormArrivesIntactAndOnlyTheMessageIsCleared) {
    ContactController& form = Open();
    const std::string message = "Level 7: a&b=c, 100% stuck?\nSecond line \xC3\xA9";
    // The name has 99 units, the longest allowed, so the upper limit is also tried through the
    // whole path to the server.
    Fill(form, std::string(99, 'n'), "ada@example.org", message);
    form.Send();
    EXPECT_TRUE(form.Sending());
    EXPECT_TRUE(overlay->ActiveSelf()) << "the loading overlay while it goes";
    // Sent again before any poll, while the first request is certainly still pending; the count
    // must stay at 1.
    form.Send();
    EXPECT_EQ(requests.Pending(), 1u) << "a second press while sending sends nothing more";
    ASSERT_TRUE(FinishSending(form));
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_EQ(InfoTexts(), std::vector<std::string>{Shown("Contact.Success")});
    EXPECT_EQ(Typed(form, "MessageField"), "");
    EXPECT_EQ(Typed(form, "NameField"), std::string(99, 'n'));
    EXPECT_EQ(Typed(form, "EmailField"), "ada@example.org");

    const std::vector<nlohmann::json> stored = Stored();
    ASSERT_FALSE(stored.empty());
    // Only the newest message is compared, since the shared server may hold others. Equality over
    // the whole object shows that "&", "=", "%", the newline and "é" survive encoding and decoding
    // unchanged.
    EXPECT_EQ(stored.back(), (nlohmann::json{{"game", "Tangram"},
                                             {"name", std::string(99, 'n')},
                                             {"email", "ada@example.org"},
                                             {"message", message}}));
}

TEST_F(ContactDialogTest, WithoutAnAnswerTheErrorIsShownAndEveryFieldKept) {
    OnlineTest::SilentListener silent;
    const std::string unreachable[] = {
        "http://127.0.0.1:" + std::to_string(OnlineTest::ClosedPort()) + "/contact",
        // Playing offline: no backend address to go below.
        "",
    };
    for (const std::string& address : unreachable) {
        SCOPED_TRACE(address);
        // The first pass needs a backend address that is not empty, so that the failure comes from
        // the refused connection at ContactUrl. The second pass empties it and leaves ContactUrl
        // as the template has it.
        world->Service<ProgramServices>().UseBackendUrl(address.empty() ? "" : "unused");
        ContactController& form = Open();
        if (!address.empty()) form.ContactUrl = address;
        Fill(form, "Ada L", "ada@example.org", "Hello");
        form.Send();
        ASSERT_TRUE(FinishSending(form));
        EXPECT_FALSE(overlay->ActiveSelf());
        ASSERT_FALSE(InfoTexts().empty());
        EXPECT_EQ(InfoTexts().back(), Shown("Contact.Error"));
        // Shown returns the key itself when no text exists, so without this line the comparison
        // above would pass on an untranslated key.
        EXPECT_NE(Shown("Contact.Error"), "Contact.Error") << "a localised text";
        EXPECT_EQ(Typed(form, "MessageField"), "Hello");
        EXPECT_EQ(Typed(form, "NameField"), "Ada L");
    }
}

TEST_F(ContactDialogTest, AnyAnswerCountsAsDeliveredEvenOneThatIsNotJson) {
    httplib::Server server;
    // Each connection serves a single request, so no idle one is kept open when the server is
    // stopped.
    server.set_keep_alive_max_count(1);
    std::string received;
    server.Put("/contact", [&](const httplib::Request& request, httplib::Response& response) {
        received = request.body;
        // A 500 with an HTML body is about the worst answer a server can give, and the form still
        // reports success: only the lack of an answer counts as an error.
        response.status = 500;
        response.set_content("<html>oops</html>", "text/html");
    });
    // Bound before the thread starts, so the port is known when ContactUrl is built.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    ContactController& form = Open();
    form.ContactUrl = "http://127.0.0.1:" + std::to_string(port) + "/contact";
    Fill(form, "Ada L", "ada@example.org", "Hi");
    form.Send();
    // The result is kept and asserted only after the join. An ASSERT returning earlier would
    // destroy a joinable std::thread, which ends the whole program.
    const bool finished = FinishSending(form);
    server.stop();
    serving.join();
    ASSERT_TRUE(finished);
    // Read after the join, because the handler writes this string on one of the server's threads.
    EXPECT_EQ(received, "game=Tangram&name=Ada+L&email=ada%40example.org&message=Hi");
    EXPECT_EQ(InfoTexts(), std::vector<std::string>{Shown("Contact.Success")});
    EXPECT_EQ(Typed(form, "MessageField"), "");
}

TEST_F(ContactDialogTest, AnAnswerAfterTheDialogIsGoneStillHidesTheOverlay) {
    ContactController& form = Open();
    Fill(form, "Ada L", "ada@example.org", "Gone before the answer");
    form.Send();
    // The form goes while its request is still out. The overlay hangs under another object and
    // survives, so if the answer were simply dropped it would stay over the game for good.
    world->Destroy(form.Owner());
    Frames(1);
    // No poll or frame follows, so the answer is handed over within WaitAll itself. It must hide
    // the overlay but open no information dialog.
    ASSERT_TRUE(requests.WaitAll(10s));
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_TRUE(InfoTexts().empty());
}

}  // namespace
}  // namespace ContactTest
