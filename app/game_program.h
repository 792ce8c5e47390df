#pragma once
// The running game: the engine's services wired to the SDL window, sound and the data folder,
// the start scene loaded.
#include <filesystem>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/engine_preferences.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/input/raw_event.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"

namespace App {

inline constexpr const char* kStartScene = "Demo";

class GameProgram {
public:
    explicit GameProgram(const Options& options);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    [[nodiscard]] Engine::World& World() { return *world_; }
    [[nodiscard]] Engine::EnginePreferences& Preferences() { return preferences_; }
    [[nodiscard]] const Options& GetOptions() const { return options_; }
    // None when SDL could not make one (the game still runs, without pictures).
    [[nodiscard]] Sdl::Window* Window() { return window_.get(); }

    void HandlePointer(const Input::RawEvent& event);
    void Resize(int width, int height);
    // Draws the current frame into the window's canvas.
    void Draw();
    // Draws the current frame and writes it as PNG; false (with a warning) when it cannot.
    bool Screenshot(const std::string& path);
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
    std::unique_ptr<Sdl::System> sdl_;
    std::unique_ptr<Sdl::Window> window_;
    std::unique_ptr<Engine::World> world_;
};

}  // namespace App
