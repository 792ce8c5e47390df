#pragma once
// The running game: the engine's services wired to the SDL window, sound and the data folder,
// the start scene loaded.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/game_time_clock.h"
#include "app/process_signals.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/engine_preferences.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/input/raw_event.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"
#include "platform/services/backend_reachability.h"
#include "platform/services/curl_backend_client.h"
#include "platform/services/event_file.h"
#include "platform/services/notification_scheduler.h"

namespace App {

// The game logs through its one log (platform/log), which writes to standard error. spdlog's
// default logger would write to standard output, where the control protocol answers: should
// any library ever log through it, its lines go to standard error too.
void SendLogToStandardError();

// Holds the persistent managers and goes on to the first scene by itself.
inline constexpr const char* kStartScene = "Start";

class GameProgram {
public:
    explicit GameProgram(const Options& options);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    [[nodiscard]] Engine::World& World() { return *world_; }
    [[nodiscard]] Engine::EnginePreferences& Preferences() { return preferences_; }
    [[nodiscard]] const Options& GetOptions() const { return options_; }
    // None when SDL could not make one, or when a windowed start finds no display (the window
    // loop then ends at once with an error; headless, the game runs on without pictures).
    [[nodiscard]] Sdl::Window* Window() { return window_.get(); }

    // One frame. The game's saves during the frame write the preferences file once, when it
    // ends.
    void Frame(double unscaledSeconds = Engine::GameClock::kFixedStep);
    // Loads the scene at once (outside a frame).
    void LoadScene(const std::string& name);
    // The clock that `clock +S` moves; none outside headless control runs.
    [[nodiscard]] GameTimeClock* SteerableClock() { return steerableClock_.get(); }
    // The game asked to end (the pause window's Quit), or a stop signal arrived.
    [[nodiscard]] bool QuitRequested() const { return quitRequested_ || StopRequested(); }

    void HandlePointer(const Input::RawEvent& event);
    void Resize(int width, int height);
    // Draws the current frame into the window's canvas.
    void Draw();
    // Shows the canvas in the window, and counts the pictures shown (for measurements).
    void Present();
    [[nodiscard]] std::uint64_t PresentedFrames() const { return presentedFrames_; }
    // Draws the current frame and writes it as PNG; false (with a warning) when it cannot.
    bool Screenshot(const std::string& path);
    // The authoring key of development builds: the scene's board is written as the selected
    // level's definition (and screenshot). False, with a warning, when it cannot be.
    bool SaveLevel();
    // The quit life moment; the engine's preferences are written.
    void Quit();

private:
    Options options_;
    Engine::DataFolder dataFolder_;
    Engine::EnginePreferences preferences_;
    Engine::Resources resources_;
    Engine::ComponentRegistry registry_;
    std::unique_ptr<Sdl::System> sdl_;
    std::unique_ptr<Sdl::Window> window_;
    // The game reads it until its world is gone.
    std::unique_ptr<GameTimeClock> steerableClock_;
    // None with --offline. It outlives the world, whose last saves it still sends.
    std::unique_ptr<Services::CurlBackendClient> backend_;
    // None with --offline; they too outlive the world.
    std::unique_ptr<Services::WebRequests> webRequests_;
    std::unique_ptr<Services::BackendReachability> reachability_;
    // Scheduled notifications, kept in the data folder, and where the due ones are shown.
    std::unique_ptr<Services::NotificationDisplay> notificationDisplay_;
    std::unique_ptr<Services::StoredNotificationScheduler> notifications_;
    // Analytics and crash reports, to a file of the data folder; none in development builds.
    std::unique_ptr<Services::EventFile> eventFile_;
    std::unique_ptr<Services::FileAnalytics> analytics_;
    std::unique_ptr<Services::FileCrashReporter> crashReporter_;
    std::unique_ptr<Engine::World> world_;
    bool quitRequested_ = false;
    std::uint64_t presentedFrames_ = 0;

    void RegisterComponents();
    void HandOverServices();
};

}  // namespace App
