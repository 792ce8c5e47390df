/*
 * Drives the level selection scene from stored packs, stars, coins and lives through to what the
 * player sees and what a tap does. A test usually prepares preferences and services first, calls
 * Open to build the game and load the scene, and then presses buttons or runs frames. Results are
 * read from the scene objects, the player, the preferences and the fixture's records of market and
 * dialog requests. Preparation before Open matters because the scene reads packs and waiting coins
 * as it starts, while levels can be unlocked only afterwards, when the game exists.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/transitions.h"
#include "platform/services/program_services.h"
#include "progression/level_selection/unlock_levels_pack.h"
#include "progression/lives/no_more_lives_controller.h"
#include "progression/market/add_coins_animated.h"
#include "tests/progression/level_selection/level_selection_fixture.h"
#include "tests/support/recording_analytics.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace LevelSelectionTest {
namespace {

// `price` is in coins and `needed` in stars; either one can open the pack.
struct LockedPack {
    int pack;
    int price;
    int needed;
};

class LockedPacks : public LevelSelection, public ::testing::WithParamInterface<LockedPack> {};

TEST_P(LockedPacks, AreDimmedUnderAnOverlayWithPriceAndStars) {
    // With pack 2 recorded and 20 stars, packs 3 to 6 all stay locked, since the cheapest of them
    // in stars needs 40.
    StorePacks({2});
    Open(96, 20, 0);
    Engine::GameObject* page = Page(GetParam().pack);
    ASSERT_NE(page, nullptr);
    Engine::GameObject* overlay = Overlay(GetParam().pack);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(Alpha(*page), 0.5f);
    EXPECT_EQ(TextAt(*overlay, "Coin/Text"), std::to_string(GetParam().price));
    // The text names both the stars the player has, 20 here, and the stars the pack needs.
    EXPECT_EQ(TextAt(*overlay, "Content/Text"),
              Store::FormatValues("LevelPack.Text", 20, GetParam().needed));
    EXPECT_EQ(page->LastChild(), overlay) << "the overlay covers every button of its page";
}

INSTANTIATE_TEST_SUITE_P(Packs3To6, LockedPacks,
                         ::testing::Values(LockedPack{3, 3300, 40}, LockedPack{4, 4300, 90},
                                           LockedPack{5, 5400, 130}, LockedPack{6, 7000, 180}));

TEST_F(LevelSelection, PagesHoldSixteenLevelsInOrderAndOpenPacksHaveNoOverlay) {
    StorePacks({2});
    Open(96, 20, 0);
    const auto& buttons = world->FindComponent<CreateCustomLevelButtons>()->Buttons();
    ASSERT_EQ(buttons.size(), 96u);
    for (int pack = 1; pack <= 6; ++pack) {
        Engine::GameObject* page = Page(pack);
        ASSERT_NE(page, nullptr) << pack;
        // Inactive buttons are included, so the count of 16 does not depend on what is currently
        // displayed.
        const auto pageButtons =
            page->GetComponentsInChildren<CustomLevelButton>(Engine::Inactive::Include);
        ASSERT_EQ(pageButtons.size(), 16u) << pack;
        // For pack 3 this gives (3 - 1) * 16 + 1 = 33 for the first button and 3 * 16 = 48 for the
        // last.
        EXPECT_EQ(pageButtons.front()->Number, (pack - 1) * 16 + 1);
        EXPECT_EQ(pageButtons.back()->Number, pack * 16);
    }
    // 96 levels fill exactly six pages of 16, so there must be no empty seventh page.
    EXPECT_EQ(Page(7), nullptr);
    EXPECT_EQ(Overlay(1), nullptr);
    EXPECT_EQ(Overlay(2), nullptr);
    EXPECT_FLOAT_EQ(Alpha(*Page(2)), 1.0f);
}

TEST_F(LevelSelection, ButtonsShowTheNumberOnlyWhileUnlockedAndTheStarsWon) {
    Open(32, 0, 0);
    // The stars are a bit mask, not a count: 3 is binary 011, so the first and second stars are
    // won and the third is not.
    game->Levels->GetItem(1)->SetStarsWon(3);
    // The button was drawn when the scene loaded, so it has to be set up again to show the new
    // stars.
    Button(1).SetupDisplay();
    Engine::GameObject& first = Button(1).Owner();
    EXPECT_EQ(TextAt(first, "Name"), "1");
    EXPECT_FALSE(first.FindChild("Lock")->ActiveSelf());
    EXPECT_TRUE(first.FindInChildren("Star1Won")->ActiveSelf());
    EXPECT_TRUE(first.FindInChildren("Star2Won")->ActiveSelf());
    EXPECT_FALSE(first.FindInChildren("Star3Won")->ActiveSelf());
    EXPECT_TRUE(first.FindInChildren("Star3NotWon")->ActiveSelf());
    Engine::GameObject& second = Button(2).Owner();
    EXPECT_EQ(TextAt(second, "Name"), "");
    EXPECT_TRUE(second.FindChild("Lock")->ActiveSelf());
    EXPECT_TRUE(second.FindChild("StarsWon")->ActiveSelf());
}

TEST_F(LevelSelection, ReachingThePackStarsRemovesItsOverlayAndUnlocksItsFirstLevel) {
    StorePacks({2});
    // 40 is exactly what pack 3 needs, so reaching the limit is enough. Pack 4 needs 90 and keeps
    // its overlay.
    Open(96, 40, 0);
    Frames(2);
    EXPECT_EQ(Overlay(3), nullptr);
    EXPECT_FLOAT_EQ(Alpha(*Page(3)), 1.0f);
    EXPECT_NE(Overlay(4), nullptr);
    // Pack 3 begins at level (3 - 1) * 16 + 1 = 33.
    EXPECT_TRUE(game->Levels->GetItem(33)->IsUnlocked);
    EXPECT_TRUE(game->Levels->GetItem(33)->IsUnlockedAnimationShown);
    EXPECT_FALSE(Button(33).Owner().FindChild("Lock")->ActiveSelf());
}

TEST_F(LevelSelection, UnlockingAPackWithEnoughCoinsTakesItsPrice) {
    StorePacks({2, 3});
    // 50 stars are too few for pack 4, so only the coins can open it: 5000 - 4300 leaves 700.
    Open(96, 50, 5000);
    Overlay(4)->FindChild("Coin")->GetComponent<UnlockLevelsPack>()->UnlockPack();
    Frames(2);
    EXPECT_EQ(Player().Coins(), 700);
    EXPECT_TRUE(LevelController::Instance()->PackUnlocked(4));
    EXPECT_EQ(Overlay(4), nullptr);
    EXPECT_EQ(marketOpenings, 0);

    // Pack 5 costs 5400. The count rises from 0 to 1, so the market opened for this attempt and
    // not for the purchase before it.
    Overlay(5)->FindChild("Coin")->GetComponent<UnlockLevelsPack>()->UnlockPack();
    EXPECT_EQ(marketOpenings, 1) << "700 coins do not buy pack 5";
}

TEST_F(LevelSelection, UnlockingAPackWithoutEnoughCoinsOpensTheMarketOnly) {
    StorePacks({2, 3});
    // 300 coins short of the price of 4300. Nothing may be taken and the pack must stay locked,
    // because the market only offers more coins.
    Open(96, 50, 4000);
    Overlay(4)->FindChild("Coin")->GetComponent<UnlockLevelsPack>()->UnlockPack();
    Frames(2);
    EXPECT_EQ(marketOpenings, 1);
    EXPECT_EQ(Player().Coins(), 4000);
    EXPECT_FALSE(LevelController::Instance()->PackUnlocked(4));
    EXPECT_NE(Overlay(4), nullptr);
}

TEST_F(LevelSelection, ASecondTapOnABoughtPackCostsNothing) {
    StorePacks({2, 3});
    // 9000 would pay for the pack twice, so a second charge would show up as 400 coins left
    // instead of 4700.
    Open(96, 50, 9000);
    auto* unlock = Overlay(4)->FindChild("Coin")->GetComponent<UnlockLevelsPack>();
    unlock->UnlockPack();
    // No frame runs between the two taps, as when a player taps twice before the overlay has gone.
    unlock->UnlockPack();
    EXPECT_EQ(Player().Coins(), 9000 - 4300);
}

TEST_F(LevelSelection, OpensOnThePageOfTheSelectedLevel) {
    Velmora::Preferences::JSONPrefs::SetDataFolder(data.Path());
    Open(32, 0, 0);
    game->Levels->SetSelected(17);
    // Open has already loaded the scene with the earlier selection, so it is loaded again to read
    // the new one. Pages count from 0 here: (17 - 1) / 16 = 1.
    world->LoadScene("Levels");
    Frames(2);
    EXPECT_EQ(world->FindComponent<CustomHorizontalScrollSnap>()->CurrentPage(), 1);
}

TEST_F(LevelSelection, TappingAnUnlockedLevelSelectsItAndLoadsTheGame) {
    Open(32, 0, 0);
    UnlockLevels(3);
    Button(3).OnClick();
    EXPECT_EQ(game->Levels->Selected()->Number(), 3);
    EXPECT_EQ(PreferencesFactory::GetInt("CountSelectLevelClicks", 0), 1);
    // The selection is immediate, but the scene changes only after a transition, so the frames
    // have to run before the name is checked.
    Frames(60);
    EXPECT_EQ(world->SceneName(), "Game");
}

// Counts the adverts instead of showing them. Tests detach it at their end, because it is a local
// object and the world that points to it lives until TearDown.
class CountedInterstitials final : public VideoAds::IInterstitialAds {
public:
    void ShowInterstitial() override { ++shown; }
    int shown = 0;
};

// Whether or not lives are left, the advert comes before the level or the offer of lives: for a
// player of ten levels and more, on every third choice.
TEST_F(LevelSelection, EveryThirdChoiceOfAnUnlockedLevelShowsAnInterstitial) {
    CountedInterstitials ads;
    world->Service<ProgramServices>().UseInterstitialAds(&ads);
    // Without lives a choice does not leave for the game scene, so the same button can be pressed
    // six times in a row.
    Open(32, 0, 0, 0);
    game->TimesLevelsPlayed = 10;
    UnlockLevels(2);
    Button(5).OnClick();
    EXPECT_EQ(ads.shown, 0) << "locked";
    std::vector<int> shown;
    // Counting the locked tap as 1, these choices are 2 to 7. The adverts come at 3 and 6, which
    // are the second and fifth rounds of the loop.
    for (int choice = 1; choice <= 6; ++choice) {
        Button(2).OnClick();
        shown.push_back(ads.shown);
    }
    // The locked level counted as the first choice.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 1, 2, 2}));
    world->Service<ProgramServices>().UseInterstitialAds(nullptr);
}

TEST_F(LevelSelection, ANewPlayerChoosesLevelsWithoutInterstitials) {
    CountedInterstitials ads;
    world->Service<ProgramServices>().UseInterstitialAds(&ads);
    Open(32, 0, 0, 0);
    // One level short of the ten from which adverts begin. Six choices would otherwise reach the
    // third and sixth and show two.
    game->TimesLevelsPlayed = 9;
    UnlockLevels(2);
    for (int choice = 1; choice <= 6; ++choice) Button(2).OnClick();
    EXPECT_EQ(ads.shown, 0);
    world->Service<ProgramServices>().UseInterstitialAds(nullptr);
}

TEST_F(LevelSelection, TheSelectionIsReportedAsAScreen) {
    TestSupport::RecordingAnalytics analytics;
    // The recorder has to be in place before Open, since the screen is reported as the scene
    // starts.
    world->Service<ProgramServices>().UseAnalytics(&analytics);
    Open(32, 0, 0);
    EXPECT_EQ(analytics.screenViews, std::vector<std::string>{"Levels/Screen"});
    world->Service<ProgramServices>().UseAnalytics(nullptr);
}

TEST_F(LevelSelection, WithoutLivesALevelOffersLivesAndTheSceneStays) {
    Open(32, 0, 0, 0);
    UnlockLevels(2);
    Button(2).OnClick();
    EXPECT_EQ(dialogs, std::vector<std::string>{"NoMoreLivesDialog"});
    EXPECT_NE(game->Levels->Selected()->Number(), 2);
    // The same wait takes a player with lives into the game scene, so it is long enough to catch a
    // wrong change.
    Frames(60);
    EXPECT_EQ(world->SceneName(), "Levels");
}

TEST_F(LevelSelection, WithoutLivesALevelOpensTheNoMoreLivesDialog) {
    // Must be switched off before Open, which reads it once when it decides whether to replace the
    // boost controller's dialog hook.
    recordBoostDialogs = false;
    Open(32, 0, 0, 0);
    UnlockLevels(2);
    Button(2).OnClick();
    Frames(1);
    const auto* offer = world->FindComponent<NoMoreLivesController>();
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->Dialog(), nullptr);
    EXPECT_TRUE(offer->Dialog()->IsShown);
    EXPECT_EQ(offer->Owner().Name(), "NoMoreLivesDialog(Clone)");
    Frames(60);
    EXPECT_EQ(world->SceneName(), "Levels");
}

TEST_F(LevelSelection, ALockedLevelSaysNotEnabledOnlyInAnOpenPack) {
    Open(32, 0, 0);
    // Level 5 is locked but lies in pack 1, which is open, so the tap is answered with a message.
    Button(5).OnClick();
    Frames(1);
    auto* message = world->FindComponent<Velmora::UI::Dialogs::Components::DialogInstance>(
        Engine::Inactive::Include);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(TextAt(*message->Owner().FindInChildren("ph_Text")->Parent(), "ph_Text"),
              Store::Get("Level.Buy.NotEnabled").value_or(""));
    // The first message has to be gone, or the search after the second tap would find it again.
    world->Destroy(message->Owner());
    Frames(1);

    Button(20).OnClick();  // pack 2 is locked: its overlay makes the offer
    Frames(1);
    EXPECT_EQ(world->FindComponent<Velmora::UI::Dialogs::Components::DialogInstance>(
                  Engine::Inactive::Include),
              nullptr);
    // Taps on locked levels count too, including the one that showed no message.
    EXPECT_EQ(PreferencesFactory::GetInt("CountSelectLevelClicks", 0), 2);
}

TEST_F(LevelSelection, WaitingDailyCoinsAreHandedOutOnce) {
    PreferencesFactory::SetInt("DailyLoginBonusCoins", 150);
    Open(32, 0, 10);
    // Long enough for the scene's coin flight, when it has one.
    Frames(160);
    EXPECT_EQ(Player().Coins(), 160);
    EXPECT_FALSE(PreferencesFactory::HasKey("DailyLoginBonusCoins"));
}

TEST_F(LevelSelection, WaitingDailyCoinsFlyIntoTheCounterBeforeTheyCount) {
    PreferencesFactory::SetInt("DailyLoginBonusCoins", 150);
    world->CreateObject("AddCoinsAnimated").AddComponent<AddCoinsAnimated>();
    Open(32, 0, 10);
    Frames(40);
    EXPECT_EQ(Player().Coins(), 10) << "still in the air";
    // The stored coins are removed when the flight starts and reach the player when it ends: still
    // 10 after 40 frames, then 160 by frame 130.
    EXPECT_FALSE(PreferencesFactory::HasKey("DailyLoginBonusCoins"));
    Frames(90);
    EXPECT_EQ(Player().Coins(), 160);
}

}  // namespace
}  // namespace LevelSelectionTest
