/*
 * Compares the old and new lives in each message and shakes the main camera only on a drop.
 */
#include "velmora/game_structure/players/components/shake_screen_when_lives_lost.h"

#include "platform/engine/view/camera.h"
#include "velmora/ui/effects/components/camera_shake.h"

namespace Velmora::GameStructure::Players::Components {

bool ShakeScreenWhenLivesLost::RunMethod(const Messages::LivesChangedMessage& message) {
    if (message.NewLives >= message.OldLives) return true;
    // Without a main camera the loss simply goes unshown.
    if (Engine::Camera* camera = Engine::Camera::Main(GetWorld()))
        UI::Effects::Components::CameraShake::Shake(camera->Owner(), ShakeSeconds, ShakeAmount);
    return true;
}

}  // namespace Velmora::GameStructure::Players::Components
