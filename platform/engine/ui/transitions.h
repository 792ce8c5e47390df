#pragma once
// Panel transitions on unscaled time, so they run while the game clock is stopped. A fade
// works on the panel's canvas group (added when it has none) so that everything below it
// fades together; a move shifts the panel's rectangle by an offset in reference units.
// In-transitions activate the panel first; out-transitions deactivate it at the end and
// leave its alpha or place as it was before, ready to come in again. The callback runs once
// the transition is over; killing the panel's tweens stops both.
#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweener.h"

namespace Engine {

using TransitionDone = std::function<void()>;

Tween::TweenId FadeIn(GameObject& panel, float seconds, TransitionDone done = {});
Tween::TweenId FadeOut(GameObject& panel, float seconds, TransitionDone done = {});
// From the offset to the panel's place.
Tween::TweenId MoveIn(GameObject& panel, Vector2 from, float seconds, TransitionDone done = {},
                      Tween::Ease ease = Tween::Ease::OutQuad);
// From the panel's place to the offset.
Tween::TweenId MoveOut(GameObject& panel, Vector2 to, float seconds, TransitionDone done = {},
                       Tween::Ease ease = Tween::Ease::InQuad);

enum class Edge { Left, Right, Top, Bottom };
// The offset that puts the panel just beyond that edge of its canvas.
[[nodiscard]] Vector2 OffscreenOffset(GameObject& panel, Edge edge);

// A sliding panel: its child "Dialog" fades in and rises from below the canvas while its child
// "Background" fades in; going out is the mirror image. A missing child is left out.
void SlidePanelIn(GameObject& owner, float seconds);
void SlidePanelOut(GameObject& owner, float seconds);

// Covers the window with black over `seconds`, loads the scene, and uncovers it over
// `seconds` again; the cover takes every touch meanwhile. False (and nothing done) while
// another scene fade runs.
bool FadeThenLoadScene(World& world, std::string sceneName, float seconds);

}  // namespace Engine
