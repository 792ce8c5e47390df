#pragma once
// The line protocol of `tangram --control` (headless or windowed): one command per line in,
// exactly one JSON line out per command ({"ok":true,...} or {"ok":false,"error":"..."}).
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace App {

class GameProgram;

class ControlSession {
public:
    explicit ControlSession(GameProgram& program);

    nlohmann::json Execute(std::string_view line);
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
    // Answers commands until "quit" or the end of the input (which quits too); the exit code.
    int Run(std::istream& in, std::ostream& out);
    // Executes one line and writes its answer; blank lines have none.
    void Answer(std::string_view line, std::ostream& out);
    // After "quit", or once the game itself asked to end (its quit button).
    [[nodiscard]] bool Ended() const;

private:
    using Arguments = std::vector<std::string>;
    using Handler = std::function<nlohmann::json(const Arguments&)>;

    void AddCommands();
    nlohmann::json Step(const Arguments& arguments);
    nlohmann::json Wait(const Arguments& arguments);
    nlohmann::json Scene(const Arguments& arguments);
    nlohmann::json Dump(const Arguments& arguments);
    nlohmann::json Application(const Arguments& arguments);
    nlohmann::json Quit(const Arguments& arguments);
    nlohmann::json Clock() const;
    nlohmann::json Presented(const Arguments& arguments) const;
    nlohmann::json Clipboard(const Arguments& arguments) const;
    nlohmann::json Preferences(const Arguments& arguments) const;
    nlohmann::json MoveClock(const Arguments& arguments);
    // Pointer, keyboard and window commands (control_input_commands.cpp).
    void AddInputCommands();
    nlohmann::json Pointer(const Arguments& arguments, int kind);
    nlohmann::json Tap(const Arguments& arguments);
    nlohmann::json Drag(const Arguments& arguments);
    nlohmann::json Wheel(const Arguments& arguments);
    nlohmann::json Key(const Arguments& arguments);
    nlohmann::json Pad(const Arguments& arguments);
    nlohmann::json Type(const Arguments& arguments);
    nlohmann::json Resize(const Arguments& arguments);
    nlohmann::json Orientation(const Arguments& arguments);
    nlohmann::json Screenshot(const Arguments& arguments);
    // Sends a raw pointer event at a window point, then runs one frame.
    void SendPointer(int kind, float x, float y);

    GameProgram& program_;
    std::map<std::string, Handler, std::less<>> commands_;
    bool quitRequested_ = false;
};

}  // namespace App
