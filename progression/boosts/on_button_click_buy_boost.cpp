/*
 * Passes a shop row's click to the running boost controller, or logs a warning when there is none.
 */
#include "progression/boosts/on_button_click_buy_boost.h"

#include "platform/engine/log.h"
#include "progression/boosts/boost_controller.h"

void OnButtonClickBuyBoost::OnClick() {
    if (BoostController* boosts = BoostController::Instance())
        boosts->Buy(Key);
    else
        Engine::Log().warn("OnButtonClickBuyBoost: no boost controller sells \"{}\"", Key);
}
