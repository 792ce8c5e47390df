// Each kind of award, granted by the server's administration, reaches the player once: the
// fetch at sign-in opens the award dialog, claiming adds it to the progress, and a later fetch
// finds nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "progression/boosts/boost_controller.h"
#include "shell/social/awards/awards_controller.h"
#include "tests/online/online_game_fixture.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"

namespace {

using OnlineTest::Account;
using OnlineTest::AccountSummary;
using OnlineTest::CreateAccount;
using OnlineTest::Json;
using Velmora::GameStructure::GameManager;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogManager;

// Reads the live player, so it can only be called once the game is running.
int Coins() {
    return GameManager::Instance()->Player()->Coins();
}

// Builds the same preference key the boosts use for their counts. A boost never owned reads as 0,
// which lets the cases compare differences without preparing a count first.
int Pyramids() {
    return PreferencesFactory::GetInt(std::string(BoostController::CountKeyPrefix) + "pyramid", 0);
}

// The stored text is JSON, so callers parse it before comparing.
std::string Packs() {
    return PreferencesFactory::GetString(Constants::KeyUnlockedPacks);
}

// The award text serves twice: it is what the administration grants and what the dialog must hold
// afterwards. The name becomes part of the test's name, so it must be unique and free of spaces.
struct AwardCase {
    const char* name;
    const char* award;
    // What claiming changed, given the coins and pyramids before it.
    std::function<void(int coins, int pyramids)> claimed;
};

class AwardClaimTest : public OnlineTest::OnlineGameTest,
                       public ::testing::WithParamInterface<AwardCase> {
protected:
    // Finds the dialog by the name of its instance in the world. Null means no award dialog is
    // open, which the tests use as their sign that nothing was offered.
    [[nodiscard]] AwardsController* OpenAward() const {
        Engine::GameObject* dialog = world->Find("AwardDialog(Clone)");
        return dialog != nullptr ? dialog->GetComponent<AwardsController>() : nullptr;
    }
};

TEST_P(AwardClaimTest, IsClaimedOnceAndASecondFetchFindsNothing) {
    const Account account = CreateAccount();
    // Granted before the sign-in, so that the fetch made at sign-in already finds it. If the
    // command fails there is nothing to test, hence the assertion.
    ASSERT_EQ(ServerTest::SharedServer()
                  .Admin({"grant-award", account.userId, GetParam().award})
                  .exitCode,
              0);
    SignedInAs(account);
    GameSparksManager& backend = StartOnline();
    Settle();
    AwardsController* awards = OpenAward();
    ASSERT_NE(awards, nullptr) << "the fetch at sign-in opens the award dialog";
    ASSERT_TRUE(awards->Awards());
    EXPECT_EQ(*awards->Awards(), Json::parse(GetParam().award));
    // Read after the dialog has opened and before the claim, so any difference found later comes
    // from claiming alone and not from opening the dialog.
    const int coins = Coins();
    const int pyramids = Pyramids();

    // Goes through the action name the button uses, which also proves that the name is bound. The
    // tests further down call ClaimAwards directly.
    ASSERT_TRUE(awards->RunAction("ClaimAwards", 0)) << "the claim button's action";
    GetParam().claimed(coins, pyramids);
    Frames(60);  // the dialog's hide transition
    EXPECT_EQ(OpenAward(), nullptr) << "claiming closes the dialog";
    EXPECT_FALSE(backend._awards) << "nothing is left to claim";

    // A fetch asked for by hand stands in for a later connection. The server's own counts below
    // confirm the result: one award handed out in total and none waiting.
    backend.GetAwards();
    Settle();
    EXPECT_EQ(OpenAward(), nullptr) << "the second fetch brings nothing";
    EXPECT_EQ(DialogManager::Instance()->Count, 0);
    const Json summary = AccountSummary(account);
    EXPECT_EQ(summary["handedOutAwards"], 1) << summary.dump();
    EXPECT_EQ(summary["pendingAwards"], 0) << summary.dump();
}

// Each kind also checks a value it must leave alone, such as the pyramids when only coins are
// granted. The last case mixes two kinds in one award: a single claim must add 1 pyramid and 40
// coins together.
INSTANTIATE_TEST_SUITE_P(
    EachKind, AwardClaimTest,
    ::testing::Values(AwardCase{"Coins", R"({"coins": 350})",
                                [](int coins, int pyramids) {
                                    EXPECT_EQ(Coins(), coins + 350);
                                    EXPECT_EQ(Pyramids(), pyramids);
                                }},
                      AwardCase{"Boosts", R"({"boosterPack": {"key": "pyramid", "amount": 2}})",
                                [](int coins, int pyramids) {
                                    EXPECT_EQ(Pyramids(), pyramids + 2);
                                    EXPECT_EQ(Coins(), coins);
                                }},
                      AwardCase{"UnlockedLevels", R"({"unlockedLevels": true})",
                                [](int coins, int /*pyramids*/) {
                                    // Compared as parsed JSON, so spacing and key order do not
                                    // matter. The list must hold exactly one entry, for pack 2.
                                    EXPECT_EQ(Json::parse(Packs()),
                                              Json::parse(R"([{"number": 2, "unlocked": true}])"));
                                    EXPECT_EQ(Coins(), coins);
                                }},
                      AwardCase{"BoostsAndCoins",
                                R"({"boosterPack": {"key": "pyramid", "amount": 1}, "coins": 40})",
                                [](int coins, int pyramids) {
                                    EXPECT_EQ(Pyramids(), pyramids + 1);
                                    EXPECT_EQ(Coins(), coins + 40);
                                }}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Covers awards that are handed out but not claimed at once: over a restart, behind another award,
// after the dialog is lost, and with two accounts on one device.
class AwardKeptTest : public OnlineTest::OnlineGameTest {
protected:
    // The program ends (its dialog still open) and starts again on the same device.
    void Restart() {
        // The world goes before the client, so no game object is left when the client is dropped.
        world.reset();
        client.reset();
        // The dictionaries are static and outlive the world, so a true fresh start needs them
        // cleared by hand.
        Velmora::Localisation::LocaliseText::ClearDictionaries();
        world = std::make_unique<Engine::World>(resources, registry, 7);
        // No new sign-in is made here: the account signed in before the restart has to carry over
        // by itself.
        StartOnline();
        Settle();
    }
    [[nodiscard]] AwardsController* OpenAward() const {
        Engine::GameObject* dialog = world->Find("AwardDialog(Clone)");
        return dialog != nullptr ? dialog->GetComponent<AwardsController>() : nullptr;
    }
};

// The server counts an award as handed out once it is fetched, so after the restart only the
// device can bring it back.
TEST_F(AwardKeptTest, AnAwardLeftUnclaimedComesBackAtTheNextStartAndIsPaidOnce) {
    const Account account = CreateAccount();
    ASSERT_EQ(ServerTest::SharedServer()
                  .Admin({"grant-award", account.userId, R"({"coins": 75})"})
                  .exitCode,
              0);
    SignedInAs(account);
    StartOnline();
    Settle();
    ASSERT_NE(OpenAward(), nullptr);
    // Kept across both restarts as the base for comparison: the balance must end at exactly 75
    // more, not 150.
    const int coins = Coins();

    Restart();
    EXPECT_EQ(AccountSummary(account)["pendingAwards"], 0) << "the server handed it out before";
    AwardsController* awards = OpenAward();
    ASSERT_NE(awards, nullptr) << "the device kept it";
    ASSERT_TRUE(awards->Awards());
    EXPECT_EQ(*awards->Awards(), Json::parse(R"({"coins": 75})"));
    awards->ClaimAwards();
    EXPECT_EQ(Coins(), coins + 75);

    // Restarts straight after the claim, without waiting for the dialog to hide, so the payment
    // and the cleared award must both be stored by then.
    Restart();
    EXPECT_EQ(OpenAward(), nullptr) << "claimed: nothing comes back";
    EXPECT_EQ(Coins(), coins + 75);
}

TEST_F(AwardKeptTest, TheNextAwardWaitsUntilTheOneShownIsClaimed) {
    const Account account = CreateAccount();
    // Two different amounts, so the last check can tell which award is on screen.
    for (const char* award : {R"({"coins": 1})", R"({"coins": 2})"})
        ASSERT_EQ(ServerTest::SharedServer().Admin({"grant-award", account.userId, award}).exitCode,
                  0);
    SignedInAs(account);
    GameSparksManager& backend = StartOnline();
    Settle();
    backend.GetAwards();  // a second connection while the first award is shown
    Settle();
    // One dialog and one award still pending: the second fetch neither stacked a dialog nor took
    // the next award from the server, where it stays until there is room for it.
    EXPECT_EQ(DialogManager::Instance()->Count, 1);
    EXPECT_EQ(AccountSummary(account)["pendingAwards"], 1);

    OpenAward()->ClaimAwards();
    // Lets the first dialog finish hiding before the next fetch, so the dialog found afterwards is
    // the new one.
    Frames(60);
    backend.GetAwards();
    Settle();
    ASSERT_NE(OpenAward(), nullptr);
    EXPECT_EQ(*OpenAward()->Awards(), Json::parse(R"({"coins": 2})"));
}

TEST_F(AwardKeptTest, ADialogGoneWithItsSceneLeavesTheAwardForTheNextFetch) {
    const Account account = CreateAccount();
    ASSERT_EQ(ServerTest::SharedServer()
                  .Admin({"grant-award", account.userId, R"({"coins": 3})"})
                  .exitCode,
              0);
    SignedInAs(account);
    GameSparksManager& backend = StartOnline();
    Settle();
    ASSERT_NE(OpenAward(), nullptr);
    // Destroys the dialog's object without a claim, as a scene change would. The frame that
    // follows lets the removal take effect.
    world->Destroy(OpenAward()->Owner());
    Frames(1);
    // With the dialog gone the backend no longer counts an award as being shown, so the next fetch
    // is free to offer it again.
    EXPECT_FALSE(backend._awards);
    backend.GetAwards();
    Settle();
    ASSERT_NE(OpenAward(), nullptr) << "shown again from the device";
    EXPECT_EQ(*OpenAward()->Awards(), Json::parse(R"({"coins": 3})"));
}

// The award was handed to one account: another signed in on the same device must not be paid
// it, and the account it belongs to still finds it.
TEST_F(AwardKeptTest, AnUnclaimedAwardWaitsForItsOwnAccountOnly) {
    const Account owner = CreateAccount();
    const Account other = CreateAccount();
    ASSERT_EQ(
        ServerTest::SharedServer().Admin({"grant-award", owner.userId, R"({"coins": 4})"}).exitCode,
        0);
    SignedInAs(owner);
    GameSparksManager& backend = StartOnline();
    Settle();
    ASSERT_NE(OpenAward(), nullptr);
    // The owner's dialog is removed unclaimed, so an empty screen after the switch means the award
    // was withheld, not that an open dialog held the fetch back.
    world->Destroy(OpenAward()->Owner());
    Frames(1);

    // Switches accounts in the same running world, so the award kept on the device is still there
    // when the other account fetches.
    SignedInAs(other);
    backend.GetAwards();
    Settle();
    EXPECT_EQ(OpenAward(), nullptr) << "another account's award";

    // Back to the first account: the fetch made by the other one must not have used up or
    // discarded the 4 coins.
    SignedInAs(owner);
    backend.GetAwards();
    Settle();
    ASSERT_NE(OpenAward(), nullptr) << "kept for its account";
    EXPECT_EQ(*OpenAward()->Awards(), Json::parse(R"({"coins": 4})"));
}

}  // namespace
