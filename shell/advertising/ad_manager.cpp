/*
 * Runs the adverts in two halves: asking for a video and paying for it. A request writes the
 * reason and the amount into the engine preferences, shows a loaded video and asks for the next;
 * when the library later reports the reward, RouteReward reads the reason back and hands over to
 * the market, the level results or PayCoins. GameSetup registers the object with the program
 * services and Start creates the adverts, so before Start, or in a program without an ad library,
 * the advert pointers are null and showing does nothing. The load and reward handlers hold the
 * manager through a Ref and check it before use.
 */
#include "shell/advertising/ad_manager.h"

#include "platform/engine/engine_preferences.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "progression/market/market_controller.h"
#include "progression/results/level_completed.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::Localisation::LocaliseText;

void LogEvent(std::string_view event) {
    Engine::Log().info("{} event received", event);
}

}  // namespace

// Both services point at this object from here on, so GameDestroy has to take the registrations
// back.
void ADManager::GameSetup() {
    SingletonPersistant::GameSetup();
    auto& services = GetWorld().Service<ProgramServices>();
    services.UseRewardedVideoAds(this);
    services.UseInterstitialAds(this);
}

void ADManager::GameDestroy() {
    auto& services = GetWorld().Service<ProgramServices>();
    // Only its own registration is withdrawn; if another object has taken the place since, that
    // one stays registered.
    if (services.RewardedVideoAds() == this) services.UseRewardedVideoAds(nullptr);
    if (services.InterstitialAds() == this) services.UseInterstitialAds(nullptr);
    // The rewarded video belongs to the library and is held by a plain pointer, so its handlers
    // are emptied before the pointer is dropped.
    if (rewardBasedVideo_ != nullptr) rewardBasedVideo_->Events = {};
    rewardBasedVideo_ = nullptr;
    SingletonPersistant::GameDestroy();
}

Ads::IAdLibrary* ADManager::Library() const {
    return GetWorld().Service<ProgramServices>().AdLibrary();
}

void ADManager::Start() {
    // A duplicate that is not the singleton's instance stops here; otherwise it would create a
    // second banner and replace the handlers on the library's one rewarded video.
    if (!IsInstance()) return;
    Ads::IAdLibrary* library = Library();
    if (library == nullptr) {
        Engine::Log().info("ADManager: the program has no advertising");
        return;
    }
    library->InitialiseVideoAds(VideoAdsGameId, false);
    // The test identifiers overwrite the settings themselves, so this must come before the first
    // advert is created: the banner and both requests read these fields.
    if (TestADS) {
        bannerID = TestBannerID;
        interstitialID = TestInterstitialID;
        rewardedVideoID = TestRewardedVideoID;
    }
    banner_ = library->CreateBanner(bannerID);
    banner_->Load();
    // Loaded and then hidden, the banner is ready for ShowBanner without appearing at start.
    banner_->Hide();
    RequestInterstitial();
    rewardBasedVideo_ = &library->RewardedVideo();
    Ads::AdEvents& events = rewardBasedVideo_->Events;
    events.Loaded = [] { LogEvent("HandleRewardBasedVideoLoaded"); };
    events.FailedToLoad = [self = Engine::Ref<ADManager>(this)](const std::string& message) {
        Engine::Log().info("HandleRewardBasedVideoFailedToLoad event received: {}", message);
        if (self) self->RequestRewardBasedVideo();
    };
    events.Opening = [] { LogEvent("HandleRewardBasedVideoOpened"); };
    events.Started = [] { LogEvent("HandleRewardBasedVideoStarted"); };
    events.Closed = [] { LogEvent("HandleRewardBasedVideoClosed"); };
    events.LeftApplication = [] { LogEvent("HandleRewardBasedVideoLeftApplication"); };
    events.Rewarded = [self = Engine::Ref<ADManager>(this)] {
        LogEvent("HandleRewardBasedVideoRewarded");
        if (self) self->RouteReward();
    };
    // The first load is requested only after the handlers are set, so that its failure can trigger
    // the next attempt.
    RequestRewardBasedVideo();
}

void ADManager::ShowBanner() const {
    if (banner_) banner_->Show();
}

void ADManager::HideBanner() const {
    if (banner_) banner_->Hide();
}

void ADManager::RequestInterstitial() {
    Ads::IAdLibrary* library = Library();
    if (library == nullptr) return;
    // An interstitial object serves one request: each request creates a new one, and the
    // assignment destroys the one before.
    interstitial_ = library->CreateInterstitial(interstitialID);
    Ads::AdEvents& events = interstitial_->Events;
    events.Loaded = [] { LogEvent("HandleAdLoaded"); };
    events.FailedToLoad = [self = Engine::Ref<ADManager>(this)](const std::string& message) {
        Engine::Log().info("HandleAdFailedToLoad event received: {}", message);
        if (self) self->RequestInterstitial();
    };
    events.Opening = [] { LogEvent("HandleAdOpened"); };
    events.Closed = [] { LogEvent("HandleAdClosed"); };
    events.LeftApplication = [] { LogEvent("HandleAdLeftApplication"); };
    interstitial_->Load();
}

void ADManager::ShowInterstitial() {
    if (interstitial_ && interstitial_->IsLoaded()) interstitial_->Show();
    RequestInterstitial();
}

void ADManager::RequestRewardBasedVideo() {
    if (rewardBasedVideo_ != nullptr) rewardBasedVideo_->Load(rewardedVideoID);
}

// The amount is stored before the video is shown because the reward arrives later through the
// Rewarded handler, which carries no amount. It is stored even when no video is loaded.
void ADManager::RewardedVideo(int coin) {
    if (Engine::EnginePreferences* prefs =
            GetWorld().Service<ProgramServices>().EnginePreferences())
        prefs->SetInt(CoinKey, coin);
    if (rewardBasedVideo_ != nullptr && rewardBasedVideo_->IsLoaded()) rewardBasedVideo_->Show();
    RequestRewardBasedVideo();
}

void ADManager::RequestRewardedVideo(std::string_view rewardReason, int coins) {
    if (Engine::EnginePreferences* prefs =
            GetWorld().Service<ProgramServices>().EnginePreferences())
        prefs->SetString(RewardKey, rewardReason);
    // RequestRewardedVideo("C", 50) leaves "R" = "C" and "coin" = 50; after the video RouteReward
    // finds "C" and PayCoins reads the 50.
    RewardedVideo(coins);
}

void ADManager::RouteReward() {
    const Engine::EnginePreferences* prefs =
        GetWorld().Service<ProgramServices>().EnginePreferences();
    // Without engine preferences the reason is empty, which matches no branch, so nothing is paid.
    const std::string reason = prefs != nullptr ? prefs->GetString(RewardKey) : std::string();
    if (reason == FreeCoinsReason) {
        // The free coins are paid even if the market has gone in the meantime; the doubled coins
        // below need the results still present, as nothing else here can pay them.
        if (MarketController* market = MarketController::Instance())
            market->CompleteReward();
        else
            MarketController::PayFreeCoins();
    } else if (reason == DoubleCoinsReason) {
        if (LevelCompleted* results = LevelCompleted::Instance()) results->CompleteReward();
    } else if (reason == CoinsReason) {
        PayCoins();
    }
}

void ADManager::PayCoins() const {
    const int coins = GetWorld().Service<ProgramServices>().EngineInt(CoinKey);
    const GameManager* game = GameManager::Instance();
    auto* player = game != nullptr ? game->Player() : nullptr;
    // Without a game or a player it ends before anything is paid or announced.
    if (player == nullptr) return;
    player->AddCoins(coins);
    // The new balance goes into the player's preferences before Save, and the message comes last,
    // so a missing dialog manager costs only the message.
    player->UpdatePlayerPrefs();
    Velmora::Preferences::PreferencesFactory::Save();
    using Velmora::UI::Dialogs::Components::DialogManager;
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show("GeneralMessageOkButton",
                      {.TitleKey = "Advertising.CoinsTitle",
                       .Text = LocaliseText::FormatValues(
                           "Advertising.Promo.WatchForCoins.Finished", coins)});
}
