/*
 * Plays pretend adverts from one frame step: Step adds up unscaled time, finishes simulated loads
 * and moves the advert on the screen along. Interstitials, the rewarded video and the video
 * placements each fill in a Showing and hand it to Open, which takes one at a time; End later
 * clears it and calls its ended function, which tells the advert's own listeners. Ads created here
 * keep a reference to the HouseAds, so they must be destroyed before it. A load holds a weak
 * pointer to its ad and is dropped once the ad is gone.
 */
#include "platform/services/house_ads.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/services/program_services.h"

namespace Services {

namespace {

constexpr float kPulsesPerSecond = 1.5f;
// The card's scale swings by this much either way, between 0.96 and 1.04.
constexpr float kPulse = 0.04f;

// A part or Text component that the template lacks is skipped without a word.
void SetText(Engine::GameObject& overlay, std::string_view part, std::string text) {
    if (Engine::GameObject* object = overlay.FindInChildren(part))
        if (auto* shown = object->GetComponent<Engine::Text>()) shown->SetText(std::move(text));
}

}  // namespace

// What is on the screen and whom its end concerns.
struct HouseAds::Showing {
    std::string label;
    // Copied from the settings when the advert is made, so a later Configure leaves the running
    // one as it is.
    float seconds = 0.0f;
    float elapsed = 0.0f;
    // Watched to the end, or closed early.
    std::function<void(bool watched)> ended;
    Engine::Ref<Engine::GameObject> overlay;
    Engine::ListenerToken closeToken = Engine::ListenerToken::None;
};

// The strip is built by the first Show and kept by Hide, which only deactivates it. After a failed
// build the next Show tries again.
class HouseAds::Banner final : public Ads::IBannerAd {
public:
    Banner(HouseAds& ads, std::string unitId) : ads_(ads), unitId_(std::move(unitId)) {}
    ~Banner() override {
        if (strip_) ads_.world_.Destroy(*strip_);
    }
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;

    void Load() override {}
    void Show() override {
        if (!strip_) {
            strip_ = ads_.world_.Instantiate(ads_.settings_.bannerTemplate);
            if (!strip_) {
                Engine::Log().warn("house ads: no banner template {}",
                                   ads_.settings_.bannerTemplate);
                return;
            }
            // Keeps the strip through scene changes; the banner's destructor destroys it.
            ads_.world_.DontDestroyOnLoad(*strip_);
            SetText(*strip_, "Label", unitId_);
        }
        strip_->SetActive(true);
    }
    void Hide() override {
        if (strip_) strip_->SetActive(false);
    }
    [[nodiscard]] bool IsShown() const override { return strip_ && strip_->ActiveSelf(); }

private:
    HouseAds& ads_;
    std::string unitId_;
    Engine::Ref<Engine::GameObject> strip_;
};

// The pretend download of a full-screen ad: loaded a moment after it is asked for, never twice
// at once, and its answer dropped when the ad is gone by then.
class HouseAds::AdLoad {
public:
    template <class Events>
    void Start(HouseAds& ads, Events& events) {
        // A second Load while one is pending or done adds nothing to the queue and brings no
        // second Loaded event.
        if (loading_ || loaded_) return;
        loading_ = true;
        ads.StartLoad(
            [this, &events] {
                // Both flags are set before the event, so a handler may show the ad straight away.
                loading_ = false;
                loaded_ = true;
                if (events.Loaded) events.Loaded();
            },
            alive_);
    }
    [[nodiscard]] bool Loaded() const { return loaded_; }
    // The ad went on the screen; the next show needs a new load.
    void Used() { loaded_ = false; }
    // Expires with the ad.
    [[nodiscard]] std::weak_ptr<bool> Alive() const { return alive_; }

private:
    bool loading_ = false;
    bool loaded_ = false;
    // Owned here alone; others take weak pointers, so its expiry tells that the ad, and with it
    // the captured this and events, is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class HouseAds::Interstitial final : public Ads::IInterstitialAd {
public:
    Interstitial(HouseAds& ads, std::string unitId) : ads_(ads), unitId_(std::move(unitId)) {}

    void Load() override { load_.Start(ads_, Events); }
    [[nodiscard]] bool IsLoaded() const override { return load_.Loaded(); }
    void Show() override {
        if (!load_.Loaded()) return;
        auto showing = std::make_unique<Showing>();
        showing->label = unitId_;
        showing->seconds = ads_.settings_.interstitialSeconds;
        // The ad may be destroyed while its overlay is still up; the end then calls nobody.
        showing->ended = [this, alive = load_.Alive()](bool /*watched*/) {
            if (alive.expired()) return;
            if (Events.Closed) Events.Closed();
        };
        // When Open refuses, the load is kept, so a later Show can still use it.
        if (!ads_.Open(std::move(showing))) return;
        load_.Used();
        if (Events.Opening) Events.Opening();
    }

private:
    HouseAds& ads_;
    std::string unitId_;
    AdLoad load_;
};

class HouseAds::Rewarded final : public Ads::IRewardedVideoAd {
public:
    explicit Rewarded(HouseAds& ads) : ads_(ads) {}

    void Load(std::string_view unitId) override {
        unitId_ = std::string(unitId);
        load_.Start(ads_, Events);
    }
    [[nodiscard]] bool IsLoaded() const override { return load_.Loaded(); }
    void Show() override {
        if (!load_.Loaded()) return;
        auto showing = std::make_unique<Showing>();
        showing->label = unitId_;
        showing->seconds = ads_.settings_.videoSeconds;
        // Captures this without a weak pointer, as the rewarded ad and the showing both belong to
        // the HouseAds. The reward comes before Closed, and the video endings are told last.
        showing->ended = [this](bool watched) {
            if (watched && Events.Rewarded) Events.Rewarded();
            if (Events.Closed) Events.Closed();
            ads_.world_.Service<ProgramServices>().VideoEndings().Notify(
                VideoAds::RewardedPlacement,
                watched ? VideoAds::ShowResult::Finished : VideoAds::ShowResult::Skipped);
        };
        if (!ads_.Open(std::move(showing))) return;
        load_.Used();
        if (Events.Opening) Events.Opening();
        if (Events.Started) Events.Started();
    }

private:
    HouseAds& ads_;
    std::string unitId_;
    AdLoad load_;
};

HouseAds::HouseAds(Engine::World& world) : world_(world) {
    // The weak pointer turns the step into a no-op once the service is destroyed, should the world
    // still call it.
    world_.AddFrameStep(Engine::FramePhase::BeforeUpdate,
                        [this, alive = std::weak_ptr<bool>(alive_)] {
                            if (!alive.expired()) Step();
                        });
}

HouseAds::~HouseAds() {
    *alive_ = false;
}

void HouseAds::InitialiseVideoAds(std::string_view gameId, bool /*testMode*/) {
    gameId_ = std::string(gameId);
}

std::unique_ptr<Ads::IBannerAd> HouseAds::CreateBanner(std::string_view unitId) {
    return std::make_unique<Banner>(*this, std::string(unitId));
}

std::unique_ptr<Ads::IInterstitialAd> HouseAds::CreateInterstitial(std::string_view unitId) {
    return std::make_unique<Interstitial>(*this, std::string(unitId));
}

Ads::IRewardedVideoAd& HouseAds::RewardedVideo() {
    // Made at the first request and kept, so the reference handed out holds as long as the
    // service.
    if (!rewarded_) rewarded_ = std::make_unique<Rewarded>(*this);
    return *rewarded_;
}

bool HouseAds::IsReady(std::string_view placement) const {
    const auto found =
        std::ranges::find(placementsReadyAt_, placement, &std::pair<std::string, double>::first);
    // A placement not shown yet counts from the start: with 1 second of loading it is ready once
    // now_ reaches 1.
    const double readyAt =
        found != placementsReadyAt_.end() ? found->second : settings_.loadSeconds;
    return !IsShowing() && now_ >= readyAt;
}

void HouseAds::Show(std::string_view placement, std::function<void(VideoAds::ShowResult)> done) {
    if (!IsReady(placement)) {
        if (done) done(VideoAds::ShowResult::Failed);
        return;
    }
    auto showing = std::make_unique<Showing>();
    showing->label = std::string(placement);
    showing->seconds = settings_.videoSeconds;
    // Shared because done is needed in two places: by the ended function, and by the failure
    // branch below, after Open has taken the showing and that function with it.
    auto told = std::make_shared<std::function<void(VideoAds::ShowResult)>>(std::move(done));
    showing->ended = [this, name = std::string(placement), told](bool watched) {
        const auto result =
            watched ? VideoAds::ShowResult::Finished : VideoAds::ShowResult::Skipped;
        if (*told) (*told)(result);
        world_.Service<ProgramServices>().VideoEndings().Notify(name, result);
    };
    if (!Open(std::move(showing))) {
        if (*told) (*told)(VideoAds::ShowResult::Failed);
        return;
    }
    // Counted from the opening: with the default settings a video opened at 10 s has its placement
    // due at 11, and until the overlay ends at 15 IsShowing holds IsReady back.
    const double readyAt = now_ + static_cast<double>(settings_.loadSeconds);
    const auto found =
        std::ranges::find(placementsReadyAt_, placement, &std::pair<std::string, double>::first);
    if (found != placementsReadyAt_.end())
        found->second = readyAt;
    else
        placementsReadyAt_.emplace_back(std::string(placement), readyAt);
}

void HouseAds::StartLoad(std::function<void()> done, std::weak_ptr<bool> alive) {
    loads_.push_back({settings_.loadSeconds, std::move(done), std::move(alive)});
}

Engine::GameObject* HouseAds::BuildOverlay(std::string_view label) {
    Engine::GameObject* overlay = world_.Instantiate(settings_.videoTemplate);
    if (overlay == nullptr) return nullptr;
    // Without this a scene change would destroy the overlay, and Step would end the advert as not
    // watched.
    world_.DontDestroyOnLoad(*overlay);
    SetText(*overlay, "Label", std::string(label));
    return overlay;
}

// On false the showing is discarded and its ended function is not called, so the callers report
// the failure or leave the ad loaded.
bool HouseAds::Open(std::unique_ptr<Showing> showing) {
    if (IsShowing()) return false;
    Engine::GameObject* overlay = BuildOverlay(showing->label);
    if (overlay == nullptr) {
        Engine::Log().warn("house ads: no overlay template {}", settings_.videoTemplate);
        return false;
    }
    showing->overlay = overlay;
    Engine::GameObject* close = overlay->FindInChildren("Close");
    if (auto* button = close != nullptr ? close->GetComponent<Engine::Button>() : nullptr)
        showing->closeToken = button->OnClick().Add([this] { CloseShowing(); });
    showing_ = std::move(showing);
    Refresh();
    return true;
}

void HouseAds::CloseShowing() {
    if (IsShowing()) End(false);
}

// The overlay goes first, so that whatever the end starts (a dialog, another advert) is not
// hidden under it.
void HouseAds::End(bool watched) {
    // Emptied before any callback, so IsShowing is already false and the ended function can open
    // another advert. Callers make sure that showing_ is set.
    std::unique_ptr<Showing> ended = std::move(showing_);
    if (Engine::GameObject* overlay = ended->overlay.Get()) {
        // The listener captures this, so it is taken off the button before the overlay is
        // destroyed.
        if (Engine::GameObject* close = overlay->FindInChildren("Close"))
            if (auto* button = close->GetComponent<Engine::Button>())
                button->OnClick().Remove(ended->closeToken);
        world_.Destroy(*overlay);
    }
    if (ended->ended) ended->ended(watched);
}

void HouseAds::Step() {
    const float delta = world_.Clock().UnscaledDeltaTime();
    now_ += static_cast<double>(delta);
    // Loads that end may start others: those wait for the next frame.
    std::vector<Load> due;
    // Due loads leave the queue before any callback runs, since a callback may push to loads_ and
    // invalidate the iterator. With 1 second to go and frames of 0.25 a load is due in the fourth.
    for (auto it = loads_.begin(); it != loads_.end();) {
        it->remaining -= delta;
        if (it->remaining <= 0.0f) {
            due.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    // Asked again for each load, as a callback earlier in this loop may have destroyed a later ad.
    for (Load& load : due)
        if (!load.alive.expired() && load.done) load.done();

    if (!IsShowing()) return;
    // An advert opened by a load above is already charged with this frame's delta.
    showing_->elapsed += delta;
    // Looked at before the time, so that an overlay destroyed from outside counts as not watched,
    // with no reward, even when the time is up.
    if (!showing_->overlay) {
        End(false);
        return;
    }
    if (showing_->elapsed >= showing_->seconds) {
        End(true);
        return;
    }
    Refresh();
}

void HouseAds::Refresh() const {
    const Showing& showing = *showing_;
    Engine::GameObject* overlay = showing.overlay.Get();
    if (overlay == nullptr) return;
    const float left = std::max(0.0f, showing.seconds - showing.elapsed);
    // Rounded up, so 4.8 seconds left reads 5 and 0.5 still reads 1.
    SetText(*overlay, "Countdown", fmt::format("{}", static_cast<int>(std::ceil(left))));
    // An advert of zero length gets a full bar instead of a division by zero.
    if (Engine::GameObject* progress = overlay->FindInChildren("Progress"))
        if (auto* bar = progress->GetComponent<Engine::Image>())
            bar->SetFillAmount(showing.seconds > 0.0f ? showing.elapsed / showing.seconds : 1.0f);
    if (Engine::GameObject* card = overlay->FindInChildren("Card")) {
        // One and a half swings a second: at 1/6 s the sine is 1 and the scale 1.04, at 1/2 s it
        // is -1 and the scale 0.96.
        const float pulse = 1.0f + kPulse * std::sin(2.0f * std::numbers::pi_v<float> *
                                                     kPulsesPerSecond * showing.elapsed);
        card->SetLocalScale({pulse, pulse, 1.0f});
    }
}

}  // namespace Services
