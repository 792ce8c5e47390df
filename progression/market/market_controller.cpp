/*
 * Runs the coin market panel and its daily free coins. Show decides from the stored date and the
 * network whether the free-coins row appears, then slides the panel in; Close slides it out and
 * leaves HideAfterClosing to switch "Dialog" off once the slide is over. The flag active and the
 * handle hiding_ keep these two from disturbing each other. FreeCoins asks for confirmation and
 * stores the next date, while the coins themselves come separately through PayFreeCoins, which
 * needs no controller instance.
 */
#include "progression/market/market_controller.h"

#include <chrono>

#include "platform/engine/ui/transitions.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/world.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;
using Velmora::UI::Dialogs::Components::HasNamedAction;
using Velmora::UI::Dialogs::Components::NamedActions;
using Velmora::UI::Dialogs::Components::RunNamedAction;

// HasAction and RunAction both read this table, so a new panel button needs an entry here and a
// larger count.
constexpr NamedActions<MarketController, 2> kActions{{
    {"Close", &MarketController::Close},
    {"FreeCoins", &MarketController::FreeCoins},
}};

void ShowNoInternet() {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show("GeneralMessageOkButton", {.TitleKey = "GeneralMessage.Info.Title",
                                                 .TextKey = "GeneralMessage.NoInternet"});
}

}  // namespace

bool MarketController::FreeCoinsAvailable(Services::LocalTime now) {
    const auto stored =
        Services::ParseDateText(PreferencesFactory::GetString(Constants::KeyFreeCoinsAvailable));
    // Without a stored date the moment itself stands in, which makes the comparison below true: a
    // new player gets the offer at once.
    const Services::LocalTime from = stored.value_or(now);
    return std::chrono::floor<std::chrono::days>(from) <=
           std::chrono::floor<std::chrono::days>(now);
}

Services::LocalTime MarketController::Now() const {
    return GetWorld().Service<ProgramServices>().Clock().Now();
}

void MarketController::SetFreeCoinsShown(bool shown) const {
    // Inactive objects are searched too, otherwise a row hidden earlier could not be found to be
    // shown again.
    if (Engine::GameObject* row = Owner().FindInChildren("FreeCoins", Engine::Inactive::Include))
        row->SetActive(shown);
}

void MarketController::Show() {
    if (active) return;
    // Reopened within half a second of Close, the pending HideAfterClosing would switch off the
    // panel that has just come back.
    StopRoutine(hiding_);
    hiding_ = {};
    SetFreeCoinsShown(FreeCoinsAvailable(Now()) &&
                      GetWorld().Service<ProgramServices>().IsReachable());
    Engine::SlidePanelIn(Owner(), TransitionSeconds);
    active = true;
    GetWorld().Service<ProgramServices>().Analytics().ScreenView(ScreenName, "Dialog");
}

void MarketController::Close() {
    if (!active) return;
    // Cleared before the slide ends, so a second Close does nothing and Show can reopen the panel
    // while it is still moving.
    active = false;
    Engine::SlidePanelOut(Owner(), TransitionSeconds);
    hiding_ = StartRoutine(HideAfterClosing());
}

// Real seconds: a level under the panel may have stopped the clock.
Engine::Routine MarketController::HideAfterClosing() {
    co_await Engine::WaitRealSeconds{TransitionSeconds};
    hiding_ = {};
    if (Engine::GameObject* dialog = Owner().FindChild("Dialog")) dialog->SetActive(false);
}

// With a Cancel beside OK: the back key on a dialog with OK alone closes it as OK, which would
// take the day's free coins without a video.
void MarketController::FreeCoins() {
    DialogManager* dialogs = DialogManager::Instance();
    if (dialogs == nullptr) return;
    // The callback holds an Engine::Ref and tests it, because the controller may be gone by the
    // time the dialog is answered.
    dialogs->Show(
        FreeCoinsDialog, {.TitleKey = "FreeCoins.Title", .TextKey = "FreeCoins.Text"},
        [self = Engine::Ref<MarketController>(this)](DialogInstance& dialog) {
            if (dialog.DialogResult != DialogInstance::DialogResultType::Ok || !self) return;
            // The network is asked again, as it may have dropped since Show. Leaving here stores
            // no date, so the day's offer is kept.
            if (!self->GetWorld().Service<ProgramServices>().IsReachable()) {
                ShowNoInternet();
                return;
            }
            self->SetFreeCoinsShown(false);
            // FreeCoinsAvailable compares whole days, so OK at 20:00 on the 15th stores the 16th
            // and the offer returns at midnight, not 24 hours later.
            const Services::LocalTime tomorrow = self->Now() + std::chrono::days{1};
            PreferencesFactory::SetString(Constants::KeyFreeCoinsAvailable,
                                          Services::FormatDateText(tomorrow));
            PreferencesFactory::Save();
        },
        DialogInstance::DialogButtonsType::OkCancel);
}

void MarketController::CompleteReward() {
    PayFreeCoins();
}

void MarketController::PayFreeCoins() {
    const GameManager* game = GameManager::Instance();
    auto* player = game != nullptr ? game->Player() : nullptr;
    // Without a player nothing is paid or saved.
    if (player == nullptr) return;
    player->AddCoins(Constants::FreeCoinsDaily);
    player->UpdatePlayerPrefs();
    PreferencesFactory::Save();
}

// An open dialog over the panel (the free coins' one) takes the back key first.
void MarketController::Update() {
    if (!active || !GetWorld().Service<Engine::GestureSystem>().BackPressed()) return;
    const DialogManager* dialogs = DialogManager::Instance();
    // Without a dialog manager no dialog can hold the key, so the panel closes.
    if (dialogs == nullptr || !dialogs->HoldsBackKey()) Close();
}

bool MarketController::HasAction(std::string_view action) const {
    return HasNamedAction(kActions, action);
}

bool MarketController::RunAction(std::string_view action, int /*customReturnCode*/) {
    return RunNamedAction(*this, kActions, action);
}

void OnButtonClickShowMarket::OnClick() {
    if (MarketController* market = MarketController::Instance()) market->Show();
}
