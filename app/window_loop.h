#pragma once
// The desktop frame loop: window events in, a frame of real time, the picture out.
namespace App {

class ControlSession;
class GameProgram;

// Runs until the window closes; the exit code. With a control session, the lines standard input
// has ready are executed between frames (answers on standard output), and "quit" or the end of
// the input ends the loop too.
int RunWindow(GameProgram& program, ControlSession* control = nullptr);

}  // namespace App
