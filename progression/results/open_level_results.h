#pragma once
// Opens the results of a finished level over the scene: the "LevelCompleted" dialog template is
// built through the scene's dialog manager and shows the play. This is all a level needs of the
// results, so the level play reaches them through this one call.
class LevelCompleted;

// The results shown; none, with a warning, when there is no dialog manager, the template builds
// no results dialog, or results are open already.
LevelCompleted* OpenLevelResults(bool isWon, float time);
