#pragma once
// Gives the level run manager its windows: the pause window and the game-over dialog, each the
// scene's own or else built from its template ("PauseWindow", "GameOver").
namespace Velmora::GameStructure::Levels {
class LevelManager;
}

namespace Velmora::UI::Dialogs::Components {

void ConnectLevelRunWindows(GameStructure::Levels::LevelManager& levelManager);

}  // namespace Velmora::UI::Dialogs::Components
