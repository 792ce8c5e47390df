/*
 * The tests drive a no-more-lives dialog through its controller: a free life for a watched video,
 * asking friends, or buying a life with coins. Each test opens the dialog through the fixture,
 * calls the controller method behind a button, then reads the result from the player, the
 * preferences, the recorded ads and the dialogs on screen. The fixture keeps the dialog opened
 * last, and the helpers that look for its parts read that one, so opening comes first. The second
 * fixture adds a boost controller, whose shop panel decides whether buying opens a shop or spends
 * the coins at once.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/data_folder.h"
#include "progression/boosts/boost_controller.h"
#include "progression/lives/no_more_lives_controller.h"
#include "tests/progression/lives/lives_dialogs_fixture.h"

namespace LivesDialogsTest {
namespace {

using Result = VideoAds::ShowResult;

class NoMoreLives : public LivesDialogs {
protected:
    // Stores the dialog before handing out its controller, because AdShown and LoadingShown look
    // into the stored one. The reference belongs to this one opening: after CloseAll a test has to
    // call this again rather than go on with the old controller.
    NoMoreLivesController& OpenNoMoreLives() {
        dialog = &Open("NoMoreLivesDialog");
        return *dialog->Owner().GetComponent<NoMoreLivesController>();
    }
    // Dereferences the stored dialog, so it needs an earlier OpenNoMoreLives. It reads the
    // object's own flag, which says what the controller chose for the offer, whatever the state of
    // the objects above it.
    [[nodiscard]] bool AdShown() const {
        return dialog->Owner().FindInChildren("Ad")->ActiveSelf();
    }
    [[nodiscard]] bool LoadingShown() const {
        return dialog->Owner().FindInChildren("Loading")->ActiveSelf();
    }
    // Finishes the shown dialogs directly instead of playing their way out, then runs one frame.
    // Inactive objects are searched as well, and IsShown leaves out those that are already
    // closing.
    void CloseAll() {
        for (DialogInstance* open :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            if (open->IsShown) open->DoneFinished();
        Frames(1);
    }
    // The next day on the device, an hour after its midnight.
    void NextDay() { clock.Advance(24h); }

    DialogInstance* dialog = nullptr;
};

TEST_F(NoMoreLives, TheFreeLifeIsOfferedByTheDayOfTheLastOneAndItsCount) {
    struct Case {
        const char* name;
        // The age is subtracted from the device's local time, so a negative one gives a moment in
        // the future. With the device at 00:30, 20 minutes ago is 00:10 today and one hour ago is
        // 23:30 yesterday.
        std::optional<std::chrono::minutes> lastAgo;  // none: never watched
        int count;
        bool offered;
    };
    const Case cases[] = {
        {"never watched", std::nullopt, 0, true},
        {"an earlier day, count 2", 24h, 2, true},
        {"today, count 0", 20min, 0, true},
        {"today, count 1", 20min, 1, true},
        {"today, count 2", 20min, 2, false},
        {"a later day (clock set back)", -24h, 0, false},
        // 23:30 on the device (00:30 now) was yesterday there, though today in universal time.
        {"yesterday on the device's clock, count 2", 1h, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences outlive one round of the loop, so both keys go before each case. For the
        // case without a date nothing is stored afterwards, and the missing keys are what "never
        // watched" means.
        PreferencesFactory::DeleteKey("FreeLivesDateTime");
        PreferencesFactory::DeleteKey("FreeLivesTodayCount");
        if (c.lastAgo) StoreFreeLives(LocalNow() - *c.lastAgo, c.count);
        OpenNoMoreLives();
        EXPECT_EQ(AdShown(), c.offered);
        // The offer is read from a dialog opened after the preferences were set, so the old dialog
        // has to go before the next case.
        CloseAll();
    }
}

TEST_F(NoMoreLives, OpeningReportsItsScreenView) {
    OpenNoMoreLives();
    EXPECT_EQ(analytics.screenViews, std::vector<std::string>{"NoMoreLives/Dialog"});
}

// The stored date and count carry the limit from one opening to the next. The first day ends after
// two videos, while a later day takes three and still ends with a count of 2, so the first video
// of a later day does not raise the count as the next two do.
TEST_F(NoMoreLives, TwoFreeLivesOnTheFirstDayThenThreeOnEachLaterDay) {
    Player().SetLives(0);
    NoMoreLivesController& controller = OpenNoMoreLives();
    controller.CompleteReward();
    EXPECT_TRUE(AdShown());
    controller.CompleteReward();
    EXPECT_FALSE(AdShown()) << "the dialog keeps to the daily limit while it stays open";
    EXPECT_EQ(Player().Lives(), 2);
    CloseAll();
    OpenNoMoreLives();
    EXPECT_FALSE(AdShown()) << "hidden until the next day";
    CloseAll();

    NextDay();
    NoMoreLivesController& nextDay = OpenNoMoreLives();
    // The offer is checked before each reward and once more after the loop, which pins the limit
    // at exactly three. The lives go from the 2 of the first day to 5.
    for (int watched = 1; watched <= 3; ++watched) {
        EXPECT_TRUE(AdShown()) << "before video " << watched;
        nextDay.CompleteReward();
    }
    EXPECT_FALSE(AdShown());
    EXPECT_EQ(Player().Lives(), 5);
    // The fallback of -1 keeps a missing key apart from a stored count.
    EXPECT_EQ(PreferencesFactory::GetInt("FreeLivesTodayCount", -1), 2);
    EXPECT_EQ(PreferencesFactory::GetString("FreeLivesDateTime"),
              Services::FormatDateText(LocalNow()));
}

TEST_F(NoMoreLives, AFreeLifeGoesAboveTheMaximumIsStoredAndSaysSo) {
    // The player has to start at the maximum, or one more life would not prove that the reward
    // ignores it.
    ASSERT_EQ(Player().Lives(), game->DefaultLives);
    OpenNoMoreLives().CompleteReward();
    EXPECT_EQ(Player().Lives(), game->DefaultLives + 1);
    // The message is looked for only after a frame has run; the life itself is there as soon as
    // CompleteReward returns.
    Frames(1);
    DialogInstance* message = OpenDialog("GeneralMessageOkButton");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(TextOf(*message, "ph_Title"), Shown("NoMoreLives.Success"));
    EXPECT_EQ(TextOf(*message, "ph_Text"), Shown("NoMoreLives.LifeAdded"));

    // Reads the file rather than the preferences in memory, which shows that the reward also saved
    // them. A file that can't be read becomes an empty text, so the search fails and the message
    // prints what was found.
    const std::string saved = Engine::ReadWholeFile(data.Path() / "playerprefs.json").value_or("");
    EXPECT_NE(saved.find("\"FreeLivesDateTime\":\"" + Services::FormatDateText(LocalNow())),
              std::string::npos)
        << saved;
}

TEST_F(NoMoreLives, WithoutNetworkTheVideoSaysSoAndNothingLoads) {
    // The network goes before the button is used. The request then ends in a message: no overlay
    // is left on and no video is asked for.
    online = false;
    OpenNoMoreLives().WatchVideoForLife();
    Frames(1);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(ads.shown.empty());
    DialogInstance* message = OpenDialog("GeneralMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(TextOf(*message, "ph_Title"), Shown("GeneralMessage.Info.Title"));
    EXPECT_EQ(TextOf(*message, "ph_Text"), Shown("GeneralMessage.NoInternet"));
}

TEST_F(NoMoreLives, AVideoWatchedToTheEndGivesALifeAnyOtherEndGivesNothing) {
    struct Case {
        Result result;
        int livesAfter;
    };
    for (const Case& c :
         {Case{Result::Finished, 1}, Case{Result::Skipped, 0}, Case{Result::Failed, 0}}) {
        // The result is an enumeration, so its number is what marks a failing case in the output.
        SCOPED_TRACE(static_cast<int>(c.result));
        // Starting each case from zero makes the lives afterwards equal to what the video gave: 1
        // for a finished one, 0 for the other two.
        Player().SetLives(0);
        NoMoreLivesController& controller = OpenNoMoreLives();
        controller.WatchVideoForLife();
        EXPECT_TRUE(LoadingShown()) << "while the video plays";
        // The list of shown videos grows over the whole loop, so only its last entry belongs to
        // this case.
        EXPECT_EQ(ads.shown.back(), "rewardedVideo");
        ads.End(c.result);
        EXPECT_FALSE(LoadingShown());
        EXPECT_EQ(Player().Lives(), c.livesAfter);
        Frames(1);
        // Compares two truths: the success message has to be there when a life was given and
        // absent when none was.
        EXPECT_EQ(OpenDialog("GeneralMessageOkButton") != nullptr, c.livesAfter == 1);
        CloseAll();
    }
}

TEST_F(NoMoreLives, WithoutAReadyVideoTheOverlayGoesAtOnce) {
    // The dialog asks for "rewardedVideo", so another placement being ready does not help it. The
    // overlay is checked without running a frame, since it must not wait for a video that never
    // starts.
    ads.readyPlacement = "video";  // only the placement for the level results
    OpenNoMoreLives().WatchVideoForLife();
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(Player().Lives(), game->DefaultLives);
}

// The reward has to reach the player and the preferences without the dialog that asked for the
// video. After CloseAll the test therefore reads only those two and leaves the stored dialog
// pointer alone.
TEST_F(NoMoreLives, AVideoThatEndsAfterItsDialogWentStillGivesTheLife) {
    Player().SetLives(0);
    OpenNoMoreLives().WatchVideoForLife();
    CloseAll();
    ads.End(Result::Finished);
    EXPECT_EQ(Player().Lives(), 1);
    EXPECT_EQ(PreferencesFactory::GetString("FreeLivesDateTime"),
              Services::FormatDateText(LocalNow()));
}

TEST_F(NoMoreLives, AskingFriendsSwapsToTheAskForLivesDialog) {
    OpenNoMoreLives().AskForLives();
    Frames(1);
    EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"AskForLives"});
    // After one frame the old dialog still exists but no longer counts among the open ones, so its
    // pointer can still be read here.
    EXPECT_TRUE(dialog->IsClosing()) << "hidden with its transition";
}

// The boost controller of a scene, with or without its shop panel, and the dialogs it asks for.
class BuyingALife : public NoMoreLives {
protected:
    // Builds the object inactive and activates it last, so that the controller becomes active with
    // its panel and its callback already in place. Whether a child named "Dialog" exists is the
    // only difference between a scene with a shop and one without.
    BoostController& Boosts(bool withShopPanel) {
        Engine::GameObject& object = world->CreateObject("Controllers");
        object.SetActive(false);
        if (withShopPanel) world->CreateObject("Dialog", &object).SetActive(false);
        auto& boosts = object.AddComponent<BoostController>();
        // Requests are recorded here instead of becoming dialogs, so tests check their text keys
        // in boostDialogs and not on the screen.
        boosts.ShowDialog = [this](const DialogRequest& request) {
            boostDialogs.push_back(request);
        };
        object.SetActive(true);
        Frames(1);
        return boosts;
    }
    std::vector<DialogRequest> boostDialogs;
};

TEST_F(BuyingALife, TheShopOpensWhereTheSceneHasOne) {
    BoostController& boosts = Boosts(true);
    // The coins are more than the 400 a life costs, so an unchanged balance shows that nothing was
    // bought, not that the player could not pay.
    Player().SetCoins(1000);
    OpenNoMoreLives().BuyLives();
    EXPECT_TRUE(dialog->IsClosing());
    EXPECT_TRUE(boosts.IsShown());
    EXPECT_EQ(Player().Coins(), 1000) << "the player chooses in the shop";
}

TEST_F(BuyingALife, WithoutAShopTheButtonBuysTheLifeItOffers) {
    BoostController& boosts = Boosts(false);
    // 500 coins less the price of 400 leave 100, and the lives go from 0 to 1.
    Player().SetCoins(500);
    Player().SetLives(0);
    OpenNoMoreLives().BuyLives();
    EXPECT_TRUE(dialog->IsClosing());
    EXPECT_FALSE(boosts.IsShown());
    EXPECT_EQ(Player().Lives(), 1);
    EXPECT_EQ(Player().Coins(), 100);
    ASSERT_EQ(boostDialogs.size(), 1u);
    EXPECT_EQ(boostDialogs[0].TextKey, "Boost.BuyLifeSuccess");
}

TEST_F(BuyingALife, WithoutAShopTooFewCoinsOpenTheMarketOrSaySo) {
    BoostController& boosts = Boosts(false);
    // One coin below the price of 400, the nearest balance that has to be refused.
    Player().SetCoins(399);
    Player().SetLives(0);
    OpenNoMoreLives().BuyLives();
    ASSERT_EQ(boostDialogs.size(), 1u) << "no coin market here";
    EXPECT_EQ(boostDialogs[0].TitleKey, "Boost.NotEnoughCoinsTitle");
    CloseAll();

    int marketOpenings = 0;
    // Once a market can be opened it takes the place of the message: the counter goes to 1 while
    // the recorded dialogs stay at the one from the first try. Neither try touches lives or coins.
    boosts.OpenMarket = [&marketOpenings] { ++marketOpenings; };
    OpenNoMoreLives().BuyLives();
    EXPECT_EQ(marketOpenings, 1);
    EXPECT_EQ(boostDialogs.size(), 1u);
    EXPECT_EQ(Player().Lives(), 0);
    EXPECT_EQ(Player().Coins(), 399);
}

TEST_F(BuyingALife, TheButtonShowsTheShopsPriceOfALife) {
    // The boost controller is in the scene before the dialog opens, as in the buying tests. The
    // price on the button is the same 400 that those tests see taken from the balance.
    Boosts(false);
    OpenNoMoreLives();
    EXPECT_EQ(TextOf(*dialog, "LifePrice"), Store::FormatValues("Text.Coins", 400));
}

}  // namespace
}  // namespace LivesDialogsTest
