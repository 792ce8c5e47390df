/*
 * Assembles the game from its options and runs it frame by frame. The constructor registers the
 * components, opens a window where it can, creates the world and connects the services before it
 * loads the first scene. From then on the caller feeds in events and calls Frame, which draws by
 * itself only with --headless and --draw; otherwise Draw and Present are the caller's part.
 * window_ may be empty, so the methods that need it test it first. Preferences are saved by Quit,
 * not by the destructor, so Quit has to be called before the program is destroyed.
 */
#include "app/game_program.h"

#include <spdlog/sinks/stdout_sinks.h>

#include <random>

#include "app/demo_components.h"
#include "online/register_online.h"
#include "platform/engine/audio/audio_service.h"
#include "platform/engine/game_resources_folder.h"
#include "platform/engine/log.h"
#include "platform/engine/register_components.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/view/scene_drawer.h"
#include "platform/sdl/clipboard.h"
#include "platform/sdl/frame.h"
#include "platform/services/house_ads.h"
#include "platform/services/libnotify_display.h"
#include "platform/services/program_services.h"
#include "platform/services/web_page.h"
#include "progression/register_progression.h"
#include "puzzle/generation/register_generation_components.h"
#include "puzzle/level_definition/level_authoring.h"
#include "puzzle/level_play/register_puzzle.h"
#include "shell/register_shell.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/register_components.h"

namespace App {

// spdlog's own default logger writes to standard output; replacing it keeps that stream free of
// log lines.
void SendLogToStandardError() {
    spdlog::set_default_logger(std::make_shared<spdlog::logger>(
        "tangram", std::make_shared<spdlog::sinks::stderr_sink_mt>()));
}

// preferences_ is built from dataFolder_, so dataFolder_ must stay declared before it in the
// class: members are initialised in the order of their declaration.
GameProgram::GameProgram(const Options& options)
    : options_(options),
      dataFolder_(options.dataDir),
      preferences_(dataFolder_),
      resources_(Engine::GameResourcesFolder()),
      sdl_(Sdl::System::Start(options.headless)) {
    // Fills the registry before the world receives it and the first scene is loaded from it.
    RegisterComponents();
    LevelAuthoring::SetAvailable(options.dev);
    // SDL falls back to drawing offscreen when it finds no display: a window nobody sees.
    if (sdl_ && !options.headless && !Sdl::Window::HasDisplay()) {
        Engine::Log().error(
            "no display to open the game's window on (is DISPLAY or WAYLAND_DISPLAY set?); "
            "--headless plays without one");
    } else if (sdl_) {
        Sdl::WindowSettings settings;
        settings.width = options.width;
        settings.height = options.height;
        settings.headless = options.headless;
        window_ = Sdl::Window::Open(settings);
    }
    // Created with or without a window, so the game logic runs either way. Without --seed the seed
    // is drawn at random and runs differ.
    world_ = std::make_unique<Engine::World>(resources_, registry_,
                                             options.seed.value_or(std::random_device{}()));
    Engine::Screen& screen = world_->GetScreen();
    if (window_) {
        // Takes the size the window reports, which may differ from the one asked for; without a
        // window the options' size stands.
        screen.Resize(window_->Width(), window_->Height());
        screen.SetDpi(window_->DotsPerInch());
    } else {
        screen.Resize(options.width, options.height);
        screen.SetDpi(Engine::Screen::kDefaultDpi);
    }
    Sdl::AudioSettings audio;
    // Headless the audio service is still opened, but without a sound device.
    audio.openDevice = !options.headless;
    world_->Service<Engine::AudioService>().Open(audio);
    // Comes after the world exists and before the scene loads, so that the first scene's
    // components find their services connected.
    HandOverServices();
    LoadScene(kStartScene);
}

GameProgram::~GameProgram() {
    // The services were handed over as plain pointers to members of this class. Those members are
    // destroyed after this body, so they outlive the world that uses them.
    world_.reset();  // components let go of textures and sounds before SDL stops
    window_.reset();
}

void GameProgram::RegisterComponents() {
    Engine::RegisterEngineComponents(registry_);
    Velmora::RegisterComponents(registry_);
    RegisterProgressionComponents(registry_);
    RegisterPuzzleComponents(registry_);
    RegisterGenerationComponents(registry_);
    RegisterShellComponents(registry_);
    RegisterOnlineComponents(registry_);
    RegisterDemoComponents(registry_);
}

void GameProgram::HandOverServices() {
    // The game's progress lives in the data folder too.
    Velmora::Preferences::JSONPrefs::SetDataFolder(dataFolder_.Path());
    auto& services = world_->Service<ProgramServices>();
    // The clock must be replaced before services.Clock() is passed to the notification scheduler
    // below; otherwise notifications would not follow the control protocol's "clock" command.
    if (options_.headless && options_.control) {
        steerableClock_ = std::make_unique<GameTimeClock>(world_->Clock());
        services.UseClock(steerableClock_.get());
    }
    services.UseEnginePreferences(&preferences_);
    // Headless there is no desktop to show notifications on: the due ones are logged.
    if (options_.headless)
        notificationDisplay_ = std::make_unique<Services::NoNotificationDisplay>();
    else
        notificationDisplay_ = std::make_unique<Services::LibnotifyDisplay>(
            "Tangram", Engine::GameResourcesFolder() / "Images" / "Notifications");
    notifications_ = std::make_unique<Services::StoredNotificationScheduler>(
        dataFolder_, services.Clock(), *notificationDisplay_);
    services.UseNotifications(notifications_.get());
    // Offline, backend_, webRequests_ and reachability_ stay empty, which is why Frame tests each
    // of them.
    if (!options_.offline) {
        Services::CurlBackendSettings backend;
        backend.serverUrl = options_.serverUrl;
        backend_ = std::make_unique<Services::CurlBackendClient>(backend, &preferences_);
        services.UseBackendClient(backend_.get());
        webRequests_ = std::make_unique<Services::WebRequests>();
        services.UseWebRequests(webRequests_.get());
        services.UseBackendUrl(options_.serverUrl);
        Services::ReachabilitySettings probe;
        probe.probeUrl = options_.serverUrl + "/version";
        // Keeps a reference to the web requests made above, so it has to be created after them.
        reachability_ = std::make_unique<Services::BackendReachability>(*webRequests_, probe);
    }
    // The desktop's advertising is our own house ads.
    auto& houseAds = world_->Service<Services::HouseAds>();
    services.UseAdLibrary(&houseAds);
    services.UseVideoAdService(&houseAds);
    // Offline nothing is reachable: there is no probe.
    services.UseReachability([reachability = reachability_.get()] {
        // The pointer was copied when the function was made, so replacing reachability_ later
        // would leave this one behind.
        return reachability != nullptr && reachability->IsReachable();
    });
    // Both writers share one event file. With --dev neither is made, and the services are given no
    // analytics or crash reporter from here.
    if (!options_.dev) {
        eventFile_ = std::make_unique<Services::EventFile>(dataFolder_.Path() /
                                                           Services::EventFile::FileName);
        analytics_ = std::make_unique<Services::FileAnalytics>(*eventFile_);
        crashReporter_ = std::make_unique<Services::FileCrashReporter>(*eventFile_);
        services.UseAnalytics(analytics_.get());
        services.UseCrashReporter(crashReporter_.get());
    }
    services.UseInstalledVersionCode(TANGRAM_VERSION_CODE);
    // Only notes the wish, since the call comes from inside the game; the loop outside sees it
    // through QuitRequested() and calls Quit() itself.
    services.UseQuit([this] { quitRequested_ = true; });
    services.UseOpenUrl([](std::string_view url) { Services::OpenWebPage(url); });
    if (sdl_) services.UseClipboard([](std::string_view text) { Sdl::SetClipboardText(text); });
}

void GameProgram::Frame(double unscaledSeconds) {
    {
        // Lives until the end of this block, so preference changes made by answers, requests and
        // components fall under one hold, which ends before notifications and drawing.
        const Velmora::Preferences::JSONPrefs::HeldSaves oneWritePerFrame;
        // Network results are delivered before the world's frame, so components can react to them
        // in the same frame.
        if (backend_) backend_->DeliverAnswers();
        if (webRequests_) webRequests_->Poll();
        if (reachability_) reachability_->Update();
        world_->Frame(unscaledSeconds);
    }
    // After the world's frame, so a notification that it scheduled or made due can be shown in
    // this same call.
    notifications_->ShowDue();
    if (options_.headless && options_.draw && window_) {
        Draw();
        Present();
    }
}

void GameProgram::LoadScene(const std::string& name) {
    world_->LoadScene(name);
}

void GameProgram::HandlePointer(const Input::RawEvent& event) {
    // Handled at once, not queued here for the next frame.
    world_->Service<Engine::GestureSystem>().Handle(event);
}

void GameProgram::Resize(int width, int height) {
    if (window_) {
        window_->Resize(width, height);
        // The window may not grant the size asked for; the screen has to match what is really
        // drawn on.
        width = window_->Width();
        height = window_->Height();
    }
    world_->GetScreen().Resize(width, height);
}

void GameProgram::Draw() {
    if (window_) world_->Service<Engine::SceneDrawer>().Draw(window_->GetCanvas());
}

void GameProgram::Present() {
    if (!window_) return;
    window_->Present();
    // Counted only with a window, and reported by the "presented" command.
    ++presentedFrames_;
}

bool GameProgram::Screenshot(const std::string& path) {
    if (!window_) {
        Engine::Log().warn("no picture to save to {}: the game runs without a window", path);
        return false;
    }
    // Draws first because headless frames are normally not drawn and the canvas would be out of
    // date. It does not present, so the count of presented frames stays the same.
    Draw();
    return Sdl::SavePng(window_->GetCanvas().ReadFrame(), path);
}

bool GameProgram::SaveLevel() {
    if (!options_.dev) {
        Engine::Log().warn("levels are saved only in development builds (--dev)");
        return false;
    }
    // Looked up on each call, since loading another scene changes which level, if any, is there.
    LevelAuthoring* authoring = world_->FindComponent<LevelAuthoring>();
    if (authoring == nullptr) {
        Engine::Log().warn("the scene {} has no level to save", world_->SceneName());
        return false;
    }
    authoring->SaveLevelToJSON();
    return true;
}

void GameProgram::Quit() {
    // Before the save, so that preferences changed by components while quitting are written too.
    world_->ApplicationQuit();
    preferences_.Save();
}

}  // namespace App
