#pragma once
// The running game: the engine's services wired together, the start scene loaded.
#include <filesystem>
#include <memory>

#include "app/command_line.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/engine_preferences.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace App {

inline constexpr const char* kStartScene = "Demo";

class GameProgram {
public:
    explicit GameProgram(const Options& options);
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    [[nodiscard]] Engine::World& World() { return *world_; }
    [[nodiscard]] Engine::EnginePreferences& Preferences() { return preferences_; }
    [[nodiscard]] const Options& GetOptions() const { return options_; }

    // The quit life moment; the engine's preferences are written.
    void Quit();

    // Where the game's resources are: beside an installed program, else the source tree's.
    static std::filesystem::path ResourcesFolder();

private:
    Options options_;
    Engine::DataFolder dataFolder_;
    Engine::EnginePreferences preferences_;
    Engine::Resources resources_;
    Engine::ComponentRegistry registry_;
    std::unique_ptr<Engine::World> world_;
};

}  // namespace App
