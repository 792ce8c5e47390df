/*
 * Passes a button press or a win screen's appearance to the ad manager; without one, nothing
 * happens.
 */
#include "shell/advertising/advertising_buttons.h"

#include "shell/advertising/ad_manager.h"

void OnButtonClickWatchAdvertForCoins::OnClick() {
    if (ADManager* ads = ADManager::Instance())
        ads->RequestRewardedVideo(ADManager::CoinsReason, Coins);
}

void Win::OnEnable() {
    if (ADManager* ads = ADManager::Instance()) ads->ShowInterstitial();
}
