#pragma once
// The one way the game reaches the program's services: every component pulls them from its
// world (world.Service<ProgramServices>()) when it needs them. The program installs its own once,
// before the first scene loads; a test installs fakes the same way. Until something is
// installed the desktop's serve: the device's clock, a scheduler that keeps what would be
// pending, a crash reporter that writes to the log, no video advertising (no video is ready,
// none plays, nothing is paid), no network (nothing offers what only a network can deliver),
// analytics that report nothing, no way to end the program, to open a web address or to use the
// clipboard, no engine preferences (their values read as 0), and no backend (the game plays
// offline). Nothing installed is owned: each must outlive the world; none gives the desktop one
// back.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend_client.h"
#include "platform/engine/engine_preferences.h"
#include "platform/engine/world.h"
#include "platform/services/ad_library.h"
#include "platform/services/analytics.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/crash_reporter.h"
#include "platform/services/notification_scheduler.h"
#include "platform/services/video_ads.h"
#include "platform/services/web_requests.h"

class ProgramServices final : public Engine::WorldService {
public:
    explicit ProgramServices(Engine::World& /*world*/) {}

    [[nodiscard]] const Services::CorrectedClock& Clock() const { return *clock_; }
    void UseClock(const Services::CorrectedClock* clock) {
        clock_ = clock != nullptr ? clock : &deviceClock_;
    }

    [[nodiscard]] Services::NotificationScheduler& Notifications() const { return *notifications_; }
    void UseNotifications(Services::NotificationScheduler* scheduler) {
        notifications_ = scheduler != nullptr ? scheduler : &desktopNotifications_;
    }

    [[nodiscard]] Services::CrashReporter& CrashReporter() const { return *crashReporter_; }
    void UseCrashReporter(Services::CrashReporter* reporter) {
        crashReporter_ = reporter != nullptr ? reporter : &desktopCrashReporter_;
    }

    [[nodiscard]] Services::Analytics& Analytics() const { return *analytics_; }
    void UseAnalytics(Services::Analytics* analytics) {
        analytics_ = analytics != nullptr ? analytics : &noAnalytics_;
    }

    // Asks the program to end (the engine has no way to end itself); false when the program
    // gave no way.
    bool RequestQuit() const {
        if (!quit_) return false;
        quit_();
        return true;
    }
    void UseQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    // Opens a web address in the device's browser; false when the program gave no way.
    bool OpenUrl(std::string_view url) const {
        if (!openUrl_) return false;
        openUrl_(url);
        return true;
    }
    void UseOpenUrl(std::function<void(std::string_view url)> open) { openUrl_ = std::move(open); }

    // Puts text on the desktop's clipboard; false when the program gave no clipboard.
    bool SetClipboardText(std::string_view text) const {
        if (!setClipboard_) return false;
        setClipboard_(text);
        return true;
    }
    void UseClipboard(std::function<void(std::string_view text)> set) {
        setClipboard_ = std::move(set);
    }

    // None while no advertising is installed.
    [[nodiscard]] VideoAds::IVideoAdService* VideoAdService() const { return videoAds_; }
    void UseVideoAdService(VideoAds::IVideoAdService* ads) { videoAds_ = ads; }
    [[nodiscard]] VideoAds::IRewardedVideoAds* RewardedVideoAds() const { return rewardedVideos_; }
    void UseRewardedVideoAds(VideoAds::IRewardedVideoAds* ads) { rewardedVideos_ = ads; }
    [[nodiscard]] VideoAds::VideoEndings& VideoEndings() { return videoEndings_; }
    // The game's ad manager installs itself for these two while it runs.
    [[nodiscard]] VideoAds::IInterstitialAds* InterstitialAds() const { return interstitials_; }
    void UseInterstitialAds(VideoAds::IInterstitialAds* ads) { interstitials_ = ads; }
    // The banners, interstitials and rewarded videos by ad unit; none while no advertising is
    // installed.
    [[nodiscard]] Ads::IAdLibrary* AdLibrary() const { return adLibrary_; }
    void UseAdLibrary(Ads::IAdLibrary* library) { adLibrary_ = library; }

    // Whether the device can reach the network, as the installed probe finds; none installed
    // (an empty function) means no connection.
    [[nodiscard]] bool IsReachable() const { return reachability_ && reachability_(); }
    void UseReachability(std::function<bool()> probe) { reachability_ = std::move(probe); }

    [[nodiscard]] Engine::EnginePreferences* EnginePreferences() const {
        return enginePreferences_;
    }
    void UseEnginePreferences(Engine::EnginePreferences* preferences) {
        enginePreferences_ = preferences;
    }
    [[nodiscard]] int EngineInt(std::string_view key) const {
        return enginePreferences_ != nullptr ? enginePreferences_->GetInt(key, 0) : 0;
    }

    // The game's backend; none while the game plays offline.
    [[nodiscard]] Backend::Client* BackendClient() const { return backend_; }
    void UseBackendClient(Backend::Client* client) { backend_ = client; }

    // Plain web requests (the contact form, the update check); none while the game plays
    // offline.
    [[nodiscard]] Services::WebRequests* WebRequests() const { return webRequests_; }
    void UseWebRequests(Services::WebRequests* requests) { webRequests_ = requests; }
    // The installed version's number, which the update check compares; 0 while unknown.
    [[nodiscard]] int InstalledVersionCode() const { return installedVersionCode_; }
    void UseInstalledVersionCode(int code) { installedVersionCode_ = code; }
    // Scheme, host and port of the game's backend; empty while the game plays offline.
    [[nodiscard]] const std::string& BackendUrl() const { return backendUrl_; }
    void UseBackendUrl(std::string url) { backendUrl_ = std::move(url); }

private:
    Services::DeviceCorrectedClock deviceClock_;
    const Services::CorrectedClock* clock_ = &deviceClock_;
    Services::DesktopNotificationScheduler desktopNotifications_;
    Services::NotificationScheduler* notifications_ = &desktopNotifications_;
    Services::DesktopCrashReporter desktopCrashReporter_;
    Services::CrashReporter* crashReporter_ = &desktopCrashReporter_;
    Services::NoAnalytics noAnalytics_;
    Services::Analytics* analytics_ = &noAnalytics_;
    std::function<void()> quit_;
    std::function<void(std::string_view)> openUrl_;
    std::function<void(std::string_view)> setClipboard_;
    VideoAds::IVideoAdService* videoAds_ = nullptr;
    VideoAds::IRewardedVideoAds* rewardedVideos_ = nullptr;
    VideoAds::VideoEndings videoEndings_;
    VideoAds::IInterstitialAds* interstitials_ = nullptr;
    Ads::IAdLibrary* adLibrary_ = nullptr;
    std::function<bool()> reachability_;
    Engine::EnginePreferences* enginePreferences_ = nullptr;
    Backend::Client* backend_ = nullptr;
    Services::WebRequests* webRequests_ = nullptr;
    std::string backendUrl_;
    int installedVersionCode_ = 0;
};
