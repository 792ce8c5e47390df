#pragma once
// What the dialogs ask of the advertising: a rewarded video that pays for a reward reason.
// The advertising registers its implementation; while none is registered, confirming a dialog
// plays no video and stores no reason, so nothing is ever paid for a video that did not run.
#include <string_view>

namespace Velmora::UI::Dialogs {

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

// Not owned; none detaches.
void SetRewardedVideoAds(IRewardedVideoAds* ads);
[[nodiscard]] IRewardedVideoAds* RewardedVideoAds();

}  // namespace Velmora::UI::Dialogs
