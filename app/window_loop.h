#pragma once
// The desktop frame loop: window events in, a frame of real time, the picture out.
namespace App {

class GameProgram;

// Runs until the window closes; the exit code.
int RunWindow(GameProgram& program);

}  // namespace App
