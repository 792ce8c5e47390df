/*
 * Reapplies the size on every update, so a resize needs no event; a square screen counts as wide.
 */
#include "progression/boosts/size_by_window_shape.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

void SizeByWindowShape::Apply() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    Owner().AddRect().SetSizeDelta(screen.Height() > screen.Width() ? PortraitSize : LandscapeSize);
}
