// The game's backend manager against the real server: when progress goes up and when it comes
// back, the best times, the awards, the language and signing out.
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

#include "online/messages/user_login_message.h"
#include "online/messages/user_register_message.h"
#include "platform/services/date_text.h"
#include "progression/results/level_completed.h"
#include "puzzle/level_play/game_controller.h"
#include "tests/online/online_game_fixture.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/json_prefs.h"

namespace OnlineTest {
namespace {

using Services::FormatDateText;
using Velmora::GameStructure::GameManager;
using Velmora::Preferences::JSONPrefs;

// The fixture's clock reads 03/07/2018 10:00:00.
constexpr const char* kMorningText = "03/07/2018 10:00:00";
// Earlier than the clock and written in the same form. Tests give it to both sides to make the
// dates equal, or to the service alone to make its progress differ from the local one.
constexpr const char* kEarlierText = "03/06/2018 21:15:00";

class GameSparksManagerTest : public OnlineGameTest {};

// A pause, a resume and a change of language each lead to traffic for a signed-in player. Here
// none of them may send anything, since there is neither a token nor a player.
TEST_F(GameSparksManagerTest, AFirstStartNeverSignedInSendsNothingUntilADeviceAccountIsMade) {
    GameSparksManager& backend = StartOnline();
    Settle();
    world->ApplicationPause(true);
    world->ApplicationPause(false);
    Velmora::Localisation::LocaliseText::SetLanguage("German");
    world->Frame();
    EXPECT_EQ(client->AnswersAwaited(), 0u) << "no upload, restore or language report was due";
    // The flag falls with the first authenticated connection, and there has been none so far.
    EXPECT_TRUE(backend.coldStart);

    backend.AnonymousLogin();
    Settle();
    // The device account's id is kept under a key of its own. IsUserLoggedIn stays false although
    // a token exists, because the id is not stored as the profile's user id.
    const std::string anonymous = PreferencesFactory::GetString(Constants::ProfileAnonymousUserId);
    EXPECT_FALSE(anonymous.empty());
    EXPECT_TRUE(GameSparksManager::IsTokenAvailable());
    EXPECT_FALSE(GameSparksManager::IsUserLoggedIn()) << "a device account is no signed-in player";
    EXPECT_FALSE(backend.coldStart) << "the device sign-in authenticated the connection";
    const Json summary = AccountSummary({anonymous, ""});
    EXPECT_TRUE(summary["language"].is_null()) << summary.dump();
    EXPECT_TRUE(summary["progressBytes"].is_null()) << "the restore stopped: nobody is signed in";
    EXPECT_TRUE(summary["maxLevel"].is_null()) << "no best times went up either";
}

// Both sides carry the same date, so the start has nothing to restore and goes straight on to the
// awards.
TEST_F(GameSparksManagerTest, EqualDatesKeepTheLocalProgressAndFetchTheAwardsOnce) {
    const Account account = CreateAccount();
    Upload(account, {{"LastProgressSyncDate", kEarlierText}, {"Marker", "server"}});
    // Two awards, so that the test can tell fetching one from fetching all that wait.
    for (const char* award : {R"({"coins": 100})", R"({"coins": 200})"})
        ASSERT_EQ(ServerTest::SharedServer().Admin({"grant-award", account.userId, award}).exitCode,
                  0);
    // The player is stored before the start, so the start finds a token and authenticates by
    // itself.
    SignedInAs(account);
    PreferencesFactory::SetString("Marker", "local");
    PreferencesFactory::Save();
    enginePreferences.SetString(GameSparksManager::KeyLastProgressSyncDate, kEarlierText);

    GameSparksManager& backend = StartOnline();
    Settle();
    SceneMarker();
    Settle();
    EXPECT_EQ(PreferencesFactory::GetString("Marker"), "local");
    // The marker object belongs to the scene and would be lost if the scene were loaded again
    // during the last Settle.
    EXPECT_NE(world->Find("Marker"), nullptr) << "the scene was not loaded again";
    ASSERT_TRUE(backend._awards);
    // The award granted first is handed out first.
    EXPECT_EQ(*backend._awards, Json::parse(R"({"coins": 100})"));
    EXPECT_EQ(Velmora::UI::Dialogs::Components::DialogManager::Instance()->Count, 1)
        << "the awards dialog opened, once";
    const Json summary = AccountSummary(account);
    EXPECT_EQ(summary["handedOutAwards"], 1) << summary.dump();
    // Two were granted and one handed out, which leaves one.
    EXPECT_EQ(summary["pendingAwards"], 1) << "the second award waits for the next connection";
    // Language() may hold nothing, and the comparison is then with an empty text.
    EXPECT_EQ(summary["language"], Velmora::Localisation::LocaliseText::Language().value_or(""));
}

// No date is written to the engine preferences, which is the state of a fresh installation with an
// account that has already been played.
TEST_F(GameSparksManagerTest, WithoutALocalDateTheServicesProgressReplacesTheLocalOne) {
    const Account account = CreateAccount();
    Upload(
        account,
        {{"LastProgressSyncDate", kEarlierText}, {"Marker", "server"}, {"TimesLevelsPlayed", 41}});
    SignedInAs(account);
    PreferencesFactory::SetString("Marker", "local");
    PreferencesFactory::Save();

    StartOnline();
    world->Frame();  // the menu is there before the answer
    // The marker goes in after the first frame has set up the menu and before Settle delivers the
    // answer, so it is there to be lost when the restore loads the scene again.
    SceneMarker();
    Settle();
    EXPECT_EQ(PreferencesFactory::GetString("Marker"), "server");
    // The date recorded is the document's own, not the time of the restore. The next start then
    // sees equal dates and keeps its progress.
    EXPECT_EQ(enginePreferences.GetString(GameSparksManager::KeyLastProgressSyncDate),
              kEarlierText);
    EXPECT_EQ(GameManager::Instance()->TimesLevelsPlayed, 41) << "the game state was set up again";
    EXPECT_EQ(world->Find("Marker"), nullptr) << "the scene was loaded again";
    EXPECT_EQ(world->SceneName(), "Menu");
    // Read from the file and not through PreferencesFactory, whose values in memory would not show
    // whether anything was written.
    EXPECT_THAT(Engine::ReadWholeFile(data.Path() / "playerprefs.json").value_or(""),
                ::testing::HasSubstr("server"))
        << "the restored progress is on disk";
}

TEST_F(GameSparksManagerTest, ADocumentWithoutADateCountsAsNowToTheMillisecondAndIsApplied) {
    const Account account = CreateAccount();
    // Uploaded without LastProgressSyncDate, so the game has to choose a date for it.
    Upload(account, {{"Marker", "server"}});
    SignedInAs(account);
    PreferencesFactory::SetString("Marker", "local");
    PreferencesFactory::Save();
    // Without a local date either, both would read as now but for the fraction of the second.
    clock.Advance(std::chrono::milliseconds(250));

    StartOnline();
    Settle();
    EXPECT_EQ(PreferencesFactory::GetString("Marker"), "server");
    // The clock stands at 10:00:00.250, but the text form ends at whole seconds, so 10:00:00 is
    // what gets recorded.
    EXPECT_EQ(enginePreferences.GetString(GameSparksManager::KeyLastProgressSyncDate),
              kMorningText);
}

TEST_F(GameSparksManagerTest, PausingUploadsTheProgressAndRecordsItsDateOnceAccepted) {
    const Account account = CreateAccount();
    SignedInAs(account);
    StartOnline();
    Settle();
    // Set after the start has settled. Earlier, the restore at the start would still be under way
    // when the marker changes.
    PreferencesFactory::SetString("Marker", "paused");
    world->ApplicationPause(true);
    // The account is new and has no date yet. Recording one before the answer would mark progress
    // as uploaded that might never arrive.
    EXPECT_EQ(enginePreferences.GetString(GameSparksManager::KeyLastProgressSyncDate), "")
        << "the date waits for the service's answer";
    Settle();
    const Json stored = StoredProgress(account);
    EXPECT_EQ(stored.value("Marker", ""), "paused");
    EXPECT_EQ(stored.value("LastProgressSyncDate", ""), kMorningText);
    EXPECT_EQ(enginePreferences.GetString(GameSparksManager::KeyLastProgressSyncDate),
              kMorningText);
    // The summary has a maximum even when no level has a time, because PlayedLevels then reports
    // 1. Null would mean that nothing was sent.
    EXPECT_FALSE(AccountSummary(account)["maxLevel"].is_null()) << "the best times went up too";
}

TEST_F(GameSparksManagerTest, AFailedUploadLeavesTheLocalDateAsItWas) {
    const Account account = CreateAccount();
    SignedInAs(account);
    enginePreferences.SetString(GameSparksManager::KeyLastProgressSyncDate, kEarlierText);
    // Nothing listens at this address, so the upload made on pausing fails with a connection
    // error.
    StartOnline("http://127.0.0.1:" + std::to_string(ClosedPort()));
    Settle();
    world->ApplicationPause(true);
    Settle();
    // The same key lives in two stores. The engine preferences hold the date of the last accepted
    // upload, which must not move here, while the progress document has already been stamped for
    // the attempt.
    EXPECT_EQ(enginePreferences.GetString(GameSparksManager::KeyLastProgressSyncDate),
              kEarlierText);
    EXPECT_EQ(PreferencesFactory::GetString(GameSparksManager::KeyLastProgressSyncDate),
              kMorningText)
        << "the document carries the date of the attempt";
}

TEST_F(GameSparksManagerTest, AGameThatCannotShowAwardsLeavesThemWithTheService) {
    const Account account = CreateAccount();
    ASSERT_EQ(ServerTest::SharedServer()
                  .Admin({"grant-award", account.userId, R"({"coins": 5})"})
                  .exitCode,
              0);
    SignedInAs(account);
    // Set before StartOnline, so that the game comes up without the dialog.
    withAwardDialog = false;
    GameSparksManager& backend = StartOnline();
    Settle();
    EXPECT_FALSE(backend._awards);
    // Still pending and not handed out: an award fetched by a game that cannot show it would be
    // lost to the player.
    EXPECT_EQ(AccountSummary(account)["pendingAwards"], 1);
}

// The first start runs normally with equal dates. After it the service gets newer progress and an
// award, and the token is revoked, so a restore that went through would change the marker and
// fetch the award.
TEST_F(GameSparksManagerTest, ARestoreRefusedByTheServiceChangesNothingAndFetchesNoAwards) {
    const Account account = CreateAccount();
    Upload(account, {{"LastProgressSyncDate", kEarlierText}, {"Marker", "server"}});
    SignedInAs(account);
    PreferencesFactory::SetString("Marker", "local");
    PreferencesFactory::Save();
    enginePreferences.SetString(GameSparksManager::KeyLastProgressSyncDate, kEarlierText);
    GameSparksManager& backend = StartOnline();
    Settle();
    // Granted after the first Settle, as the start would otherwise have fetched it already.
    ASSERT_EQ(ServerTest::SharedServer()
                  .Admin({"grant-award", account.userId, R"({"coins": 9})"})
                  .exitCode,
              0);
    Upload(account, {{"LastProgressSyncDate", kMorningText}, {"Marker", "other device"}});
    // Signed out elsewhere: the token no longer counts.
    auto http = ServerTest::SharedServer().Client();
    // Sent past the game's client, which therefore still holds the token and learns of the
    // sign-out from the refusal.
    ASSERT_EQ(
        ServerTest::Event(*http, account.token, "Logout", {{"PushRegistrationId", ""}}).status,
        200);
    // The sign-in message asks for a restore, which is the request the service refuses.
    GameManager::SafeQueueMessage(UserLoginMessage());
    Settle();
    EXPECT_EQ(PreferencesFactory::GetString("Marker"), "local");
    EXPECT_FALSE(backend._awards);
    EXPECT_EQ(AccountSummary(account)["pendingAwards"], 1);
    EXPECT_FALSE(GameSparksManager::IsTokenAvailable()) << "the refused token is forgotten";
}

// The expected text is compared with dump(), which writes the keys in alphabetical order: levels
// before max, level before time. Times such as 12.5 and 30.25 are exact in binary and print
// without stray digits.
struct BestTimesCase {
    const char* name;
    std::vector<float> times;  // of levels 1, 2, 3, all unlocked
    const char* expected;
};

// The fixture is already a gtest Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class BestTimesTest : public OnlineGameTest, public ::testing::WithParamInterface<BestTimesCase> {};

TEST_P(BestTimesTest, OnlyLevelsWithATimeGoUpAndTheLastOfThemIsTheMax) {
    const Account account = CreateAccount();
    SignedInAs(account);
    StartOnline();
    Settle();
    const auto& levels = GameManager::Instance()->Levels->Items();
    for (std::size_t i = 0; i < GetParam().times.size(); ++i) {
        levels[i]->IsUnlocked = true;
        levels[i]->TimeBest = GetParam().times[i];
    }
    // The remaining levels are locked and cleared, so the list depends on the case's times alone.
    for (std::size_t i = GetParam().times.size(); i < levels.size(); ++i) {
        levels[i]->IsUnlocked = false;
        levels[i]->TimeBest = 0.0f;
    }
    // Checks what would be sent before SyncLevels sends it, so a failure shows whether the list or
    // the upload is wrong.
    EXPECT_EQ(GameSparksManager::PlayedLevels().dump(), GetParam().expected);
    Backend().SyncLevels();
    Settle();
    const Json summary = AccountSummary(account);
    EXPECT_EQ(summary["maxLevel"], Json::parse(GetParam().expected)["max"]) << summary.dump();
}

// In SomeTimes level 2 has time 0 and is left out, and the maximum is 3, the number of the last
// level listed and not the count of 2. In NoTimes the list is empty and the maximum falls back to
// 1.
INSTANTIATE_TEST_SUITE_P(
    Levels, BestTimesTest,
    ::testing::Values(
        BestTimesCase{"SomeTimes",
                      {12.5f, 0.0f, 30.25f},
                      R"({"levels":[{"level":1,"time":12.5},{"level":3,"time":30.25}],"max":3})"},
        BestTimesCase{"NoTimes", {0.0f, 0.0f, 0.0f}, R"({"levels":[],"max":1})"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameSparksManagerTest, ALockedLevelsTimeStaysHome) {
    const Account account = CreateAccount();
    SignedInAs(account);
    StartOnline();
    Settle();
    const auto& levels = GameManager::Instance()->Levels->Items();
    for (const auto& level : levels) level->TimeBest = 0.0f;
    levels[4]->IsUnlocked = false;
    // The fifth item has a time but is locked. If the time alone decided, it would appear in the
    // list and raise the maximum.
    levels[4]->TimeBest = 9.0f;
    EXPECT_EQ(GameSparksManager::PlayedLevels().dump(), R"({"levels":[],"max":1})");
}

TEST_F(GameSparksManagerTest, SigningOutWithoutAPushRegistrationSendsAnEmptyIdAndForgetsTheToken) {
    const Account account = CreateAccount();
    SignedInAs(account);
    enginePreferences.SetString(GameSparksManager::KeyLastProgressSyncDate, kEarlierText);
    StartOnline();
    Settle();
    ASSERT_TRUE(GameSparksManager::IsUserLoggedIn());
    Backend().Logout();
    EXPECT_FALSE(enginePreferences.HasKey(GameSparksManager::KeyLastProgressSyncDate))
        << "deleted at once, not on the answer";
    EXPECT_FALSE(enginePreferences.HasKey(GameSparksManager::KeyPushRegistrationId));
    Settle();
    EXPECT_FALSE(GameSparksManager::IsTokenAvailable());
    EXPECT_FALSE(client->Available()) << "disconnected";
    auto http = ServerTest::SharedServer().Client();
    // Asked with the old token from outside the game. That the client has forgotten it says
    // nothing about whether the service still takes it.
    EXPECT_EQ(ServerTest::Event(*http, account.token, "Awards").status, 401)
        << "the service accepted the sign-out (it refuses one without its PushRegistrationId) "
           "and revoked the token";
}

TEST_F(GameSparksManagerTest, SignInAndRegistrationMessagesUploadAndRestore) {
    StartOnline();
    Settle();
    // Signed in during the run, as the accounts' dialogs do it.
    Account account;
    // Signs in on the client directly and not through AnonymousLogin, so that the id can be stored
    // as the profile's user id and the player counts as signed in.
    client->DeviceSignIn([&account](const Backend::Answer& answer) {
        account.userId = answer.userId;
        PreferencesFactory::SetString(Constants::ProfileUserId, answer.userId);
    });
    Settle();
    // The helpers that read and write the service's copy need the token as well as the id.
    account.token = client->AccessToken();
    ASSERT_TRUE(GameSparksManager::IsUserLoggedIn());

    PreferencesFactory::SetString("Marker", "registered");
    // Registration sends the local progress up, while the sign-in message further down brings the
    // service's progress back.
    GameManager::SafeQueueMessage(UserRegisterMessage());
    Settle();
    EXPECT_EQ(StoredProgress(account).value("Marker", ""), "registered");

    // Replaces what the registration uploaded. The new document is dated before the clock's time,
    // and the sign-in still restores it.
    Upload(account, {{"LastProgressSyncDate", kEarlierText}, {"Marker", "other device"}});
    GameManager::SafeQueueMessage(UserLoginMessage());
    Settle();
    EXPECT_EQ(PreferencesFactory::GetString("Marker"), "other device");
}

// Nothing was uploaded for this account, so the restore finds no document. The awards must still
// follow, or a new player would never get one.
TEST_F(GameSparksManagerTest, AColdStartWithNothingUploadedStillFetchesTheAwards) {
    const Account account = CreateAccount();
    ASSERT_EQ(ServerTest::SharedServer()
                  .Admin({"grant-award", account.userId, R"({"coins": 5})"})
                  .exitCode,
              0);
    SignedInAs(account);
    GameSparksManager& backend = StartOnline();
    Settle();
    ASSERT_TRUE(backend._awards);
    EXPECT_EQ(*backend._awards, Json::parse(R"({"coins": 5})"));
}

TEST_F(GameSparksManagerTest, APushTokenIsRegisteredAndSigningOutForgetsItsRegistration) {
    const Account account = CreateAccount();
    SignedInAs(account);
    GameSparksManager& backend = StartOnline();
    // Set after the start but before Settle delivers the authentication, so the token is there
    // when the connection is authenticated.
    backend._pushToken = "device-push-token";
    Settle();  // the authenticated connection registers it
    const std::string registration =
        enginePreferences.GetString(GameSparksManager::KeyPushRegistrationId);
    EXPECT_FALSE(registration.empty());
    EXPECT_EQ(AccountSummary(account)["pushRegistrations"], 1);
    backend.Logout();
    Settle();
    const Json summary = AccountSummary(account);
    // Signing out ends both on the service: the registration, so that this player's messages stop
    // coming to the device, and the token.
    EXPECT_EQ(summary["pushRegistrations"], 0) << summary.dump();
    EXPECT_EQ(summary["activeTokens"], 0);
}

TEST_F(GameSparksManagerTest, AChangeOfLanguageIsReportedWhileSignedIn) {
    const Account account = CreateAccount();
    SignedInAs(account);
    StartOnline();
    Settle();
    // The start has already reported the language, so the summary can read French only if the
    // change was sent on its own.
    Velmora::Localisation::LocaliseText::SetLanguage("French");
    Settle();
    EXPECT_EQ(AccountSummary(account)["language"], "French");
}

TEST_F(GameSparksManagerTest, AnUploadAskedForDuringAFrameGoesOutAtItsEnd) {
    const Account account = CreateAccount();
    SignedInAs(account);
    GameSparksManager& backend = StartOnline();
    Settle();
    // The call leaves a request for the end of the frame and sends nothing itself. The second
    // frame below shows that the request is cleared once it has been carried out.
    backend.SyncProgressAtFrameEnd();
    EXPECT_EQ(client->AnswersAwaited(), 0u) << "sent before the frame ended";
    world->Frame();
    EXPECT_EQ(client->AnswersAwaited(), 1u);
    Settle();
    EXPECT_FALSE(StoredProgress(account).is_null());
    world->Frame();
    EXPECT_EQ(client->AnswersAwaited(), 0u) << "once";
}

TEST_F(GameSparksManagerTest, TheLevelPlayAsksForFriendsAndTheResultsSubmitTheScore) {
    const Account account = CreateAccount();
    SignedInAs(account);
    StartOnline();
    Settle();
    auto& game = world->CreateObject("GameController").AddComponent<GameController>();
    world->Frame();
    // The calls below go through these seams, so a missing one has to stop the test here.
    ASSERT_TRUE(game.seams.RequestFriendsResults);
    ASSERT_TRUE(game.seams.ShowLevelResults);
    game.seams.RequestFriendsResults(3, 20.0f);
    EXPECT_EQ(client->AnswersAwaited(), 1u) << "FriendsPlayedLevel went out";
    Settle();
    game.seams.ShowLevelResults(true, 20.0f);
    LevelCompleted* results = LevelCompleted::Instance();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->SubmitScore);
    Settle();
    const Json scores = AccountSummary(account)["scores"];
    // The results hand in the score without any further call by the test, and exactly one arrives.
    ASSERT_EQ(scores.size(), 1u) << scores.dump();
}

// When usable is false the whole answer is turned down and count is not looked at.
struct FriendsCase {
    const char* name;
    const char* scriptData;
    bool usable;
    std::size_t count;
};

// FriendsFromAnswer works on the parsed answer alone, so these cases need neither a server nor the
// game's fixture.
class FriendsAnswerTest : public ::testing::TestWithParam<FriendsCase> {};

TEST_P(FriendsAnswerTest, EveryEntryNeedsANumericTime) {
    const auto friends =
        GameSparksManager::FriendsFromAnswer(7, Json::parse(GetParam().scriptData));
    // An empty list and no list at all are different results: the first means no friends, the
    // second an answer that cannot be used.
    ASSERT_EQ(friends.has_value(), GetParam().usable);
    if (friends) {
        EXPECT_EQ(friends->size(), GetParam().count);
    }
}

// A missing list counts as no friends. In TimeAsText the first entry is good, yet "30" as text in
// the second makes the whole answer unusable, not just that entry.
INSTANTIATE_TEST_SUITE_P(
    Answers, FriendsAnswerTest,
    ::testing::Values(FriendsCase{"NoFriends", R"({"friends": []})", true, 0},
                      FriendsCase{"NoList", R"({})", true, 0},
                      FriendsCase{"Two",
                                  R"({"friends": [{"time": 12, "displayName": "Ann", "id": "a"},
                                    {"time": 30.5, "displayName": "Bo", "id": "b"}]})",
                                  true, 2},
                      FriendsCase{
                          "TimeAsText",
                          R"({"friends": [{"time": 12, "id": "a"}, {"time": "30", "id": "b"}]})",
                          false, 0},
                      FriendsCase{"TimeMissing",
                                  R"({"friends": [{"displayName": "Ann", "id": "a"}]})", false, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FriendsAnswerFieldsTest, EntriesKeepTheirOrderAndTheirSocialId) {
    const auto friends = GameSparksManager::FriendsFromAnswer(7, Json::parse(R"({"friends": [
        {"time": 12.5, "displayName": "Ann", "id": "a", "externalIds": {"FB": "fb-a"}},
        {"time": 30, "displayName": "Bo", "id": "b", "externalIds": {}}]})"));
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->size(), 2u);
    const UserLevelInfo& ann = (*friends)[0];
    // The level is the 7 passed in by the caller, as the entries do not name one.
    EXPECT_EQ(ann.level, 7);
    EXPECT_FLOAT_EQ(ann.time, 12.5f);
    EXPECT_EQ(ann.displayName, "Ann");
    EXPECT_EQ(ann.id, "a");
    EXPECT_EQ(ann.FBUserId, "fb-a");
    EXPECT_FALSE(ann.me);
    // Bo's externalIds is empty, which gives no social id at all and not an empty text.
    EXPECT_EQ((*friends)[1].FBUserId, std::nullopt);
}

}  // namespace
}  // namespace OnlineTest
