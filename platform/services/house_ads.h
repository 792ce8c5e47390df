#pragma once
// The desktop's advertising: our own house ads in place of an ads library and a video-ad
// service. An interstitial or a video is a full-screen overlay of our own (the template
// "Ads/HouseVideo": a card that pulses for a few seconds, a countdown, a progress bar and a
// close button) over every scene; loading and readiness are simulated with a short delay; the
// banner is a strip at the bottom ("Ads/HouseBanner"). A video watched to its end is Finished
// (and a rewarded video pays first), one closed early Skipped, one asked for before it is ready
// Failed. Every video that ends is told to the program's video endings. Times are real seconds,
// so that a paused game still shows its advert.
//
// Parts of the overlay it looks up (all optional but "Close"): "Card", "Countdown", "Progress"
// (an image whose fill grows), "Label" (what is shown: the placement or the ad unit).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/services/ad_library.h"
#include "platform/services/video_ads.h"

namespace Services {

struct HouseAdSettings {
    float loadSeconds = 1.0f;
    float interstitialSeconds = 3.0f;
    float videoSeconds = 5.0f;
    std::string videoTemplate = "Ads/HouseVideo";
    std::string bannerTemplate = "Ads/HouseBanner";
};

class HouseAds final : public Engine::WorldService,
                       public Ads::IAdLibrary,
                       public VideoAds::IVideoAdService {
public:
    explicit HouseAds(Engine::World& world);
    ~HouseAds() override;
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    // Takes effect for the loads and shows that follow.
    void Configure(HouseAdSettings settings) { settings_ = std::move(settings); }
    [[nodiscard]] const HouseAdSettings& Settings() const { return settings_; }

    // The ads library.
    void InitialiseVideoAds(std::string_view gameId, bool testMode) override;
    [[nodiscard]] std::unique_ptr<Ads::IBannerAd> CreateBanner(std::string_view unitId) override;
    [[nodiscard]] std::unique_ptr<Ads::IInterstitialAd> CreateInterstitial(
        std::string_view unitId) override;
    [[nodiscard]] Ads::IRewardedVideoAd& RewardedVideo() override;

    // The video-ad service: placements are ready a moment after the start and after each show.
    [[nodiscard]] bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, std::function<void(VideoAds::ShowResult)> done) override;

    // An overlay is on the screen.
    [[nodiscard]] bool IsShowing() const { return showing_ != nullptr; }
    [[nodiscard]] const std::string& GameId() const { return gameId_; }
    // The overlay's close button, as a click on it.
    void CloseShowing();

private:
    class AdLoad;
    class Banner;
    class Interstitial;
    class Rewarded;
    struct Showing;
    struct Load {
        float remaining;
        std::function<void()> done;
        // Its ad; a load whose ad is gone is dropped.
        std::weak_ptr<bool> alive;
    };

    void Step();
    // The overlay shows how far the advert is.
    void Refresh() const;
    void StartLoad(std::function<void()> done, std::weak_ptr<bool> alive);
    // False (nothing shown) when the overlay cannot be built or another is on the screen.
    bool Open(std::unique_ptr<Showing> showing);
    void End(bool watched);
    [[nodiscard]] Engine::GameObject* BuildOverlay(std::string_view label);

    Engine::World& world_;
    HouseAdSettings settings_;
    std::string gameId_;
    std::vector<Load> loads_;
    std::unique_ptr<Showing> showing_;
    std::unique_ptr<Rewarded> rewarded_;
    // Per placement: when it is ready again (real seconds from the start).
    std::vector<std::pair<std::string, double>> placementsReadyAt_;
    double now_ = 0.0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Services
