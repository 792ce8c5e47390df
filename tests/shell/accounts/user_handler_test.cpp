// The account handler's checks and the backend's answers: which check speaks first, what each
// refusal of the backend shows, and what a success stores and tells.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "online/messages/user_login_message.h"
#include "online/messages/user_register_message.h"
#include "tests/shell/accounts/accounts_fixture.h"
#include "velmora/game_structure/game_manager.h"

namespace AccountsTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmora::GameStructure::GameManager;

// Tests the account handler from its plain functions up to whole forms. The first two tests feed
// tables to IsUsernameValid and ResponseFor without starting a game. The others fill a real dialog
// and run its action, then follow the result: a failed check or a refusal ends in one information
// dialog over an unchanged form, while a success ends in stored profile preferences, a message to
// subscribers, analytics events and a closed dialog. Loops over several forms must dismiss the
// information dialog and close the form in each round, because InfoTexts reports all that are
// open.
TEST(AccountUsername, IsValidFromFourToFourteenUtf16Units) {
    // The names are UTF-8 but the limits count UTF-16 units, so the rows sit on both sides of each
    // limit: 3 and 4 letters, then 14 and 15. Seven four-byte characters are 28 bytes and 14
    // units, which passes; one more letter makes 29 bytes and 15 units, which does not.
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"", false},
        {"Abc", false},
        {"Abcd", true},
        {std::string(14, 'x'), true},
        {std::string(15, 'x'), false},
        // A character beyond the basic plane is two units: 7 of them are 14.
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0"
         "\x9F\x98\x80\xF0\x9F\x98\x80",
         true},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0"
         "\x9F\x98\x80\xF0\x9F\x98\x80x",
         false},
        // One unit each however many bytes: 14 accented letters are 28 bytes.
        {[] {
             // The string constructor that repeats a character repeats a single byte, so a
             // two-byte letter has to be appended in a loop.
             std::string name;
             for (int i = 0; i < 14; ++i) name += "\xC3\xA9";
             return name;
         }(),
         true},
    };
    // On failure the message gives the length in bytes, which for the last rows is not the length
    // the rule counts.
    for (const auto& c : cases)
        EXPECT_EQ(UserHandler::IsUsernameValid(c.name), c.valid) << c.name.size() << " bytes";
}

// The order of the entries decides, not a ranking of the keys: DETAILS ahead of UNRECOGNISED gives
// the wrong-data text. Keys the handler does not know are passed over, so userName ahead of LOCKED
// still gives the locked text. ALREADY_TAKEN is the one key here whose own text is shown, marked
// literal so that it is not looked up as a localisation key.
TEST(AccountResponse, TheFirstRecognisedKeyDecides) {
    using Entries = UserHandler::ErrorEntries;
    using Response = UserHandler::Response;
    const struct {
        Entries errors;
        // An expected {} is the default Response, for a list that is empty or holds no recognised
        // key. ALREADY_TAKEN with an empty text differs from it: the key was recognised, so the
        // answer is literal though empty.
        Response shown;
    } cases[] = {
        {{{"UNRECOGNISED", "no account"}}, {"Account.UserNotExist", false}},
        {{{"LOCKED", "locked"}}, {"Account.LoginAttempt", false}},
        {{{"USERNAME", "taken"}}, {"Account.EmailNotFree", false}},
        {{{"DETAILS", "wrong"}}, {"Account.WrongData", false}},
        // The backend's own words, not a key to look up.
        {{{"ALREADY_TAKEN", "The name Anna is taken"}}, {"The name Anna is taken", true}},
        {{{"DETAILS", "wrong"}, {"UNRECOGNISED", "no account"}}, {"Account.WrongData", false}},
        {{{"userName", "too long"}, {"LOCKED", "locked"}}, {"Account.LoginAttempt", false}},
        {{{"ALREADY_TAKEN", "taken"}, {"DETAILS", "wrong"}}, {"taken", true}},
        {{{"userName", "too long"}, {"http", "status 400"}}, {}},
        {{{"ALREADY_TAKEN", ""}}, {"", true}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const Response response = UserHandler::ResponseFor(c.errors);
        EXPECT_EQ(response.text, c.shown.text) << c.errors.front().first;
        EXPECT_EQ(response.literal, c.shown.literal) << c.errors.front().first;
    }
}

// Each form's checks in order: the first failing one speaks, nothing goes to the backend and
// the fields stay as typed.
TEST_F(AccountsTest, TheFirstFailingCheckOfEachFormSpeaksAndNothingIsSent) {
    Start();
    // The longest name that is accepted; the row that appends one more letter makes it 15 and
    // expects a refusal.
    const std::string fourteen(14, 'n');
    // Each row passes the checks that come before the one meant to speak. The first sign-up row
    // fails several at once, with blank fields and no connection, and still reports the empty
    // address: the form's own checks come before the connection.
    const struct {
        const char* dialog;
        // Fields a row leaves out are neither typed into nor compared afterwards, so a row names
        // only what matters up to its failing check.
        std::vector<std::pair<const char*, std::string>> fields;
        bool reachable;
        const char* shown;
    } cases[] = {
        {"SignInDialog",
         {{"EmailField", ""}, {"PasswordField", ""}},
         true,
         "Account.EmailEmptyError"},
        {"SignInDialog",
         {{"EmailField", "ada@Example.org"}, {"PasswordField", "x"}},
         true,
         "Account.EmailNotValidError"},
        {"SignInDialog",
         {{"EmailField", "Ada@example.org"}, {"PasswordField", ""}},
         true,
         "Account.PasswordEmptyError"},
        {"SignInDialog",
         {{"EmailField", "Ada@example.org"}, {"PasswordField", "x"}},
         false,
         "Account.NoConnection"},
        {"SignUpDialog",
         {{"EmailField", ""}, {"UsernameField", ""}, {"PasswordField", ""}},
         false,
         "Account.EmailEmptyError"},
        {"SignUpDialog",
         {{"EmailField", "ada.Lovelace@example.org"}},
         true,
         "Account.EmailNotValidError"},
        {"SignUpDialog",
         {{"EmailField", "ada@example.org"}, {"UsernameField", ""}},
         true,
         "Account.UsernameEmptyError"},
        {"SignUpDialog",
         {{"EmailField", "ada@example.org"}, {"UsernameField", "Ada"}},
         true,
         "Account.UsernameNotValid"},
        {"SignUpDialog",
         {{"EmailField", "ada@example.org"}, {"UsernameField", fourteen + "n"}},
         true,
         "Account.UsernameNotValid"},
        {"SignUpDialog",
         {{"EmailField", "ada@example.org"}, {"UsernameField", fourteen}, {"PasswordField", ""}},
         true,
         "Account.PasswordEmptyError"},
        {"SignUpDialog",
         {{"EmailField", "ada@example.org"},
          {"UsernameField", "Adah"},
          {"PasswordField", "secret"},
          {"RepeatPasswordField", ""}},
         true,
         "Account.PasswordsNotEqual"},
        {"SignUpDialog",
         {{"EmailField", "ada@example.org"},
          {"UsernameField", "Adah"},
          {"PasswordField", "secret"},
          {"RepeatPasswordField", "secret "}},
         true,
         "Account.PasswordsNotEqual"},
        {"SignUpDialog",
         {{"EmailField", "ada@example.org"},
          {"UsernameField", "Adah"},
          {"PasswordField", "Secret"},
          {"RepeatPasswordField", "secret"}},
         true,
         "Account.PasswordsNotEqual"},
        {"SignUpDialog",
         {{"EmailField", "ada@example.org"},
          {"UsernameField", "Adah"},
          {"PasswordField", "secret"},
          {"RepeatPasswordField", "secret"}},
         false,
         "Account.NoConnection"},
        {"ForgotPassDialog", {{"EmailField", ""}}, true, "Account.EmailEmptyError"},
        {"ForgotPassDialog", {{"EmailField", "ada@example"}}, true, "Account.EmailNotValidError"},
        {"ForgotPassDialog", {{"EmailField", "ada@example.org"}}, false, "Account.NoConnection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " -> " + c.shown);
        // The reachability callback installed by Start reads this member whenever it is asked, so
        // changing it here takes effect without restarting the game.
        reachable = c.reachable;
        Engine::GameObject& dialog = Open(c.dialog);
        for (const auto& [field, text] : c.fields) Type(dialog, field, text);
        const std::string action =
            c.dialog == std::string("ForgotPassDialog") ? "RestorePassword" : "Save";
        // Press is avoided here because it waits for answers: a request sent by mistake would be
        // answered by then, and the count of awaited answers would be 0 either way. For the same
        // reason the count is checked before any frame runs.
        for (auto* actions :
             dialog.GetComponents<Velmora::UI::Dialogs::Components::DialogActions>())
            if (actions->HasAction(action)) actions->RunAction(action, 0);
        EXPECT_EQ(client->AnswersAwaited(), 0u) << "nothing was sent";
        Frames(2);
        EXPECT_THAT(InfoTexts(), ElementsAre(Shown(c.shown)));
        for (const auto& [field, text] : c.fields) EXPECT_EQ(Typed(dialog, field), text) << field;
        // A handler left busy by a failed check would carry that state into the next row, which
        // uses the same instance.
        EXPECT_FALSE(UserHandler::Instance()->Busy());
        // The next round expects exactly one information text, so this one must be gone before it
        // starts.
        DismissInfo();
        dialog.GetComponent<DialogInstance>()->DoneFinished();
        Frames(2);
    }
    EXPECT_FALSE(PreferencesFactory::HasKey(Constants::ProfileUserId));
}

TEST_F(AccountsTest, EachRefusalOfTheBackendShowsItsText) {
    Start();
    const Named known = RegisterElsewhere();
    const struct {
        const char* what;
        const char* dialog;
        std::vector<std::pair<const char*, std::string>> fields;
        // Holds the finished text rather than a key, since the last row has no key at all. Its
        // "<taken>" is a marker that picks the looser comparison in the loop.
        std::string shown;
    } cases[] = {
        {"an address nobody has",
         "SignInDialog",
         {{"EmailField", Unique("nobody") + "@example.org"}, {"PasswordField", "whatever"}},
         Shown("Account.UserNotExist")},
        {"a wrong password",
         "SignInDialog",
         {{"EmailField", known.email}, {"PasswordField", "wrong horse"}},
         Shown("Account.WrongData")},
        {"an address with an account",
         "SignUpDialog",
         {{"EmailField", known.email},
          {"UsernameField", Unique("Other")},
          {"PasswordField", "pw"},
          {"RepeatPasswordField", "pw"}},
         Shown("Account.EmailNotFree")},
        // The backend's own sentence, naming the name.
        {"a display name someone has",
         "SignUpDialog",
         {{"EmailField", Unique("other") + "@example.org"},
          {"UsernameField", known.name},
          {"PasswordField", "pw"},
          {"RepeatPasswordField", "pw"}},
         "<taken>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::GameObject& dialog = Open(c.dialog);
        for (const auto& [field, text] : c.fields) Type(dialog, field, text);
        Press(dialog, "Save");
        const std::vector<std::string> texts = InfoTexts();
        ASSERT_EQ(texts.size(), 1u);
        // The exact wording belongs to the backend, so only two things are required: the taken
        // name appears in it, and no localisation key shows through.
        if (c.shown == "<taken>") {
            EXPECT_THAT(texts.front(), ::testing::HasSubstr(known.name));
            EXPECT_EQ(texts.front().find("Account."), std::string::npos) << texts.front();
        } else {
            EXPECT_EQ(texts.front(), c.shown);
        }
        for (const auto& [field, text] : c.fields) EXPECT_EQ(Typed(dialog, field), text) << field;
        EXPECT_TRUE(dialog.GetComponent<DialogInstance>()->IsShown) << "the form stays open";
        DismissInfo();
        dialog.GetComponent<DialogInstance>()->DoneFinished();
        Frames(2);
    }
    EXPECT_FALSE(PreferencesFactory::HasKey(Constants::ProfileUserId)) << "nothing was stored";
}

TEST_F(AccountsTest, RepeatedWrongPasswordsLockTheAccountWhateverComesNext) {
    Start();
    const Named known = RegisterElsewhere();
    Engine::GameObject& dialog = SignInForm(known.email, "wrong horse");
    // The fifth wrong password still gets the ordinary wrong-data text; the lock becomes visible
    // only on the sixth try. The same form can be sent again each time because a refusal keeps its
    // fields.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        Press(dialog, "Save");
        EXPECT_THAT(InfoTexts(), ElementsAre(Shown("Account.WrongData"))) << attempt;
        DismissInfo();
    }
    // Even the right password is refused now, which shows that the lock is decided ahead of the
    // password.
    Type(dialog, "PasswordField", known.password);
    Press(dialog, "Save");
    EXPECT_THAT(InfoTexts(), ElementsAre(Shown("Account.LoginAttempt")));
    EXPECT_FALSE(PreferencesFactory::HasKey(Constants::ProfileUserId));
}

TEST_F(AccountsTest, ABackendThatCannotBeReachedSaysSoInsteadOfStayingSilent) {
    // The reachability switch stays true here, so the form's own connection check passes and a
    // request really goes out to a closed port. The text therefore comes from the failed request,
    // not from the check in advance.
    Start("http://127.0.0.1:" + std::to_string(OnlineTest::ClosedPort()));
    for (const char* name : {"SignInDialog", "SignUpDialog", "ForgotPassDialog"}) {
        SCOPED_TRACE(name);
        Engine::GameObject& dialog = Open(name);
        Type(dialog, "EmailField", "ada@example.org");
        // One loop serves three different forms, and Type fails the test on a field the dialog
        // lacks, so optional fields are looked up first. The repeated password is filled along
        // with the user name, as both belong to signing up.
        if (dialog.FindInChildren("PasswordField", Engine::Inactive::Include) != nullptr)
            Type(dialog, "PasswordField", "secret");
        if (dialog.FindInChildren("UsernameField", Engine::Inactive::Include) != nullptr) {
            Type(dialog, "UsernameField", "Adah");
            Type(dialog, "RepeatPasswordField", "secret");
        }
        Press(dialog, name == std::string("ForgotPassDialog") ? "RestorePassword" : "Save");
        EXPECT_THAT(InfoTexts(), ElementsAre(Shown("Account.NoConnection")));
        EXPECT_TRUE(dialog.GetComponent<DialogInstance>()->IsShown) << "the form stays open";
        EXPECT_EQ(Typed(dialog, "EmailField"), "ada@example.org");
        DismissInfo();
        dialog.GetComponent<DialogInstance>()->DoneFinished();
        Frames(2);
    }
}

// Without a dialog to tell (no callback), nothing closes the form: what the success did to it
// stays to be seen.
TEST_F(AccountsTest, ASuccessClearsTheFormsFields) {
    Start();
    const Named known = RegisterElsewhere();
    Engine::GameObject& signIn = SignInForm(known.email, known.password);
    UserHandler::Instance()->LoginAction(signIn);
    Settle();
    EXPECT_EQ(Typed(signIn, "EmailField"), "");
    EXPECT_EQ(Typed(signIn, "PasswordField"), "");
    EXPECT_TRUE(signIn.GetComponent<DialogInstance>()->IsShown);

    // The second form is sent while the account from the first is still signed in on this device;
    // the registration has to succeed all the same.
    Engine::GameObject& signUp =
        SignUpForm(Unique("clear") + "@example.org", Unique("Clear"), "pw", "pw");
    UserHandler::Instance()->RegisterAction(signUp);
    Settle();
    for (const char* field :
         {"EmailField", "UsernameField", "PasswordField", "RepeatPasswordField"})
        EXPECT_EQ(Typed(signUp, field), "") << field;
    // A refusal would have kept the fields and shown a text, so empty fields together with no text
    // mean that both forms succeeded.
    EXPECT_THAT(InfoTexts(), IsEmpty());
}

// The restore that the message starts is the backend manager's, tested with it.
TEST_F(AccountsTest, SigningInStoresTheProfileTellsTheProgressSyncAndClosesTheDialog) {
    Start();
    const Named known = RegisterElsewhere();
    int logins = 0;
    const auto counting = GameManager::SafeSubscribe<UserLoginMessage>([&](const auto&) {
        ++logins;
        return false;
    });
    // The address as typed, in other capitals: the backend compares it without regard to case.
    std::string typed = known.email;
    // Only the first letter is changed, as a leading capital is accepted by the form's address
    // check. The cast to unsigned char is needed because toupper is undefined for negative values
    // other than EOF.
    typed[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0])));
    Engine::GameObject& dialog = SignInForm(typed, known.password);
    Press(dialog, "Save");
    Frames(30);

    EXPECT_THAT(InfoTexts(), IsEmpty());
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(PreferencesFactory::GetString(Constants::ProfileUserId), known.userId);
    // The sign-in form never asks for a display name, so this one can only have come with the
    // backend's answer. The address below is the opposite case: it is kept with the player's
    // capital, not as it was registered.
    EXPECT_EQ(PreferencesFactory::GetString(Constants::ProfileUsername), known.name);
    EXPECT_EQ(PreferencesFactory::GetString(Constants::ProfileEmail), typed);
    EXPECT_FALSE(PreferencesFactory::HasKey(Constants::ProfileAvatar)) << "no picture, no avatar";
    EXPECT_TRUE(GameSparksManager::IsUserLoggedIn());
    EXPECT_THAT(OpenDialogs("SignInDialog"), IsEmpty()) << "the dialog closed";
    // The event is read by index afterwards, so the count has to be an ASSERT that ends the test
    // first.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "Login");
    EXPECT_EQ(analytics.events[0].texts, (std::map<std::string, std::string>{{"Method", "Email"}}));
    EXPECT_THAT(analytics.screenViews, ::testing::Contains("SignIn/Dialog"));
}

TEST_F(AccountsTest, SigningUpWithoutADeviceAccountRegistersAndUploadsTheProgress) {
    Start();
    // Gives the device some progress of its own before the account exists, for the registration to
    // send up.
    PreferencesFactory::SetString("Marker", "played here");
    int registrations = 0;
    const auto counting = GameManager::SafeSubscribe<UserRegisterMessage>([&](const auto&) {
        ++registrations;
        return false;
    });
    const std::string email = Unique("new") + "@example.org";
    const std::string name = Unique("Newbie");
    Engine::GameObject& dialog = SignUpForm(email, name, "pw 1", "pw 1");
    Press(dialog, "Save");
    Frames(30);

    EXPECT_THAT(InfoTexts(), IsEmpty());
    EXPECT_EQ(registrations, 1);
    const std::string userId = PreferencesFactory::GetString(Constants::ProfileUserId);
    // The id is what the summary is fetched by below, so going on without one would be pointless.
    ASSERT_FALSE(userId.empty());
    EXPECT_EQ(PreferencesFactory::GetString(Constants::ProfileUsername), name);
    EXPECT_EQ(PreferencesFactory::GetString(Constants::ProfileEmail), email);
    const Json summary = ServerTest::AccountSummary(ServerTest::SharedServer(), userId);
    EXPECT_EQ(summary["kind"], "named");
    EXPECT_EQ(summary["email"], email);
    EXPECT_FALSE(summary["progressBytes"].is_null()) << "the progress went up";
    EXPECT_THAT(OpenDialogs("SignUpDialog"), IsEmpty());
    std::vector<std::string> names;
    for (const auto& event : analytics.events) names.push_back(event.name);
    // Fixes the order as well as the number: the registration event comes first, and no other
    // event is recorded.
    EXPECT_THAT(names, ElementsAre("Register_Email", "SignUp"));
    EXPECT_THAT(analytics.screenViews, ::testing::Contains("SignUp/Dialog"));
}

TEST_F(AccountsTest, SigningUpWithADeviceAccountNamesItAndKeepsItsId) {
    Start();
    GameSparksManager& backend = *GameSparksManager::Instance();
    // Creates the device account first, so that the sign-up finds an id to take over instead of
    // starting a new account.
    backend.AnonymousLogin();
    Settle();
    const std::string anonymous = PreferencesFactory::GetString(Constants::ProfileAnonymousUserId);
    // With an empty id, the later comparison with the profile's id could hold without any account
    // having been kept.
    ASSERT_FALSE(anonymous.empty());
    const std::string email = Unique("device") + "@example.org";
    const std::string name = Unique("Device");
    Engine::GameObject& dialog = SignUpForm(email, name, "pw", "pw");
    Press(dialog, "Save");
    Frames(30);

    EXPECT_THAT(InfoTexts(), IsEmpty());
    // The id moves from the anonymous key to the user key, so the device no longer counts as
    // having an unnamed account beside the named one.
    EXPECT_EQ(PreferencesFactory::GetString(Constants::ProfileUserId), anonymous);
    EXPECT_FALSE(PreferencesFactory::HasKey(Constants::ProfileAnonymousUserId));
    EXPECT_EQ(PreferencesFactory::GetString(Constants::ProfileUsername), name);
    const Json summary = ServerTest::AccountSummary(ServerTest::SharedServer(), anonymous);
    EXPECT_EQ(summary["kind"], "named") << "the device account itself became the named one";
    EXPECT_EQ(summary["displayName"], name);
    EXPECT_FALSE(summary["progressBytes"].is_null());

    // The address and password work from another device now.
    auto http = ServerTest::SharedServer().Client();
    // This client shares no state with the game, so getting the same id back from address and
    // password alone shows that the credentials were attached to the old account.
    const auto signedIn = ServerTest::Post(*http, "/v1/sign-in",
                                           Json{{"userName", email}, {"password", "pw"}}.dump());
    EXPECT_EQ(signedIn.status, 200);
    EXPECT_EQ(signedIn.body.value("userId", ""), anonymous);
}

}  // namespace
}  // namespace AccountsTest
