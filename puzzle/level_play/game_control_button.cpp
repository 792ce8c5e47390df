/*
 * Maps a button's Control text to one GameController call, with UseBoost also passing Boost along.
 * Names must match exactly; an unknown one is logged with the button's object name, and without a
 * controller the click does nothing.
 */
#include "puzzle/level_play/game_control_button.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "puzzle/level_play/game_controller.h"

void GameControlButton::OnClick() {
    GameController* controller = GameController::Instance();
    if (controller == nullptr) return;
    if (Control == "MainMenu")
        controller->MainMenu();
    else if (Control == "UseBoost")
        controller->UseBoost(Boost);
    else if (Control == "AskFriends")
        controller->AskFriends();
    else if (Control == "AskFriendsReward")
        controller->AskFriendsReward();
    else if (Control == "RestartGame")
        controller->RestartGame();
    else
        Engine::Log().warn("GameControlButton on '{}': no control \"{}\"", Owner().Name(), Control);
}
