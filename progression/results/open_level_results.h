#pragma once
// Opens the results of a finished level over the scene: the "LevelCompleted" dialog template is
// built through the scene's dialog manager and shows the play. This is all a level needs of the
// results, so the level play reaches them through this one call.
#include <functional>

class LevelCompleted;

// The results shown; none, with a warning, when there is no dialog manager, the template builds
// no results dialog, or results are open already. `prepare` gets the results before they show
// the play (where the backend attaches).
LevelCompleted* OpenLevelResults(bool isWon, float time,
                                 const std::function<void(LevelCompleted&)>& prepare = {});
