/*
 * Passes the click to TutorialController::Continue, but only while a tutorial panel is active.
 */
#include "shell/tutorial/tutorial_continue_button.h"

#include "shell/tutorial/tutorial_controller.h"

void TutorialContinueButton::OnClick() {
    TutorialController* tutorial = TutorialController::Instance();
    if (tutorial != nullptr && tutorial->active) tutorial->Continue();
}
