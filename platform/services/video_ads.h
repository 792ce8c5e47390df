#pragma once
// What the game needs of the video advertising: whether a video is ready, playing one with its
// outcome, asking for a rewarded video that pays for a reward reason, and hearing about every
// video that ends. The advertising installs its implementation in ProgramServices and reports
// each ending through its VideoEndings; while none is installed no video is ready, none plays
// and nothing is ever paid.
#include <functional>
#include <string_view>
#include <vector>

namespace VideoAds {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

inline constexpr std::string_view RewardedPlacement = "rewardedVideo";

class IVideoAdService {
public:
    virtual ~IVideoAdService() = default;

    [[nodiscard]] virtual bool IsReady(std::string_view placement) const = 0;
    // done runs once, when the video ends or could not play.
    virtual void Show(std::string_view placement, std::function<void(ShowResult)> done) = 0;

protected:
    IVideoAdService() = default;
    IVideoAdService(const IVideoAdService&) = default;
    IVideoAdService& operator=(const IVideoAdService&) = default;
};

// What the dialogs ask of the advertising.
class IRewardedVideoAds {
public:
    virtual ~IRewardedVideoAds() = default;

    // Stores the reward reason (the engine preference "R") and shows a rewarded video when one
    // is loaded; coins is the amount a "C" reward pays.
    virtual void RequestRewardedVideo(std::string_view rewardReason, int coins) = 0;

protected:
    IRewardedVideoAds() = default;
    IRewardedVideoAds(const IRewardedVideoAds&) = default;
    IRewardedVideoAds& operator=(const IRewardedVideoAds&) = default;
};

// What the level selection asks of the advertising: an interstitial between screens, shown
// when one is loaded.
class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;

    virtual void ShowInterstitial() = 0;

protected:
    IInterstitialAds() = default;
    IInterstitialAds(const IInterstitialAds&) = default;
    IInterstitialAds& operator=(const IInterstitialAds&) = default;
};

class IVideoAdListener {
public:
    virtual ~IVideoAdListener() = default;

    virtual void OnVideoEnded(std::string_view placement, ShowResult result) = 0;

protected:
    IVideoAdListener() = default;
    IVideoAdListener(const IVideoAdListener&) = default;
    IVideoAdListener& operator=(const IVideoAdListener&) = default;
};

// Who hears that a video ended. A listener must remove itself before it goes.
class VideoEndings {
public:
    void Add(IVideoAdListener& listener);
    void Remove(const IVideoAdListener& listener);
    // Each listener present when it comes to its turn hears it once.
    void Notify(std::string_view placement, ShowResult result);

private:
    std::vector<IVideoAdListener*> listeners_;
};

}  // namespace VideoAds
