/*
 * The back button travels as an input event through the program, while the other buttons and the
 * stick go straight to the world's NavigationInput service.
 */
#include "app/pad_input.h"

#include "app/game_program.h"
#include "platform/engine/view/navigation_input.h"
#include "platform/input/raw_event.h"

namespace App {

bool PressPadButton(GameProgram& program, std::string_view button) {
    if (button == "b") {
        program.HandlePointer(Input::BackPressed{program.World().Clock().UnscaledTime()});
        return true;
    }
    // "b" has already returned above, so this lookup never decides what it does.
    const auto action = Engine::NavigationForPadButton(button);
    if (!action) return false;
    program.World().Service<Engine::NavigationInput>().Press(*action);
    return true;
}

bool MovePadAxis(GameProgram& program, std::string_view axis, float value) {
    auto& input = program.World().Service<Engine::NavigationInput>();
    if (axis == "leftx") {
        input.SetStickX(value);
    } else if (axis == "lefty") {
        // Pushed fully up, the stick reports -1 and is stored as 1.
        input.SetStickY(-value);  // up on the screen is up in the world
    } else {
        return false;
    }
    return true;
}

}  // namespace App
