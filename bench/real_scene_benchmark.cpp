// Frames of the game's real scenes at 1080x1920 in software, as a window draws them (logic,
// drawing, present), each iteration next to an empty frame (clear and present) of a second
// window of the same size: the counter "of_empty" is the scene frame over the empty frame.
// Idle frames change nothing on screen; animated frames move what a player moves: a piece
// dragged over the board, the level pages swiped to and fro. The results dialog has no
// animation once it has opened, so it is measured idle only.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/control_session.h"
#include "app/game_program.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

class RealGame {
public:
    RealGame() {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tangram-bench-" +
                    std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        App::Options options;
        options.dataDir = dataDir_;
        options.width = kWidth;
        options.height = kHeight;
        options.seed = 1;
        options.headless = true;
        options.control = true;
        program_ = std::make_unique<App::GameProgram>(options);
        // A returning player, who has met the tutorial: its panels would hold the board still.
        for (const std::string_view key :
             {"TutorialMenuShow", "BoostTutorial-scrab-Watched",
              "BoostTutorial-time-machine-Watched", "BoostTutorial-pyramid-Watched",
              "BoostTutorial-ra-Watched"})
            Velmora::Preferences::PreferencesFactory::SetInt(key, 1);
        control_ = std::make_unique<App::ControlSession>(*program_);
        Sdl::WindowSettings empty;
        empty.width = kWidth;
        empty.height = kHeight;
        empty.headless = true;
        empty_ = Sdl::Window::Open(empty);
    }
    ~RealGame() {
        control_.reset();
        program_.reset();
        empty_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    [[nodiscard]] bool Ready() const { return program_->Window() != nullptr && empty_ != nullptr; }

    nlohmann::json Send(const std::string& line) { return control_->Execute(line); }

    // The centre of an object's window rectangle, as "X Y".
    std::string CentreOf(const std::string& name) {
        const nlohmann::json answer = Send("dump " + name);
        const nlohmann::json& rect = answer["object"]["rect"];
        return std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
               std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2);
    }

    // The window point of the first piece in the tray.
    std::string PiecePoint() {
        const nlohmann::json tree = Send("dump");
        std::vector<const nlohmann::json*> open;
        for (const nlohmann::json& root : tree["objects"]) open.push_back(&root);
        while (!open.empty()) {
            const nlohmann::json& object = *open.back();
            open.pop_back();
            if (object["tag"] == "Piece" && object["active"].get<bool>()) {
                return std::to_string(object["screen"][0].get<float>()) + " " +
                       std::to_string(object["screen"][1].get<float>());
            }
            for (const nlohmann::json& child : object["children"]) open.push_back(&child);
        }
        throw std::runtime_error("no piece in the tray");
    }

    // Seconds of one frame of the game as the window loop runs it, and of its parts.
    struct Times {
        double logic = 0.0;
        double drawing = 0.0;
        double presenting = 0.0;
        [[nodiscard]] double Frame() const { return logic + drawing + presenting; }
    };
    Times GameFrame() {
        Times times;
        auto start = std::chrono::steady_clock::now();
        program_->Frame();
        times.logic = Since(start);
        start = std::chrono::steady_clock::now();
        program_->Draw();
        times.drawing = Since(start);
        start = std::chrono::steady_clock::now();
        program_->Window()->Present();
        times.presenting = Since(start);
        return times;
    }

    double EmptyFrame() {
        const auto start = std::chrono::steady_clock::now();
        empty_->GetCanvas().Clear({30, 36, 51, 255});
        empty_->Present();
        return Since(start);
    }

    void Settle() {
        for (int i = 0; i < 30; ++i) GameFrame();
    }

private:
    static double Since(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<App::GameProgram> program_;
    std::unique_ptr<App::ControlSession> control_;
    std::unique_ptr<Sdl::Window> empty_;
};

void OpenLevels(RealGame& game) {
    game.Send("scene Levels");
    game.Send("wait 1");
}

// Level 1's course shows its first step a second after the board is ready and holds the board
// still until it is continued; the back key continues it.
void OpenGame(RealGame& game) {
    game.Send("scene Game");
    game.Send("wait 2.5");
    game.Send("key escape");
    game.Send("wait 0.5");
}

// The pyramid boost solves the board; the results open after the sparkle and their entrance.
void OpenResults(RealGame& game) {
    OpenGame(game);
    game.Send("tap " + game.CentreOf("Boost-pyramid"));
    for (int i = 0; i < 20 && !game.Send("dump LevelCompleted(Clone)")["ok"].get<bool>(); ++i)
        game.Send("wait 0.5");
    game.Send("wait 3");
}

// What moves in an animated frame; nothing for an idle one.
using Motion = void (*)(RealGame& game, std::int64_t frame);

void Still(RealGame& /*game*/, std::int64_t /*frame*/) {}

// A finger swiping to and fro over the level pages: every page moves every frame.
void SwipePages(RealGame& game, std::int64_t frame) {
    static std::string y;
    if (frame == 0) {
        const std::string centre = game.CentreOf("ScrollView");
        y = centre.substr(centre.find(' ') + 1);
        game.Send("press 540 " + y);
    }
    game.Send("move " + std::to_string(540 + ((frame % 60) - 30) * 8) + " " + y);
}

// A piece picked up from the tray and moved to and fro over the board.
void DragPiece(RealGame& game, std::int64_t frame) {
    if (frame == 0) game.Send("press " + game.PiecePoint());
    game.Send("move " + std::to_string(300 + static_cast<int>(frame % 120) * 4) + " 900");
}

void MeasureScene(benchmark::State& state, void (*open)(RealGame&), Motion motion) {
    RealGame game;
    if (!game.Ready()) {
        state.SkipWithError("no window");
        return;
    }
    open(game);
    game.Settle();
    RealGame::Times scene;
    double empty = 0.0;
    std::int64_t frame = 0;
    for (auto _ : state) {
        empty += game.EmptyFrame();
        motion(game, frame++);
        const RealGame::Times times = game.GameFrame();
        scene.logic += times.logic;
        scene.drawing += times.drawing;
        scene.presenting += times.presenting;
        state.SetIterationTime(times.Frame());
    }
    const auto perFrame = [&](double seconds) {
        return benchmark::Counter(seconds * 1000.0 / static_cast<double>(frame));
    };
    state.counters["empty_ms"] = perFrame(empty);
    // The software renderer draws what it was given when the frame is presented.
    state.counters["logic_ms"] = perFrame(scene.logic);
    state.counters["draw_ms"] = perFrame(scene.drawing);
    state.counters["present_ms"] = perFrame(scene.presenting);
    state.counters["of_empty"] = benchmark::Counter(scene.Frame() / empty);
}

void LevelsIdle(benchmark::State& state) {
    MeasureScene(state, OpenLevels, Still);
}
void LevelsAnimated(benchmark::State& state) {
    MeasureScene(state, OpenLevels, SwipePages);
}
void GameIdle(benchmark::State& state) {
    MeasureScene(state, OpenGame, Still);
}
void GameAnimated(benchmark::State& state) {
    MeasureScene(state, OpenGame, DragPiece);
}
void ResultsIdle(benchmark::State& state) {
    MeasureScene(state, OpenResults, Still);
}

BENCHMARK(LevelsIdle)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LevelsAnimated)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameIdle)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameAnimated)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ResultsIdle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
