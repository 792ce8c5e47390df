// Asking for a password-reset mail, signing out with and without the backend, and the
// redirects the account dialogs carry.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "shell/menu/settings_container.h"
#include "tests/shell/accounts/accounts_fixture.h"

namespace AccountsTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the account dialogs through their own actions and checks the outcome in three places: the
// texts the game shows, the preferences on this device and what the backend holds. A named account
// is made over plain HTTP, so the game knows nothing of it until a form signs it in. SignOutTest
// carries a signed-in player with fresh progress through a confirmed or a cancelled sign-out. The
// backend is shared between tests, so MailsTo counts by recipient rather than by the size of the
// outbox.
int MailsTo(const std::string& address) {
    int mails = 0;
    for (const Json& mail : ServerTest::Outbox(ServerTest::SharedServer()))
        if (mail.value("to", "") == address) ++mails;
    return mails;
}

// The backend answers every handled recovery alike, with errors, so that the answer tells
// nobody whether an address has an account; the game takes those errors for success.
TEST_F(AccountsTest, ARecoveryTheBackendHandledSaysTheMailIsOnItsWayForAnyAddress) {
    Start();
    const Named known = RegisterElsewhere();
    const std::string stranger = Unique("stranger") + "@example.org";
    // The text must be the same in both rounds, and only the outbox tells them apart: 1 mail for
    // the registered address, 0 for the stranger.
    for (const auto& [address, mails] : {std::pair{known.email, 1}, std::pair{stranger, 0}}) {
        SCOPED_TRACE(address);
        Engine::GameObject& signIn = SignInForm(address, "");
        Press(signIn, "ForgotPassword");
        const std::vector<DialogInstance*> forgot = OpenDialogs("ForgotPassDialog");
        ASSERT_EQ(forgot.size(), 1u);
        EXPECT_EQ(Typed(forgot[0]->Owner(), "EmailField"), address) << "the address came along";
        Press(forgot[0]->Owner(), "RestorePassword");
        Frames(30);
        EXPECT_THAT(InfoTexts(), ElementsAre(Shown("Account.ForgotPassEmailSuccess")));
        EXPECT_THAT(OpenDialogs("ForgotPassDialog"), IsEmpty()) << "the dialog closed";
        EXPECT_EQ(MailsTo(address), mails);
        DismissInfo();
        // Each round closes its own sign-in form, so the next address starts from a fresh one.
        signIn.GetComponent<DialogInstance>()->DoneFinished();
        Frames(2);
    }
}

// The "Marker" preference ties the helpers together: SignedInWithProgress writes it on this
// device, SignOut gives the upload its occasion, and StoredMarker reads back what the backend
// received.
class SignOutTest : public AccountsTest {
protected:
    // Signed in through the game's own dialog, with progress played since.
    Named SignedInWithProgress() {
        const Named known = RegisterElsewhere();
        Engine::GameObject& dialog = SignInForm(known.email, known.password);
        Press(dialog, "Save");
        Frames(30);
        EXPECT_TRUE(GameSparksManager::IsUserLoggedIn());
        // Written only after the sign-in has settled, so nothing the sign-in itself uploaded can
        // contain it. Finding it on the backend later means a later upload took place.
        PreferencesFactory::SetString("Marker", "played since");
        PreferencesFactory::Save();
        return known;
    }
    // The settings panel's sign-out, answered in the confirmation.
    void SignOut(bool confirm) {
        Engine::GameObject* button = SettingsContainer::Instance()->Owner().FindInChildren(
            "SignOut", Engine::Inactive::Include);
        // A failed ASSERT leaves only this helper, not the calling test, whose own checks still
        // run afterwards.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->ActiveInHierarchy()) << "the panel offers signing out";
        button->GetComponent<SignOutButton>()->OnClick();
        Frames(2);
        const std::vector<DialogInstance*> asked = OpenDialogs(UserHandler::ConfirmDialog);
        ASSERT_EQ(asked.size(), 1u) << "the player is asked first";
        confirm ? asked[0]->Done() : asked[0]->DoneCancel();
        // The waits come in stages: the answers already asked for, then frames for dialogs and
        // scene, then the answers to anything those frames sent.
        Settle();
        Frames(30);
        Settle();
    }
    [[nodiscard]] static Json StoredMarker(const Named& account) {
        auto http = ServerTest::SharedServer().Client();
        const auto signedIn = ServerTest::Post(
            *http, "/v1/sign-in",
            Json{{"userName", account.email}, {"password", account.password}}.dump());
        const Json stored =
            OnlineTest::StoredProgress({account.userId, signedIn.body.value("accessToken", "")});
        // Json's value() throws on anything but an object, hence the check first. Without stored
        // progress or without the marker the result is null, which fails the caller's comparison
        // as an ordinary mismatch.
        return stored.is_object() ? stored.value("Marker", Json()) : Json();
    }
};

TEST_F(SignOutTest, ConfirmedItUploadsThenErasesThisDevicesProgressAndReturnsToTheMenu) {
    Start();
    const Named known = SignedInWithProgress();
    const int tokensBefore =
        ServerTest::AccountSummary(ServerTest::SharedServer(), known.userId)["activeTokens"]
            .get<int>();
    SignOut(true);

    EXPECT_THAT(InfoTexts(), IsEmpty());
    EXPECT_FALSE(PreferencesFactory::HasKey(Constants::ProfileUserId));
    EXPECT_FALSE(PreferencesFactory::HasKey("Marker")) << "this device's progress is gone";
    EXPECT_FALSE(GameSparksManager::IsTokenAvailable());
    EXPECT_EQ(world->SceneName(), "Menu");
    // Has to run before the token count below, because StoredMarker signs in and so adds a token.
    // With 2 tokens before, the sign-out leaves 1 and this call makes it 2 again; an unrevoked
    // token would give 3.
    EXPECT_EQ(StoredMarker(known), "played since") << "the backend got the last progress first";
    EXPECT_EQ(ServerTest::AccountSummary(ServerTest::SharedServer(), known.userId)["activeTokens"]
                  .get<int>(),
              tokensBefore)
        << "this device's token was revoked (the check signed in once)";

    // The sign-out left the backend's connection closed; signing in again opens it.
    Engine::GameObject& again = SignInForm(known.email, known.password);
    Press(again, "Save");
    EXPECT_THAT(InfoTexts(), IsEmpty());
    EXPECT_TRUE(GameSparksManager::IsUserLoggedIn());
}

TEST_F(SignOutTest, CancelledItChangesNothingButTheUploadStillHappens) {
    Start();
    const Named known = SignedInWithProgress();
    SignOut(false);

    EXPECT_EQ(PreferencesFactory::GetString(Constants::ProfileUserId), known.userId);
    EXPECT_EQ(PreferencesFactory::GetString("Marker"), "played since");
    EXPECT_TRUE(GameSparksManager::IsUserLoggedIn());
    // The player said no and the marker still arrived, so the upload does not hang on the answer.
    EXPECT_EQ(StoredMarker(known), "played since");
}

TEST_F(SignOutTest, WithoutTheBackendItKeepsTheProgressAndSaysSigningOutNeedsAConnection) {
    // The account and its stored sign-in are put in place before Start, since a game pointed at a
    // closed port could not sign in through the dialog.
    const OnlineTest::Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    PreferencesFactory::SetString("Marker", "only here");
    PreferencesFactory::Save();
    Start("http://127.0.0.1:" + std::to_string(OnlineTest::ClosedPort()));
    ASSERT_TRUE(GameSparksManager::IsUserLoggedIn()) << "the stored token counts until refused";
    SignOut(true);

    // The marker was never uploaded, so erasing it now would lose the only copy. Profile, progress
    // and token must all outlast the refused sign-out.
    EXPECT_THAT(InfoTexts(), ElementsAre(Shown("Account.LogoutNeedsConnection")));
    EXPECT_EQ(PreferencesFactory::GetString(Constants::ProfileUserId), account.userId);
    EXPECT_EQ(PreferencesFactory::GetString("Marker"), "only here");
    EXPECT_TRUE(GameSparksManager::IsTokenAvailable()) << "still signed in";
    EXPECT_FALSE(UserHandler::Instance()->Busy());
}

TEST_F(AccountsTest, TheRedirectLivesWhileItsDialogIsOpenAndMovesOnToSigningUp) {
    Start();
    // The redirect is a preference that follows the dialogs: switching to sign-up moves it to the
    // sign-up key, and closing that dialog unfinished drops it, so it cannot steer a later,
    // unrelated sign-up.
    enginePreferences.SetInt(Constants::KeyRedirectAfterSignIn, Constants::KeyRedirectLeaderboard);
    Engine::GameObject& signIn = Open("SignInDialog");
    Press(signIn, "SignUp");
    Frames(30);
    EXPECT_THAT(OpenDialogs("SignInDialog"), IsEmpty());
    const std::vector<DialogInstance*> signUp = OpenDialogs("SignUpDialog");
    ASSERT_EQ(signUp.size(), 1u);
    EXPECT_FALSE(enginePreferences.HasKey(Constants::KeyRedirectAfterSignIn))
        << "gone with the sign-in dialog";
    EXPECT_EQ(enginePreferences.GetInt(Constants::KeyRedirectAfterSignUp, 0),
              Constants::KeyRedirectLeaderboard);
    Press(signUp[0]->Owner(), "Close");
    Frames(30);
    EXPECT_THAT(OpenDialogs("SignUpDialog"), IsEmpty());
    EXPECT_FALSE(enginePreferences.HasKey(Constants::KeyRedirectAfterSignUp));
}

TEST_F(AccountsTest, ASignInAskedForWithTheLeaderboardsRedirectOpensThemOnceSignedIn) {
    Start();
    const Named known = RegisterElsewhere();
    enginePreferences.SetInt(Constants::KeyRedirectAfterSignIn, Constants::KeyRedirectLeaderboard);
    Engine::GameObject& dialog = SignInForm(known.email, known.password);
    Press(dialog, "Save");
    Frames(30);
    EXPECT_THAT(OpenDialogs("SignInDialog"), IsEmpty());
    EXPECT_EQ(OpenDialogs(SettingsContainer::LeaderboardDialog).size(), 1u);
    // Used up by this sign-in, so the next one does not open the leaderboards again.
    EXPECT_FALSE(enginePreferences.HasKey(Constants::KeyRedirectAfterSignIn));
}

TEST_F(AccountsTest, AnAnswerAfterItsDialogClosedStillSignsIn) {
    Start();
    const Named known = RegisterElsewhere();
    Engine::GameObject& dialog = SignInForm(known.email, known.password);
    // Runs the action directly because Press would wait for the answer. The dialog has to close
    // while the request is still under way, and only then does Settle let the answer in.
    for (auto* actions : dialog.GetComponents<Velmora::UI::Dialogs::Components::DialogActions>())
        if (actions->HasAction("Save")) actions->RunAction("Save", 0);
    dialog.GetComponent<DialogInstance>()->DoneFinished();
    Settle();
    Frames(30);
    EXPECT_EQ(PreferencesFactory::GetString(Constants::ProfileUserId), known.userId);
    EXPECT_TRUE(GameSparksManager::IsUserLoggedIn());
}

}  // namespace
}  // namespace AccountsTest
