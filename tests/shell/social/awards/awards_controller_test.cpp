// The award dialog: what each awards object shows, and what claiming it adds to the progress.
#include "shell/social/awards/awards_controller.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/gesture_system.h"
#include "progression/boosts/boost_controller.h"
#include "progression/levels/level_controller.h"
#include "progression/register_progression.h"
#include "tests/shell/game_manager/custom_game_fixture.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Json = nlohmann::json;
using Velmora::GameStructure::GameManager;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogManager;

// Checks awards in two layers. The table hands JSON straight to AwardsController::Describe and
// compares the text and picture it picks. The dialog tests open the real dialog through a
// DialogManager, give it the same kind of JSON, claim it and read the outcome from the player's
// coins, the stored boost counts and the levels. The game must be started before a dialog is
// opened, and the award must be set before it is claimed. Claiming also closes the dialog, so its
// controller lives just a short while after that.
struct DescribeCase {
    const char* name;
    Json awards;
    // Empty means that no text is shown, which differs from showing an empty string. Text and
    // picture are independent: unlocked levels alone have a text but no picture.
    std::optional<std::string> text;
    std::optional<std::string> picture;
};

class AwardsDescribeTest : public ShellTest::CustomGameTest,
                           public ::testing::WithParamInterface<DescribeCase> {};

// The order is boosts, then levels, then coins, each replacing what came before. Levels bring no
// picture, so boosts with levels give the levels' text beside the boost's picture.
TEST_P(AwardsDescribeTest, LaterKeysWinTheTextAndThePicture) {
    StartGame();
    const AwardsController::Shown shown = AwardsController::Describe(GetParam().awards);
    EXPECT_EQ(shown.text, GetParam().text);
    EXPECT_EQ(shown.picture, GetParam().picture);
}

// The key serves twice: it ends the picture's path and the preference name of the stock. The
// player reads the name "Scarab" instead.
const Json kScarabs = {{"key", "scrab"}, {"amount", 3}};
const std::string kScarabText = "You received 3 × Scarab!";
const std::string kScarabPicture = "Images/Game/boost-scrab";
const std::string kCoinPicture = "Images/Dialog/Coin";

// Unlocked levels count by the key's presence, so true, null and 1 work alike. Coins need a
// positive whole number: 2.5, 0 and the text "500" show nothing. A boost needs a kind the game has
// and an amount, as no amount is assumed. The name field becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Awards, AwardsDescribeTest,
    ::testing::Values(
        DescribeCase{"Boosts", {{"boosterPack", kScarabs}}, kScarabText, kScarabPicture},
        DescribeCase{"Levels", {{"unlockedLevels", true}}, "A new level pack is unlocked!", {}},
        DescribeCase{"Coins", {{"coins", 500}}, "You received 500 coins!", kCoinPicture},
        DescribeCase{"BoostsAndCoins",
                     {{"boosterPack", kScarabs}, {"coins", 500}},
                     "You received 500 coins!",
                     kCoinPicture},
        DescribeCase{"BoostsAndLevels",
                     {{"boosterPack", kScarabs}, {"unlockedLevels", nullptr}},
                     "A new level pack is unlocked!",
                     kScarabPicture},
        DescribeCase{"Everything",
                     {{"boosterPack", kScarabs}, {"unlockedLevels", 1}, {"coins", 20}},
                     "You received 20 coins!",
                     kCoinPicture},
        DescribeCase{"NothingKnown", {{"gems", 5}}, {}, {}},
        DescribeCase{"NotAnObject", Json::array({1, 2}), {}, {}},
        DescribeCase{
            "NoBoostOfTheGame", {{"boosterPack", {{"key", "life"}, {"amount", 2}}}}, {}, {}},
        DescribeCase{"BoostsWithoutAmount", {{"boosterPack", {{"key", "ra"}}}}, {}, {}},
        DescribeCase{"FractionOfACoin", {{"coins", 2.5}}, {}, {}},
        DescribeCase{"NoCoins", {{"coins", 0}}, {}, {}},
        DescribeCase{"CoinsAsText", {{"coins", "500"}}, {}, {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The dialog as the backend's fetch opens it, on the menu, where no level or boost controller
// runs.
class AwardDialogTest : public ShellTest::CustomGameTest {
protected:
    AwardDialogTest() { RegisterProgressionComponents(registry); }

    // Opens the dialog as a test may do several times, so the DialogManager is built on the first
    // call and reused afterwards. The returned controller sits on the dialog and goes with it:
    // read it straight after claiming, not after the frames that close the dialog.
    AwardsController& Open(const Json& awards) {
        if (DialogManager::Instance() == nullptr) {
            Engine::GameObject& dialogs = world->CreateObject("Dialogs");
            dialogs.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
            dialogs.AddComponent<Engine::Canvas>();
            dialogs.AddComponent<DialogManager>();
        }
        auto* dialog = DialogManager::Instance()->Show("AwardDialog");
        EXPECT_NE(dialog, nullptr);
        auto* controller = dialog->Owner().GetComponent<AwardsController>();
        EXPECT_NE(controller, nullptr);
        controller->SetAward(awards);
        // Gives the dialog time to fill its parts from the award before a test looks at them.
        Frames(2);
        return *controller;
    }
    // Inactive objects are included, so a test can tell a part that is hidden from one that isn't
    // there, for which this returns null.
    [[nodiscard]] Engine::GameObject* Part(const char* name) const {
        return world->Find(name, Engine::Inactive::Include);
    }
    // Looked up on each call, so it gives the new game's player after RestartGame.
    [[nodiscard]] static Velmora::GameStructure::PlayerItem& Player() {
        return *GameManager::Instance()->Player();
    }
    // Reads the stored count, because no BoostController runs on the menu. A kind never stored
    // reads as 0.
    [[nodiscard]] static int Boosts(const char* key) {
        return PreferencesFactory::GetInt(std::string(BoostController::CountKeyPrefix) + key, 0);
    }
    // Stays true while the closing dialog still exists, even if it is hidden; it turns false when
    // the object is gone.
    [[nodiscard]] bool DialogOpen() const { return Part("AwardDialog(Clone)") != nullptr; }
};

// The dialog shows the coins alone, but the claim works through the whole object: 500 coins and 3
// scarabs are added.
TEST_F(AwardDialogTest, BoostsAndCoinsShowTheCoinsAndClaimingAddsBoth) {
    StartGame();
    const int coins = Player().Coins();
    const int scarabs = Boosts("scrab");
    AwardsController& awards = Open({{"boosterPack", kScarabs}, {"coins", 500}});
    EXPECT_TRUE(Part("ph_Text")->ActiveInHierarchy());
    EXPECT_EQ(Part("ph_Text")->GetComponent<Engine::Text>()->GetText(), "You received 500 coins!");
    EXPECT_TRUE(Part("ph_Image")->ActiveInHierarchy());
    EXPECT_EQ(Part("ph_Image")->GetComponent<Engine::Image>()->Sprite(), kCoinPicture);

    awards.ClaimAwards();
    EXPECT_EQ(Player().Coins(), coins + 500);
    EXPECT_EQ(Boosts("scrab"), scarabs + 3);
    // Checked before any frame runs, while the controller still exists.
    EXPECT_FALSE(awards.Awards().has_value()) << "the object is forgotten";
    Frames(60);
    EXPECT_FALSE(DialogOpen()) << "claiming closes the dialog";
    // A new game reads its progress from storage, so amounts that lived just in memory would be
    // lost here.
    RestartGame();
    EXPECT_EQ(Player().Coins(), coins + 500) << "saved with the claim";
    EXPECT_EQ(Boosts("scrab"), scarabs + 3);
}

TEST_F(AwardDialogTest, TheBackKeyClaimsTooForTheAwardIsHandedOutOnce) {
    StartGame();
    const int coins = Player().Coins();
    Open({{"coins", 70}});
    // The key goes to the gesture system, the way a real press arrives, and not to the controller.
    world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
    Frames(60);
    EXPECT_EQ(Player().Coins(), coins + 70);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(AwardDialogTest, AnObjectWithoutKnownKeysShowsNothingAndClaimingOnlySaves) {
    StartGame();
    const int coins = Player().Coins();
    AwardsController& awards = Open({{"gems", 5}});
    EXPECT_FALSE(Part("ph_Text")->ActiveInHierarchy());
    EXPECT_FALSE(Part("ph_Image")->ActiveInHierarchy());
    awards.ClaimAwards();
    EXPECT_EQ(Player().Coins(), coins);
    // Nothing was added, yet the claim writes the progress; the marker stands for a game that has
    // saved nothing.
    EXPECT_NE(FileText(), "<no file>");
    Frames(60);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(AwardDialogTest, UnlockedLevelsOpenTheNextPackFromTheMenu) {
    StartGame();
    // With no level controller on the menu, the claim has to bring one for the unlocking and take
    // it away again.
    ASSERT_EQ(LevelController::Instance(), nullptr) << "the menu has none";
    Open({{"unlockedLevels", true}}).ClaimAwards();
    Frames(2);
    EXPECT_EQ(LevelController::Instance(), nullptr) << "the stand-in is gone with the claim";
    // The list names packs from 2 on. None was stored before, so the first claim adds pack 2, and
    // level 17 opens with it.
    const Json packs = Json::parse(PreferencesFactory::GetString(Constants::KeyUnlockedPacks));
    EXPECT_EQ(packs, Json::parse(R"([{"number": 2, "unlocked": true}])"));
    EXPECT_TRUE(GameManager::Instance()->Levels->GetItem(17)->IsUnlocked);

    // The next claim goes on from the stored list and adds one more entry to it.
    Open({{"unlockedLevels", true}}).ClaimAwards();
    Frames(2);
    EXPECT_EQ(Json::parse(PreferencesFactory::GetString(Constants::KeyUnlockedPacks)).size(), 2u);
}

TEST_F(AwardDialogTest, UnlockedLevelsWithEveryPackOpenAddAPageAndOpenItsFirstLevel) {
    Json packs = Json::array();
    // Starts at 2 because the first pack is never in the stored list.
    for (int pack = 2; pack <= LevelController::packs; ++pack)
        packs.push_back({{"number", pack}, {"unlocked", true}});
    PreferencesFactory::SetString(Constants::KeyUnlockedPacks, packs.dump());
    // The packs must be stored before StartGame, so that the game comes up with them open.
    PreferencesFactory::Save();
    StartGame();
    const int before = LevelController::TotalLevels();
    Open({{"unlockedLevels", true}}).ClaimAwards();
    Frames(2);
    // With no pack left, the claim adds a page of levels instead. Only the first of them opens: of
    // the new levels, before + 1 is unlocked and before + 2 stays locked.
    EXPECT_EQ(LevelController::TotalLevels(), before + LevelController::levelsPerPage);
    EXPECT_TRUE(GameManager::Instance()->Levels->GetItem(before + 1)->IsUnlocked);
    EXPECT_FALSE(GameManager::Instance()->Levels->GetItem(before + 2)->IsUnlocked);
    // Compares the stored text itself, so even a rewritten list with other entries would show.
    EXPECT_EQ(PreferencesFactory::GetString(Constants::KeyUnlockedPacks), packs.dump())
        << "no pack beyond the last";
}

// One unusable part doesn't spoil the claim: the boosts are skipped, the 9 coins are paid and
// nothing is stored under the unknown key.
TEST_F(AwardDialogTest, BoostsOfAnUnknownKindAreLeftOutAndTheRestIsClaimed) {
    StartGame();
    const int coins = Player().Coins();
    Open({{"boosterPack", {{"key", "dragon"}, {"amount", 4}}}, {"coins", 9}}).ClaimAwards();
    EXPECT_EQ(Player().Coins(), coins + 9);
    EXPECT_EQ(Boosts("dragon"), 0);
}

}  // namespace
