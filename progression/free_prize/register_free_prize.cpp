/*
 * Enters the prize and notification components in the registry under the names given here. The
 * framework's classes go in beside the game's own versions of them, so either kind can be asked
 * for by name.
 */
#include "progression/free_prize/register_free_prize.h"

#include "progression/free_prize/custom_free_prize_manager.h"
#include "progression/free_prize/free_prize_buttons.h"
#include "progression/notifications/local_notifications.h"
#include "velmora/free_prize/components/free_prize_components.h"
#include "velmora/free_prize/components/free_prize_manager.h"

void RegisterFreePrizeComponents(Engine::ComponentRegistry& registry) {
    namespace Framework = Velmora::FreePrize::Components;
    registry.Register<Framework::FreePrizeManager>("FreePrizeManager");
    // The game has classes of the same name, so the framework's two carry a "Velmora." prefix;
    // without it both would claim one name.
    registry.Register<Framework::EnableIfPrizeAvailable>("Velmora.EnableIfPrizeAvailable");
    registry.Register<Framework::OnButtonClickShowFreePrizeDialog>(
        "Velmora.OnButtonClickShowFreePrizeDialog");
    registry.Register<Framework::TimeToFreePrizeDisplay>("TimeToFreePrizeDisplay");
    registry.Register<CustomFreePrizeManager>("CustomFreePrizeManager");
    // Unqualified, this is the game's class, whose Manager() returns the CustomFreePrizeManager.
    registry.Register<EnableIfPrizeAvailable>("EnableIfPrizeAvailable");
    registry.Register<OnButtonClickShowFreePrizeDialog>("OnButtonClickShowFreePrizeDialog");
    registry.Register<LocalNotifications>("LocalNotifications");
}
