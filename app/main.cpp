// tangram: the game's desktop program.
#include <chrono>
#include <iostream>
#include <thread>

#include "app/command_line.h"
#include "app/control_session.h"
#include "app/game_program.h"
#include "app/process_signals.h"
#include "app/window_loop.h"

int main(int argc, char** argv) {
    App::SendLogToStandardError();
    App::IgnoreFileSizeSignal();
    App::StopOnSignals();  // before SDL starts, so that it keeps to these
    const App::ParsedCommandLine parsed = App::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const App::Options& options = *parsed.options;
    App::GameProgram program(options);
    if (options.control) {
        App::ControlSession session(program);
        if (!options.headless) return App::RunWindow(program, &session);
        return session.Run(std::cin, std::cout);
    }
    if (!options.headless) return App::RunWindow(program);
    // Headless without control: run at the real frame rate until the game or the process ends.
    while (!program.QuitRequested()) {
        program.Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(16'667));
    }
    program.Quit();
    return 0;
}
