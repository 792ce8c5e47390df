/*
 * Keeps a single pointer to the advertising: a later registration replaces the earlier one.
 */
#include "velmora/ui/dialogs/rewarded_video_ads.h"

namespace Velmora::UI::Dialogs {

namespace {
// Whoever registers must detach before the object is destroyed.
IRewardedVideoAds* registered = nullptr;
}  // namespace

void SetRewardedVideoAds(IRewardedVideoAds* ads) {
    registered = ads;
}

IRewardedVideoAds* RewardedVideoAds() {
    return registered;
}

}  // namespace Velmora::UI::Dialogs
