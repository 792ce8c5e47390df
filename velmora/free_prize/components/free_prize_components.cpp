/*
 * The prize button's parts ask Manager() afresh whenever they run and keep no prize state of their
 * own. Two of them refresh what is shown when RunMethod is called, and the third passes a click on
 * to the manager. Manager() is virtual, so a derived class can supply another manager.
 */
#include "velmora/free_prize/components/free_prize_components.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/ui/text.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/localisation/messages/localisation_changed_message.h"

namespace Velmora::FreePrize::Components {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void EnableIfPrizeAvailable::RunMethod() {
    const FreePrizeManager* manager = Manager();
    const bool available = manager != nullptr && manager->IsPrizeAvailable();
    // Countdown is considered only once availability is ruled out, so at most one of the three
    // flags is true.
    const bool counting = manager != nullptr && !available && manager->IsCountingDown();
    SetActive(PrizeAvailableObject, available);
    SetActive(PrizeCountdownObject, counting);
    SetActive(DelayObject, manager != nullptr && !available && !counting);
}

void TimeToFreePrizeDisplay::Awake() {
    localisationChanged_ = GameStructure::GameManager::SafeSubscribe<
        Localisation::Messages::LocalisationChangedMessage>(
        [this](const Localisation::Messages::LocalisationChangedMessage&) {
            RunMethod();
            return true;
        });
    RunOnState::Awake();
}

void TimeToFreePrizeDisplay::OnDestroy() {
    localisationChanged_.Reset();
    RunOnState::OnDestroy();
}

void TimeToFreePrizeDisplay::RunMethod() {
    using std::chrono::floor;
    const FreePrizeManager* manager = Manager();
    auto* text = Owner().GetComponent<Engine::Text>();
    // The text component is looked up on each run, and without it or a manager nothing is written.
    if (manager == nullptr || text == nullptr) return;
    // Part seconds are dropped and a time already past becomes zero, so the display never shows
    // negative values.
    const auto left =
        std::max(std::chrono::seconds(0), floor<std::chrono::seconds>(manager->GetTimeToPrize()));
    // 3725 seconds become 1 hour, 2 minutes and 5 seconds. Hours are not wrapped into days: 90000
    // seconds give 25, 0 and 0.
    const auto hours = floor<std::chrono::hours>(left);
    const auto minutes = floor<std::chrono::minutes>(left - hours);
    const auto seconds = left - hours - minutes;
    text->SetText(Localisation::LocaliseText::FormatValues(TextKey, static_cast<int>(hours.count()),
                                                           static_cast<int>(minutes.count()),
                                                           static_cast<int>(seconds.count())));
}

void OnButtonClickShowFreePrizeDialog::OnClick() {
    // Without a manager the click does nothing.
    if (FreePrizeManager* manager = Manager()) manager->ShowFreePrizeDialog();
}

}  // namespace Velmora::FreePrize::Components
