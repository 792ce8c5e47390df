// The desktop's house ads: simulated loading, a full-screen overlay that plays for a few
// seconds, and what each way of ending it reports.
#include "platform/services/house_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "tests/support/temporary_folder.h"

namespace {

using VideoAds::ShowResult;

// A card with a countdown and a close button; a strip for the banner.
constexpr const char* kVideo = R"({"name": "HouseVideo", "components": [{"type": "Canvas"}],
  "children": [{"name": "Card", "children": [
    {"name": "Countdown", "components": [{"type": "Text"}]},
    {"name": "Label", "components": [{"type": "Text"}]},
    {"name": "Close", "components": [{"type": "Image"}, {"type": "Button"}]}]}]})";
// The names in both templates are part of the test: the overlay's parts and the strip's label are
// looked up by them.
constexpr const char* kBanner = R"({"name": "HouseBanner", "children": [
    {"name": "Label", "components": [{"type": "Text"}]}]})";

// Notes each ending as placement and result number, so a finished video reads "video/2" and a
// skipped one "video/1".
class Endings final : public VideoAds::IVideoAdListener {
public:
    void OnVideoEnded(std::string_view placement, ShowResult result) override {
        heard.push_back(std::string(placement) + "/" + std::to_string(static_cast<int>(result)));
    }
    std::vector<std::string> heard;
};

class HouseAdsTest : public testing::Test {
protected:
    // The members exist before this body runs, so the world is already built when the component
    // types are registered and the templates written. Both are in place before a test shows its
    // first ad.
    HouseAdsTest() {
        Engine::RegisterEngineComponents(registry);
        content.Write("Ads/HouseVideo.json", kVideo);
        content.Write("Ads/HouseBanner.json", kBanner);
        world.Service<ProgramServices>().VideoEndings().Add(endings);
    }
    // Members are destroyed in reverse order, so endings goes before world. It is taken off the
    // list here, while both still exist, or the services would keep a reference to a dead
    // listener.
    ~HouseAdsTest() override { world.Service<ProgramServices>().VideoEndings().Remove(endings); }

    void Seconds(float seconds) {
        // Sixty frames to the second, with the half added to round to the nearest frame: 1.1
        // seconds gives 66.5, cut to 66 frames. The waits in the tests count on a frame moving the
        // world on by a sixtieth of a second.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.Frame();
    }
    // An instance carries its template's name with "(Clone)" added. The result is null when no
    // video is up, and OverlayText and ClickClose use it unchecked, so call those two only while
    // an overlay is there.
    [[nodiscard]] Engine::GameObject* Overlay() const { return world.Find("HouseVideo(Clone)"); }
    [[nodiscard]] std::string OverlayText(std::string_view part) const {
        return Overlay()->FindInChildren(part)->GetComponent<Engine::Text>()->GetText();
    }
    void ClickClose() {
        // Fires the button's click event directly, so the test needs neither pointer input nor a
        // layout.
        Overlay()->FindInChildren("Close")->GetComponent<Engine::Button>()->OnClick().Invoke();
    }
    // Records the events of an ad's life as their names.
    void Record(Ads::AdEvents& events) {
        // All five handlers write to the one list, which is how the tests can compare the order of
        // different events.
        events.Loaded = [this] { seen.emplace_back("loaded"); };
        events.Opening = [this] { seen.emplace_back("opening"); };
        events.Started = [this] { seen.emplace_back("started"); };
        events.Rewarded = [this] { seen.emplace_back("rewarded"); };
        events.Closed = [this] { seen.emplace_back("closed"); };
    }

    TestSupport::TemporaryFolder content{"resources"};
    Engine::Resources resources{content.Path()};
    Engine::ComponentRegistry registry;
    Engine::World world{resources, registry, 5};
    // Asking for the service here, after world is built, means that it exists before the first
    // frame of each test.
    Services::HouseAds& ads = world.Service<Services::HouseAds>();
    Endings endings;
    std::vector<std::string> seen;
};

TEST_F(HouseAdsTest, APlacementAskedForBeforeItIsReadyFailsAtOnceAndShowsNothing) {
    std::vector<ShowResult> results;
    EXPECT_FALSE(ads.IsReady(VideoAds::RewardedPlacement));
    // No frame runs before the next check, so the callback has to be called inside Show itself.
    ads.Show(VideoAds::RewardedPlacement,
             [&results](ShowResult result) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(endings.heard.empty()) << "a video that never played did not end";
}

TEST_F(HouseAdsTest, AVideoWatchedToItsEndIsFinishedAndTheNextIsReadyAMomentLater) {
    // Placements load by themselves: no Load call is made here, unlike for the ads with a unit
    // name further down. 66 frames are enough for the simulated loading.
    Seconds(1.1f);
    ASSERT_TRUE(ads.IsReady("video"));
    std::vector<ShowResult> results;
    ads.Show("video", [&results](ShowResult result) { results.push_back(result); });
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(OverlayText("Countdown"), "5");
    EXPECT_EQ(OverlayText("Label"), "video");
    EXPECT_FALSE(ads.IsReady("video")) << "one at a time";
    Seconds(2.5f);
    // About 2.5 of the 5 seconds are left and the text reads 3, so a second that has begun is not
    // yet counted off.
    EXPECT_EQ(OverlayText("Countdown"), "3");
    EXPECT_TRUE(results.empty());
    // Brings the playing time to 2.5 + 2.6 = 5.1 seconds, just past the end.
    Seconds(2.6f);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(endings.heard, std::vector<std::string>{"video/2"});
    // The result is reported first; the overlay only has to be gone after one more frame.
    world.Frame();
    EXPECT_EQ(Overlay(), nullptr) << "the overlay went";
    EXPECT_TRUE(ads.IsReady("video")) << "loaded again while it played";
}

TEST_F(HouseAdsTest, AVideoClosedEarlyIsSkipped) {
    Seconds(1.1f);
    std::vector<ShowResult> results;
    ads.Show(VideoAds::RewardedPlacement,
             [&results](ShowResult result) { results.push_back(result); });
    Seconds(4.0f);
    ClickClose();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_EQ(endings.heard, std::vector<std::string>{"rewardedVideo/1"});
    // Takes the time to 4 + 2 = 6 seconds, past the point where the video would have ended by
    // itself, to show that a closed one does not report a second result.
    Seconds(2.0f);
    EXPECT_EQ(results.size(), 1u) << "ended once";
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(HouseAdsTest, TheRewardedVideoLoadsAfterAMomentAndPaysOnlyWhenWatchedToTheEnd) {
    Ads::IRewardedVideoAd& video = ads.RewardedVideo();
    Record(video.Events);
    // Show without a loaded ad does nothing and raises no event either: the list checked below
    // begins with "loaded".
    video.Show();
    EXPECT_EQ(Overlay(), nullptr) << "nothing loaded yet";
    video.Load("unit-rewarded");
    EXPECT_FALSE(video.IsLoaded());
    Seconds(1.1f);
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    EXPECT_FALSE(video.IsLoaded()) << "used";
    EXPECT_EQ(OverlayText("Label"), "unit-rewarded");
    Seconds(5.1f);
    // The reward comes before the closing, so a handler of Closed can already know whether it was
    // earned.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    // The ending is announced under the placement's name, not under the unit name given to Load.
    EXPECT_EQ(endings.heard, std::vector<std::string>{"rewardedVideo/2"});

    // The same ad object is loaded a second time, as one load is good for one showing. The list is
    // emptied so that it holds this round only.
    seen.clear();
    video.Load("unit-rewarded");
    Seconds(1.1f);
    video.Show();
    Seconds(1.0f);
    ClickClose();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "opening", "started", "closed"}))
        << "closed early: no reward";
}

TEST_F(HouseAdsTest, AnInterstitialShowsOnlyWhenLoadedAndClosesByItsButtonOrItsTime) {
    std::unique_ptr<Ads::IInterstitialAd> interstitial = ads.CreateInterstitial("unit-inter");
    Record(interstitial->Events);
    interstitial->Show();
    EXPECT_EQ(Overlay(), nullptr);
    interstitial->Load();
    Seconds(1.1f);
    ASSERT_TRUE(interstitial->IsLoaded());
    interstitial->Show();
    ASSERT_NE(Overlay(), nullptr);
    ClickClose();
    // Record listens for all five events, so the list also proves that an interstitial raises
    // neither "started" nor "rewarded".
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_TRUE(endings.heard.empty()) << "an interstitial pays no one";
    EXPECT_FALSE(interstitial->IsLoaded());

    interstitial->Load();
    Seconds(1.1f);
    interstitial->Show();
    // An interstitial closes by itself within 3.1 seconds, sooner than the 5 seconds of a video.
    Seconds(3.1f);
    EXPECT_EQ(seen.back(), "closed");
    world.Frame();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(HouseAdsTest, TheOverlayStaysOverASceneChange) {
    Seconds(1.1f);
    ads.Show("video", {});
    world.LoadScene("Elsewhere");
    world.Frame();
    EXPECT_NE(Overlay(), nullptr);
}

TEST_F(HouseAdsTest, AnInterstitialDestroyedWhileLoadingHearsNothing) {
    std::unique_ptr<Ads::IInterstitialAd> interstitial = ads.CreateInterstitial("unit-inter");
    Record(interstitial->Events);
    interstitial->Load();
    // Destroyed with its load still under way. The 66 frames that follow cover the moment when
    // "loaded" would have come, so the pending load has to end with the ad.
    interstitial.reset();
    Seconds(1.1f);
    EXPECT_TRUE(seen.empty());
}

TEST_F(HouseAdsTest, TheBannerIsAStripShownAndHiddenOnRequest) {
    std::unique_ptr<Ads::IBannerAd> banner = ads.CreateBanner("unit-banner");
    banner->Load();
    EXPECT_FALSE(banner->IsShown());
    // No frame has run since Load, so the banner must appear without the wait that the other ads
    // need.
    banner->Show();
    EXPECT_TRUE(banner->IsShown());
    const Engine::GameObject* strip = world.Find("HouseBanner(Clone)");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->FindChild("Label")->GetComponent<Engine::Text>()->GetText(), "unit-banner");
    banner->Hide();
    EXPECT_FALSE(banner->IsShown());
}

TEST_F(HouseAdsTest, WithoutItsTemplateAVideoFailsInsteadOfPlayingUnseen) {
    Services::HouseAdSettings settings;
    settings.videoTemplate = "Ads/Missing";
    ads.Configure(settings);
    // A placement that is not ready answers Failed as well, so the loading time has to pass first
    // to leave the template as the cause.
    Seconds(1.1f);
    std::vector<ShowResult> results;
    ads.Show("video", [&results](ShowResult result) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}

}  // namespace
