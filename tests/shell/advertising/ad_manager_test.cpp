// The ad manager over an advertising library the test drives: what it keeps loaded, when it asks
// again, and what a watched rewarded video pays by the reason stored before it started.
#include "shell/advertising/ad_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "shell/advertising/advertising_buttons.h"
#include "tests/shell/game_manager/custom_game_fixture.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

// Ads that load only when the test says so and show at once.
class FakeAd {
public:
    int loads = 0;
    int shows = 0;
    bool loaded = false;
};

// Writes to a FakeAd it shares with the library rather than to its own fields, so a test can still
// read the counts after the manager has let go of the ad itself.
class FakeInterstitial final : public Ads::IInterstitialAd {
public:
    explicit FakeInterstitial(std::shared_ptr<FakeAd> state) : state_(std::move(state)) {}
    void Load() override { ++state_->loads; }
    [[nodiscard]] bool IsLoaded() const override { return state_->loaded; }
    void Show() override {
        // An ad that is not loaded ignores the call, and a shown one is used up: loaded drops back
        // to false, so a second Show() on the same ad counts nothing.
        if (!state_->loaded) return;
        ++state_->shows;
        state_->loaded = false;
    }

private:
    std::shared_ptr<FakeAd> state_;
};

// One object serves for the whole test, unlike interstitials, which are created anew, so further
// requests show up as a growing loads count. Show() raises no event; the test calls Watch() when
// the reward should arrive, which lets it check the state between the two.
class FakeRewarded final : public Ads::IRewardedVideoAd {
public:
    void Load(std::string_view unitId) override {
        ++loads;
        // Copied because a string_view does not own its characters, and the test reads the unit
        // long after the call.
        unit = std::string(unitId);
    }
    [[nodiscard]] bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (!loaded) return;
        ++shows;
        loaded = false;
    }
    // The player watched it to the end.
    void Watch() {
        // The reward comes before the closing, and a handler that was not set is skipped. Neither
        // loaded nor shows is checked, so a test can deliver a reward without a video having been
        // shown.
        if (Events.Rewarded) Events.Rewarded();
        if (Events.Closed) Events.Closed();
    }
    int loads = 0;
    int shows = 0;
    bool loaded = false;
    std::string unit;
};

class FakeLibrary final : public Ads::IAdLibrary {
public:
    void InitialiseVideoAds(std::string_view id, bool testMode) override {
        gameId = std::string(id);
        videoTestMode = testMode;
    }
    std::unique_ptr<Ads::IBannerAd> CreateBanner(std::string_view unitId) override {
        bannerUnit = std::string(unitId);
        return std::make_unique<Banner>(*this);
    }
    std::unique_ptr<Ads::IInterstitialAd> CreateInterstitial(std::string_view unitId) override {
        interstitialUnits.emplace_back(unitId);
        // A fresh state for every ad: lastInterstitial moves on to the newest one, and a test that
        // wants to follow an earlier ad must copy the pointer before the next is created.
        lastInterstitial = std::make_shared<FakeAd>();
        auto ad = std::make_unique<FakeInterstitial>(lastInterstitial);
        // Points into the ad that the caller is about to own, so it is valid only as long as the
        // manager keeps that ad. Read it again after anything that replaces the interstitial.
        lastInterstitialEvents = &ad->Events;
        return ad;
    }
    Ads::IRewardedVideoAd& RewardedVideo() override { return rewarded; }

    // Keeps its state in the library, so tests can read it without holding the banner. The
    // reference requires the library to outlive the banner.
    class Banner final : public Ads::IBannerAd {
    public:
        explicit Banner(FakeLibrary& library) : library_(library) {}
        void Load() override { ++library_.bannerLoads; }
        void Show() override { library_.bannerShown = true; }
        void Hide() override { library_.bannerShown = false; }
        [[nodiscard]] bool IsShown() const override { return library_.bannerShown; }

    private:
        FakeLibrary& library_;
    };

    std::string gameId;
    // Starts as true so that finding false later proves the manager passed false, not that nobody
    // called.
    bool videoTestMode = true;
    std::string bannerUnit;
    int bannerLoads = 0;
    // Starts as true for the same reason: only a call to Hide() can make it false.
    bool bannerShown = true;
    std::vector<std::string> interstitialUnits;
    std::shared_ptr<FakeAd> lastInterstitial;
    Ads::AdEvents* lastInterstitialEvents = nullptr;
    FakeRewarded rewarded;
};

class AdManagerTest : public ShellTest::CustomGameTest {
protected:
    void SetUp() override {
        // The library must be in place before StartManager() activates a manager, because the ads
        // are prepared during that start.
        world->Service<ProgramServices>().UseAdLibrary(&library);
        game = &StartGame();
        world->CreateObject("Dialogs").AddComponent<DialogManager>();
    }
    ADManager& StartManager(bool testAds = false) {
        Engine::GameObject& object = world->CreateObject("ADManager");
        // The object stays inactive until TestADS is set, since the manager picks its ad
        // identifiers as it starts. Setting the flag after activation would be too late for the
        // first requests.
        object.SetActive(false);
        auto& manager = object.AddComponent<ADManager>();
        manager.TestADS = testAds;
        object.SetActive(true);
        Frames(1);
        return manager;
    }
    [[nodiscard]] Velmora::GameStructure::PlayerItem& Player() const { return *game->Player(); }
    [[nodiscard]] std::string Reason() const { return enginePreferences.GetString("R"); }
    [[nodiscard]] DialogInstance* OpenDialog(std::string_view name) const {
        // Inactive objects are searched too, so IsShown is what tells an open dialog from one
        // merely present. The name must match with "(Clone)" appended, and nullptr means no such
        // dialog is open.
        for (DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            if (dialog->IsShown && dialog->Owner().Name() == std::string(name) + "(Clone)")
                return dialog;
        return nullptr;
    }
    [[nodiscard]] static std::string TextOf(const DialogInstance& dialog, std::string_view part) {
        const Engine::GameObject* object = dialog.Owner().FindInChildren(part);
        const auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }

    // As a member of the derived class it is destroyed before the fixture's world. TearDown()
    // resets the world earlier than that, so the manager and its banner go while the library still
    // exists.
    FakeLibrary library;
    CustomGameManager* game = nullptr;
};

TEST_F(AdManagerTest, BeforeTheFirstFrameItPreparesAHiddenBannerAnInterstitialAndAVideo) {
    ADManager& manager = StartManager();
    EXPECT_EQ(library.gameId, manager.VideoAdsGameId);
    EXPECT_FALSE(library.videoTestMode);
    EXPECT_EQ(library.bannerUnit, manager.bannerID);
    EXPECT_EQ(library.bannerLoads, 1);
    EXPECT_FALSE(manager.BannerShown()) << "loaded and hidden at once";
    EXPECT_EQ(library.interstitialUnits, std::vector<std::string>{manager.interstitialID});
    EXPECT_EQ(library.lastInterstitial->loads, 1);
    EXPECT_EQ(library.rewarded.loads, 1);
    EXPECT_EQ(library.rewarded.unit, manager.rewardedVideoID);
    // The manager registers itself for both kinds of ad, so other code can ask for them through
    // ProgramServices without knowing ADManager.
    EXPECT_EQ(world->Service<ProgramServices>().RewardedVideoAds(), &manager);
    EXPECT_EQ(world->Service<ProgramServices>().InterstitialAds(), &manager);

    manager.ShowBanner();
    EXPECT_TRUE(manager.BannerShown());
    manager.HideBanner();
    EXPECT_FALSE(manager.BannerShown());
}

TEST_F(AdManagerTest, TestAdsUseTheTestIdentifiers) {
    StartManager(true);
    EXPECT_EQ(library.bannerUnit, ADManager::TestBannerID);
    EXPECT_EQ(library.interstitialUnits.back(), ADManager::TestInterstitialID);
    EXPECT_EQ(library.rewarded.unit, ADManager::TestRewardedVideoID);
}

TEST_F(AdManagerTest, ASecondManagerGoesAndTheFirstStays) {
    ADManager& first = StartManager();
    StartManager();
    Frames(1);
    // Both objects carry the same name, so comparing the address with the first owner's shows
    // which of the two survived.
    EXPECT_EQ(world->Find("ADManager"), &first.Owner()) << "the second's object is gone";
    EXPECT_EQ(world->FindComponents<ADManager>().size(), 1u);
    EXPECT_EQ(ADManager::Instance(), &first);
    EXPECT_EQ(library.interstitialUnits.size(), 1u) << "the second prepared nothing";
}

TEST_F(AdManagerTest, TwoInterstitialsWithNothingLoadedShowNothingAndAskForTwoNewOnes) {
    ADManager& manager = StartManager();
    manager.ShowInterstitial();
    manager.ShowInterstitial();
    // One ad is created at the start and one by each attempt, 1 + 2 = 3: a failed show still
    // replaces the ad.
    EXPECT_EQ(library.interstitialUnits.size(), 3u) << "the first, then one per show";
    EXPECT_EQ(library.lastInterstitial->loads, 1);
    EXPECT_EQ(library.lastInterstitial->shows, 0);
}

TEST_F(AdManagerTest, ALoadedInterstitialIsShownAndReplaced) {
    ADManager& manager = StartManager();
    // Held here because showing the ad makes lastInterstitial point to its replacement.
    const std::shared_ptr<FakeAd> first = library.lastInterstitial;
    first->loaded = true;
    manager.ShowInterstitial();
    EXPECT_EQ(first->shows, 1);
    EXPECT_NE(library.lastInterstitial, first);
    EXPECT_EQ(library.lastInterstitial->loads, 1);
}

TEST_F(AdManagerTest, FailedLoadsAreAskedForAgainAtOnce) {
    StartManager();
    // The events pointer is read anew on each turn, as every failure creates another ad with its
    // own events. One ad from the start and three retries make the four units expected below.
    for (int i = 0; i < 3; ++i) library.lastInterstitialEvents->FailedToLoad("no fill");
    EXPECT_EQ(library.interstitialUnits.size(), 4u);
    library.rewarded.Events.FailedToLoad("no fill");
    library.rewarded.Events.FailedToLoad("no fill");
    // The rewarded video is a single object, so retries count as loads: one at the start and one
    // for each of the two failures.
    EXPECT_EQ(library.rewarded.loads, 3);
}

TEST_F(AdManagerTest, AWatchedCoinsVideoPaysTheStoredAmountAndSaysSo) {
    ADManager& manager = StartManager();
    library.rewarded.loaded = true;
    const int before = Player().Coins();
    // The request stores the reason under "R" and the amount under "coin" in the engine
    // preferences, then shows the video and asks for the next. No coins move yet; the Rewarded
    // event pays later from those stored values, here 50.
    manager.RequestRewardedVideo(ADManager::CoinsReason, 50);
    EXPECT_EQ(Reason(), "C");
    EXPECT_EQ(enginePreferences.GetInt("coin"), 50);
    EXPECT_EQ(library.rewarded.shows, 1);
    EXPECT_EQ(library.rewarded.loads, 2) << "the next one is asked for";

    library.rewarded.Watch();
    EXPECT_EQ(Player().Coins(), before + 50);
    EXPECT_NE(FileText().find("\"P0.TotalCoins\""), std::string::npos) << "saved";
    Frames(30);
    const DialogInstance* dialog = OpenDialog("GeneralMessageOkButton");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(*dialog, "ph_Title"), "Coins");
    EXPECT_NE(TextOf(*dialog, "ph_Text").find("50"), std::string::npos)
        << TextOf(*dialog, "ph_Text");
}

TEST_F(AdManagerTest, ACoinsVideoThatIsNotLoadedPaysNothingAndAnotherIsAskedFor) {
    ADManager& manager = StartManager();
    const int before = Player().Coins();
    manager.RewardedVideo(50);
    EXPECT_EQ(library.rewarded.shows, 0);
    EXPECT_EQ(library.rewarded.loads, 2);
    EXPECT_EQ(Player().Coins(), before);
    // As many frames as the paying test waits before it finds its dialog, so a missing dialog here
    // is not just one that has yet to open.
    Frames(30);
    EXPECT_EQ(OpenDialog("GeneralMessageOkButton"), nullptr);
}

// A late reward goes by the latest reason: the dialog's OK overwrote the coins reason.
TEST_F(AdManagerTest, ADialogFinishedWithOkTurnsTheNextVideoIntoTheMarketsFreeCoins) {
    ADManager& manager = StartManager();
    manager.RequestRewardedVideo(ADManager::CoinsReason, 50);
    ASSERT_EQ(Reason(), "C");
    DialogInstance* dialog = DialogManager::Instance()->Show("GeneralMessage");
    ASSERT_NE(dialog, nullptr);
    Frames(30);
    // Finishing with OK writes "DFC" over the "C" stored by the request, although the video asked
    // for earlier has not paid yet.
    dialog->DoneOk();
    EXPECT_EQ(Reason(), "DFC");

    const int before = Player().Coins();
    library.rewarded.Watch();
    // The amount follows the reason found when the reward arrives: the daily free coins, not the
    // 50 still requested above.
    EXPECT_EQ(Player().Coins(), before + Constants::FreeCoinsDaily);
}

TEST_F(AdManagerTest, AnUnknownReasonPaysNothing) {
    StartManager();
    // Written straight into the preferences, since no request produces this reason. The reward
    // handler must match none of its cases and leave the coins alone.
    enginePreferences.SetString("R", "XYZ");
    const int before = Player().Coins();
    library.rewarded.Watch();
    EXPECT_EQ(Player().Coins(), before);
}

TEST_F(AdManagerTest, TheWatchForCoinsButtonAsksForAVideoThatPaysItsCoins) {
    StartManager();
    library.rewarded.loaded = true;
    Engine::GameObject& object = world->CreateObject("WatchForCoins");
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<OnButtonClickWatchAdvertForCoins>().Coins = 75;
    // A frame passes before the click so that the component can start and attach itself to the
    // button.
    Frames(1);
    button.OnClick().Invoke();
    EXPECT_EQ(Reason(), "C");
    EXPECT_EQ(enginePreferences.GetInt("coin"), 75);
    EXPECT_EQ(library.rewarded.shows, 1);
}

TEST_F(AdManagerTest, AWinScreenShowsAnInterstitialEachTimeItShows) {
    StartManager();
    Engine::GameObject& win = world->CreateObject("Win");
    win.SetActive(false);
    win.AddComponent<Win>();
    library.lastInterstitial->loaded = true;
    // Activating the object is what counts as showing the screen. The loaded ad is shown and
    // replaced, so the units go from one to two.
    win.SetActive(true);
    EXPECT_EQ(library.interstitialUnits.size(), 2u);
    win.SetActive(false);
    library.lastInterstitial->loaded = true;
    // After the first win the current ad is the replacement. It is marked loaded and kept by
    // pointer, because the second activation replaces it in turn.
    const std::shared_ptr<FakeAd> second = library.lastInterstitial;
    win.SetActive(true);
    EXPECT_EQ(second->shows, 1);
}

TEST_F(AdManagerTest, WithoutAnAdvertisingLibraryNothingIsPreparedOrShown) {
    // Takes back the library given in SetUp() before any manager starts. The calls below must then
    // do nothing, and BannerShown() must answer false even though the unused fake's own flag is
    // still true.
    world->Service<ProgramServices>().UseAdLibrary(nullptr);
    ADManager& manager = StartManager();
    manager.ShowInterstitial();
    manager.RewardedVideo(50);
    manager.ShowBanner();
    EXPECT_FALSE(manager.BannerShown());
    EXPECT_TRUE(library.interstitialUnits.empty());
}

}  // namespace
