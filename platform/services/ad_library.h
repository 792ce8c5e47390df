#pragma once
// What the game needs of a mobile advertising library: a banner at the bottom of the screen, full-
// screen interstitials and one shared rewarded video, each by an ad unit identifier, with the
// library's events. "Rewarded" means the player watched enough to earn the reward. The events
// arrive on the main thread, from the frame loop.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Ads {

struct AdEvents {
    std::function<void()> Loaded;
    std::function<void(const std::string& message)> FailedToLoad;
    std::function<void()> Opening;
    // Rewarded videos only.
    std::function<void()> Started;
    std::function<void()> Rewarded;
    std::function<void()> Closed;
    std::function<void()> LeftApplication;
};

class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    [[nodiscard]] virtual bool IsShown() const = 0;

protected:
    IBannerAd() = default;
    IBannerAd(const IBannerAd&) = default;
    IBannerAd& operator=(const IBannerAd&) = default;
};

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual void Load() = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    // Shows nothing while it is not loaded.
    virtual void Show() = 0;

    AdEvents Events;

protected:
    IInterstitialAd() = default;
    IInterstitialAd(const IInterstitialAd&) = default;
    IInterstitialAd& operator=(const IInterstitialAd&) = default;
};

class IRewardedVideoAd {
public:
    virtual ~IRewardedVideoAd() = default;
    virtual void Load(std::string_view unitId) = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    // Shows nothing while none is loaded.
    virtual void Show() = 0;

    AdEvents Events;

protected:
    IRewardedVideoAd() = default;
    IRewardedVideoAd(const IRewardedVideoAd&) = default;
    IRewardedVideoAd& operator=(const IRewardedVideoAd&) = default;
};

class IAdLibrary {
public:
    virtual ~IAdLibrary() = default;

    // The video-ad service's start with the game's identifier.
    virtual void InitialiseVideoAds(std::string_view gameId, bool testMode) = 0;
    [[nodiscard]] virtual std::unique_ptr<IBannerAd> CreateBanner(std::string_view unitId) = 0;
    // Destroying it destroys the library's interstitial.
    [[nodiscard]] virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(
        std::string_view unitId) = 0;
    [[nodiscard]] virtual IRewardedVideoAd& RewardedVideo() = 0;

protected:
    IAdLibrary() = default;
    IAdLibrary(const IAdLibrary&) = default;
    IAdLibrary& operator=(const IAdLibrary&) = default;
};

}  // namespace Ads
