#pragma once
// The gamepad's part in play, the same from a real pad and from the control protocol: B is the
// back key, Start pauses, the left stick moves the chosen piece, the other buttons are the
// keyboard's actions (see navigation_input.h).
#include <string_view>

namespace App {

class GameProgram;

// False for a button the game does not use.
bool PressPadButton(GameProgram& program, std::string_view button);
// A stick's axis by SDL's name ("leftx", "lefty"), -1 to 1 with y positive down as SDL reports
// it; false for an axis the game does not use.
bool MovePadAxis(GameProgram& program, std::string_view axis, float value);

}  // namespace App
