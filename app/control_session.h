#pragma once
// The line protocol of `tangram --headless --control`: one command per line in, exactly one
// JSON line out per command ({"ok":true,...} or {"ok":false,"error":"..."}).
#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <map>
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

private:
    using Arguments = std::vector<std::string>;
    using Handler = std::function<nlohmann::json(const Arguments&)>;

    void AddCommands();
    nlohmann::json Step(const Arguments& arguments);
    nlohmann::json Wait(const Arguments& arguments);
    nlohmann::json Dump(const Arguments& arguments);
    nlohmann::json Application(const Arguments& arguments);
    nlohmann::json Quit(const Arguments& arguments);
    nlohmann::json Clock() const;

    GameProgram& program_;
    std::map<std::string, Handler, std::less<>> commands_;
    bool quitRequested_ = false;
};

}  // namespace App
