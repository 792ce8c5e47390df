/*
 * Hands the current clock to the lives and boost controllers, and the scheduler to the lives
 * controller; an absent controller is skipped.
 */
#include "shell/services/program_services.h"

#include "progression/boosts/boost_controller.h"
#include "progression/lives/lifes_controller.h"

void ProgramServices::ShareWithControllers() const {
    if (LifesController* lives = LifesController::Instance()) {
        lives->SetClock(Clock());
        lives->SetNotificationScheduler(Notifications());
    }
    if (BoostController* boosts = BoostController::Instance()) boosts->SetClock(Clock());
}
