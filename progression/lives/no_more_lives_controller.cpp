/*
 * Runs the buttons of a dialog that offers the player more lives; RunAction picks the method for a
 * button's action from kActions. Asking friends and buying close the dialog first. The video
 * leaves it open under a loading overlay and, when watched to its end, leads to GrantFreeLife,
 * through CompleteReward if the dialog still exists. The daily limit rests on two preferences, the
 * time of the last free life and a count, which GrantFreeLife updates and RefreshAd reads to show
 * or hide the "Ad" button.
 */
#include "progression/lives/no_more_lives_controller.h"

#include <chrono>
#include <span>

#include "platform/engine/log.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "platform/services/video_ads.h"
#include "progression/boosts/boost_controller.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::GameStructure::PlayerItem;
using Velmora::GameStructure::GameItems::Components::CurrentPlayer;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogManager;
using Velmora::UI::Dialogs::Components::NamedActions;

// HasAction and RunAction both use this table, so a new button needs an entry here. The array size
// in the type has to grow with it.
const NamedActions<NoMoreLivesController, 3> kActions{{
    {"AskForLives", &NoMoreLivesController::AskForLives},
    {"BuyLives", &NoMoreLivesController::BuyLives},
    {"WatchVideoForLife", &NoMoreLivesController::WatchVideoForLife},
}};

// The last free life by video and how many were counted for its day.
struct FreeLifeDay {
    Services::LocalTime last;
    int count = 0;
};

std::chrono::local_days DayOf(Services::LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

// A missing or unreadable date counts as now.
FreeLifeDay LoadFreeLifeDay(Services::LocalTime now) {
    const auto stored =
        Services::ParseDateText(PreferencesFactory::GetString(Constants::KeyFreeLivesDateTime));
    // With nothing stored this gives today and 0, which FreeLifeOffered accepts, so a new player
    // gets the offer.
    return {stored.value_or(now), PreferencesFactory::GetInt(Constants::KeyFreeLivesTodayCount, 0)};
}

// A clock set back (the last free life "after" today) offers nothing until that day passes.
bool FreeLifeOffered(Services::LocalTime now, const FreeLifeDay& day) {
    // On the first day of use the count goes 0, 1, 2 and the offer ends after two lives. On a
    // later day the first life stores 0, the next two store 1 and 2, and the offer ends after
    // three.
    return DayOf(day.last) < DayOf(now) || (DayOf(day.last) == DayOf(now) && day.count <= 1);
}

// The first free life of a new day counts 0, so that day offers three.
int CountAfterFreeLife(Services::LocalTime now, const FreeLifeDay& day) {
    return DayOf(day.last) < DayOf(now) ? 0 : day.count + 1;
}

void StoreFreeLifeDay(Services::LocalTime now, int count) {
    PreferencesFactory::SetString(Constants::KeyFreeLivesDateTime, Services::FormatDateText(now));
    // A count of 0 is stored as no key, which LoadFreeLifeDay reads back as 0. Nothing is saved
    // here; GrantFreeLife does that after the life is added too.
    if (count != 0)
        PreferencesFactory::SetInt(Constants::KeyFreeLivesTodayCount, count);
    else
        PreferencesFactory::DeleteKey(Constants::KeyFreeLivesTodayCount);
}

Services::LocalTime LocalNow(Engine::World& world) {
    return world.Service<ProgramServices>().Clock().Now();
}

void ShowMessage(std::string_view templateName, const DialogManager::DialogTexts& texts) {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show(templateName, texts);
    else
        Engine::Log().warn("NoMoreLivesController: no dialog manager to open \"{}\"", templateName);
}

// The boost shop's panel is the controller's child "Dialog"; a scene may keep the controller
// without it.
bool HasShopPanel(const BoostController& boosts) {
    return boosts.Owner().FindChild("Dialog") != nullptr;
}

}  // namespace

void NoMoreLivesController::Start() {
    noMoreLivesDialog_ = Owner().GetComponent<DialogInstance>();
    ad_ = Owner().FindInChildren("Ad");
    // Without either part the setup ends here: the price is not written and no screen view is
    // reported.
    if (!noMoreLivesDialog_ || !ad_) {
        Engine::Log().warn("NoMoreLivesController on '{}': no dialog or no \"Ad\" button",
                           Owner().PathFromRoot());
        return;
    }
    // An overlay named in the settings wins over the child "Loading".
    if (!LoadingOverlay) LoadingOverlay = Owner().FindInChildren("Loading");
    RefreshAd();
    ShowLifePrice();
    GetWorld().Service<ProgramServices>().Analytics().ScreenView(ScreenName, "Dialog");
}

void NoMoreLivesController::RefreshAd() {
    // CompleteReward also comes here, and the button may not have been found.
    if (!ad_) return;
    const Services::LocalTime now = LocalNow(GetWorld());
    ad_->SetActive(FreeLifeOffered(now, LoadFreeLifeDay(now)));
}

// The price is the shop's, so that the button never promises another one.
void NoMoreLivesController::ShowLifePrice() const {
    Engine::GameObject* price = Owner().FindInChildren("LifePrice");
    auto* label = price != nullptr ? price->GetComponent<Engine::Text>() : nullptr;
    const BoostController* boosts = BoostController::Instance();
    // Without a label or a shop the text stays as the scene has it, and the same holds when the
    // shop has no item for a life.
    if (label == nullptr || boosts == nullptr) return;
    const auto items = std::span(boosts->Items());
    if (const BoostItem* life = BoostController::GetBoostItemWithType(BoostType::Life, items))
        label->SetText(LocaliseText::FormatValues("Text.Coins", life->Coins));
}

void NoMoreLivesController::Close() const {
    if (noMoreLivesDialog_) noMoreLivesDialog_->Done();
}

void NoMoreLivesController::AskForLives() {
    Close();
    ShowMessage(AskForLivesTemplate, {});
}

void NoMoreLivesController::BuyLives() {
    Close();
    BoostController* boosts = BoostController::Instance();
    if (boosts == nullptr) {
        Engine::Log().warn("NoMoreLivesController: no boost controller sells lives here");
        return;
    }
    // Where no shop panel can open, the button's own offer is bought at once: one life for
    // the shop's price in coins.
    if (HasShopPanel(*boosts))
        boosts->Show();
    else
        boosts->BuyLife();
}

void NoMoreLivesController::WatchVideoForLife() {
    // Without a connection the dialog stays open, so the player can still choose another way.
    if (!GetWorld().Service<ProgramServices>().IsReachable()) {
        if (DialogManager* dialogs = DialogManager::Instance())
            dialogs->ShowInfo({.TextKey = "GeneralMessage.NoInternet"});
        return;
    }
    // Shown before the video is asked for; PlayVideoForLife has to hide it again on each way out.
    ShowLoading(true);
    PlayVideoForLife();
}

void NoMoreLivesController::PlayVideoForLife() {
    VideoAds::IVideoAdService* ads = GetWorld().Service<ProgramServices>().VideoAdService();
    if (ads == nullptr || !ads->IsReady(VideoAds::RewardedPlacement)) {
        ShowLoading(false);
        return;
    }
    // The dialog may be gone when the video ends, so the reference is tested before each use. The
    // world is captured on its own because GrantFreeLife needs it even then; it has to outlive the
    // video.
    ads->Show(VideoAds::RewardedPlacement, [self = Engine::Ref<NoMoreLivesController>(this),
                                            &world = GetWorld()](VideoAds::ShowResult result) {
        if (self) self->ShowLoading(false);
        // The overlay is hidden for every result, but only a video watched to its end earns the
        // life.
        if (result != VideoAds::ShowResult::Finished) return;
        if (self)
            self->CompleteReward();
        else
            GrantFreeLife(world);
    });
}

void NoMoreLivesController::ShowLoading(bool shown) const {
    if (LoadingOverlay) LoadingOverlay->SetActive(shown);
}

// The offer is looked at again, so that an open dialog keeps to the daily limit.
void NoMoreLivesController::CompleteReward() {
    // The grant comes first, because RefreshAd reads the date and count it stores.
    GrantFreeLife(GetWorld());
    RefreshAd();
}

void NoMoreLivesController::GrantFreeLife(Engine::World& world) {
    PlayerItem* player = CurrentPlayer();
    // Left before anything is stored, so a life that can't be given does not use up one of the
    // day's offers.
    if (player == nullptr) {
        Engine::Log().warn("NoMoreLivesController: no player to give the free life");
        return;
    }
    const Services::LocalTime now = LocalNow(world);
    // The old day is loaded before the new one overwrites it, since the count depends on whether
    // the last free life was on an earlier day.
    StoreFreeLifeDay(now, CountAfterFreeLife(now, LoadFreeLifeDay(now)));
    player->SetLives(player->Lives() + 1);
    player->UpdatePlayerPrefs();
    // One save after both the day's count and the life have changed.
    PreferencesFactory::Save();
    ShowMessage(GeneralMessageOkButton,
                {.TitleKey = "NoMoreLives.Success", .TextKey = "NoMoreLives.LifeAdded"});
}

bool NoMoreLivesController::HasAction(std::string_view action) const {
    return HasNamedAction(kActions, action);
}

bool NoMoreLivesController::RunAction(std::string_view action, int /*customReturnCode*/) {
    // The custom return code plays no part in choosing the action.
    return RunNamedAction(*this, kActions, action);
}
