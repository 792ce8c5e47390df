#pragma once
// What the board needs from the level play controller. The controller fills these in when it
// starts a level; a board without them plays on its own: never paused, no idle timer, no clock.
#include <functional>

struct LevelPlayHooks {
    // While true every touch on pieces and on the board is ignored.
    std::function<bool()> IsPaused;
    // A finger went down on a piece / lifted from it (the idle timer).
    std::function<void()> TouchBegan;
    std::function<void()> TouchEnded;
    // Every piece lies in a correct place. May be called again for the same board: the
    // receiver guards its own finishing.
    std::function<void()> PuzzleSolved;
    // Takes seconds off the level time.
    std::function<void(float seconds)> RemoveSecondsFromTime;
};
