#pragma once
// The advertising of the whole run: prepares a hidden bottom banner, keeps one interstitial and
// one rewarded video loaded ahead, and decides what a watched rewarded video pays by the reason
// stored before it started (the engine preference "R"): "DFC" the market's free coins, "DC" the
// doubled coins of the level results, "C" the amount stored under "coin". While it runs it is
// the program's rewarded videos and interstitials, which the dialogs and the level selection
// ask for. Failed loads are asked for again at once, without end.
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/settings.h"
#include "platform/services/ad_library.h"
#include "platform/services/video_ads.h"
#include "velmora/scene_objects/singleton.h"

class ADManager final : public Velmora::SceneObjects::SingletonPersistant<ADManager>,
                        public VideoAds::IRewardedVideoAds,
                        public VideoAds::IInterstitialAds {
public:
    static constexpr std::string_view TypeNameFull = "ADManager";
    static constexpr std::string_view RewardKey = "R";
    static constexpr std::string_view CoinKey = "coin";
    static constexpr std::string_view FreeCoinsReason = "DFC";
    static constexpr std::string_view DoubleCoinsReason = "DC";
    static constexpr std::string_view CoinsReason = "C";
    // What TestADS uses instead of the configured identifiers.
    static constexpr std::string_view TestBannerID = "house-test-banner";
    static constexpr std::string_view TestInterstitialID = "house-test-interstitial";
    static constexpr std::string_view TestRewardedVideoID = "house-test-rewarded";

    // Settings: the video-ad service's game identifier and the ad units of the running platform.
    std::string VideoAdsGameId = "tangram-desktop";
    std::string bannerID = "tangram-desktop-banner";
    std::string interstitialID = "tangram-desktop-interstitial";
    std::string rewardedVideoID = "tangram-desktop-rewarded";
    bool TestADS = false;

    static void DeclareSettings(Engine::Settings<ADManager>& s) {
        s.Field("VideoAdsGameId", &ADManager::VideoAdsGameId)
            .Field("bannerID", &ADManager::bannerID)
            .Field("interstitialID", &ADManager::interstitialID)
            .Field("rewardedVideoID", &ADManager::rewardedVideoID)
            .Field("TestADS", &ADManager::TestADS);
    }

    void ShowBanner() const;
    void HideBanner() const;
    void RequestInterstitial();
    // Shows the interstitial when it is loaded; in every case asks for a new one.
    void ShowInterstitial() override;
    void RequestRewardBasedVideo();
    // Stores coin under "coin" and shows the rewarded video when one is loaded; in every case
    // asks for the next one.
    void RewardedVideo(int coin);
    // Stores the reason under "R", then RewardedVideo(coins).
    void RequestRewardedVideo(std::string_view rewardReason, int coins) override;
    // The reward of a watched video, by the latest "R".
    void RouteReward();

    [[nodiscard]] bool BannerShown() const { return banner_ && banner_->IsShown(); }

    void GameSetup() override;
    void GameDestroy() override;

protected:
    void Start() override;

private:
    [[nodiscard]] Ads::IAdLibrary* Library() const;
    void PayCoins() const;

    std::unique_ptr<Ads::IBannerAd> banner_;
    std::unique_ptr<Ads::IInterstitialAd> interstitial_;
    Ads::IRewardedVideoAd* rewardBasedVideo_ = nullptr;
};
