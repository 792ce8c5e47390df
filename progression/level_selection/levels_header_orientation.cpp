/*
 * Compares the window's sides on each call and swaps headers only when the shape changes; a square
 * window counts as landscape, and the starting -1 makes the first call take effect.
 */
#include "progression/level_selection/levels_header_orientation.h"

#include "platform/engine/world.h"
#include "progression/lives/lifes_controller.h"

void LevelsHeaderOrientation::Apply() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    const int portrait = screen.Height() > screen.Width() ? 1 : 0;
    if (portrait == shown_) return;
    shown_ = portrait;
    if (Engine::GameObject* header = Portrait.Get()) header->SetActive(portrait == 1);
    if (Engine::GameObject* header = Landscape.Get()) header->SetActive(portrait == 0);
    if (LifesController* lives = LifesController::Instance()) lives->StartLifesCountdown();
}
