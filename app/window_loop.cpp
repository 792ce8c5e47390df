#include "app/window_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <type_traits>

#include "app/game_program.h"
#include "platform/engine/ui/keyboard_focus.h"
#include "platform/engine/view/scene_drawer.h"
#include "platform/sdl/events.h"

namespace App {

namespace {

// A frame never counts for more than this, so a stall (a dragged window) does not jump the game.
constexpr double kLongestFrame = 0.1;
// The game's logic steps at least this often; a frame that shows nothing new waits for it.
constexpr std::chrono::microseconds kStep{16667};
// Development builds write the level on the board as its definition.
constexpr SDL_Keycode kSaveLevelKey = SDLK_F2;

}  // namespace

int RunWindow(GameProgram& program) {
    Sdl::Window* window = program.Window();
    if (window == nullptr) return 1;
    bool running = true;
    auto last = std::chrono::steady_clock::now();
    bool exposed = true;
    while (running && !program.QuitRequested()) {
        for (const Sdl::Event& event : Sdl::PollEvents(*window)) {
            std::visit(
                [&](const auto& happened) {
                    using Kind = std::decay_t<decltype(happened)>;
                    if constexpr (std::is_same_v<Kind, Input::RawEvent>) {
                        program.HandlePointer(happened);
                    } else if constexpr (std::is_same_v<Kind, Sdl::WindowResized>) {
                        program.World().GetScreen().Resize(happened.width, happened.height);
                    } else if constexpr (std::is_same_v<Kind, Sdl::QuitRequested>) {
                        running = false;
                    } else if constexpr (std::is_same_v<Kind, Sdl::WindowExposed>) {
                        exposed = true;
                    } else if constexpr (std::is_same_v<Kind, Sdl::TextEntered>) {
                        program.World().Service<Engine::KeyboardFocus>().HandleText(happened.text);
                    } else if constexpr (std::is_same_v<Kind, Sdl::KeyPressed>) {
                        auto& keyboard = program.World().Service<Engine::KeyboardFocus>();
                        if (happened.key == SDLK_BACKSPACE)
                            keyboard.HandleKey(Engine::EditKey::Backspace);
                        if (happened.key == SDLK_RETURN || happened.key == SDLK_KP_ENTER)
                            keyboard.HandleKey(Engine::EditKey::Enter);
                        if (happened.key == kSaveLevelKey && !happened.repeat &&
                            program.GetOptions().dev)
                            program.SaveLevel();
                    }
                },
                event);
        }
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        program.Frame(std::min(seconds, kLongestFrame));
        window->SetTextInput(program.World().Service<Engine::KeyboardFocus>().WantsText());
        Sdl::Canvas& canvas = window->GetCanvas();
        // A frame that draws what the last one drew leaves the picture in the window as it is
        // (software renderer): nothing to present, and nothing to do until the next step.
        if (program.World().Service<Engine::SceneDrawer>().Draw(canvas) || exposed) {
            window->Present();
            exposed = false;
        } else {
            canvas.EndFrame();
            std::this_thread::sleep_until(now + kStep);
        }
    }
    program.Quit();
    return 0;
}

}  // namespace App
