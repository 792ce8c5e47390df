#include "app/window_loop.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/control_session.h"
#include "app/game_program.h"
#include "app/pad_input.h"
#include "platform/engine/ui/keyboard_focus.h"
#include "platform/engine/view/navigation_input.h"
#include "platform/engine/view/scene_drawer.h"
#include "platform/sdl/events.h"
#include "platform/sdl/gamepads.h"

namespace App {

namespace {

// A frame never counts for more than this, so a stall (a dragged window) does not jump the game.
constexpr double kLongestFrame = 0.1;
// The game's logic steps at least this often; a frame that shows nothing new waits for it.
constexpr std::chrono::microseconds kStep{16667};
// Development builds write the level on the board as its definition.
constexpr SDL_Keycode kSaveLevelKey = SDLK_F2;

// Keyboard play: SDL's key name, lower case, with the modifiers held now.
void PressNavigationKey(Engine::World& world, const Sdl::KeyPressed& key) {
    std::string name = key.name;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const SDL_Keymod held = SDL_GetModState();
    if (const auto press =
            Engine::NavigationForKey(name, (held & KMOD_SHIFT) != 0, (held & KMOD_CTRL) != 0))
        world.Service<Engine::NavigationInput>().Press(press->action, press->large);
}

// The control lines standard input has ready, read without waiting so that the window's frames
// go on while the input is quiet.
class ReadyLines {
public:
    // The complete lines that arrived since the last call; at the end of the input, the last
    // line even without its newline.
    std::vector<std::string> Take() {
        std::vector<std::string> lines;
        while (!ended_ && Readable()) {
            std::array<char, 4096> buffer{};
            const ssize_t got = read(STDIN_FILENO, buffer.data(), buffer.size());
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) break;
            if (got <= 0) {
                ended_ = true;
                break;
            }
            pending_.append(buffer.data(), static_cast<std::size_t>(got));
        }
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            lines.push_back(pending_.substr(0, end));
            pending_.erase(0, end + 1);
        }
        if (ended_ && !pending_.empty()) lines.push_back(std::exchange(pending_, {}));
        return lines;
    }
    [[nodiscard]] bool Ended() const { return ended_; }

private:
    std::string pending_;
    bool ended_ = false;

    static bool Readable() {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        return poll(&input, 1, 0) > 0 && (input.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    }
};

}  // namespace

int RunWindow(GameProgram& program, ControlSession* control) {
    Sdl::Window* window = program.Window();
    if (window == nullptr) return 1;
    bool running = true;
    auto last = std::chrono::steady_clock::now();
    bool exposed = true;
    ReadyLines input;
    Sdl::Gamepads pads;
    while (running && !program.QuitRequested()) {
        if (control != nullptr) {
            const std::vector<std::string> lines = input.Take();
            for (const std::string& line : lines) {
                if (control->Ended()) break;
                control->Answer(line, std::cout);
            }
            if (control->Ended() || input.Ended()) break;
            // The commands ran frames of their own (and a screenshot draws into the canvas):
            // the window shows where they left the game.
            if (!lines.empty()) {
                exposed = true;
                last = std::chrono::steady_clock::now();
            }
        }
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
                    } else if constexpr (std::is_same_v<Kind, Sdl::PadAdded>) {
                        pads.Open(happened.deviceIndex);
                    } else if constexpr (std::is_same_v<Kind, Sdl::PadRemoved>) {
                        pads.Close(happened.instance);
                    } else if constexpr (std::is_same_v<Kind, Sdl::PadButton>) {
                        PressPadButton(program, happened.name);
                    } else if constexpr (std::is_same_v<Kind, Sdl::PadAxis>) {
                        MovePadAxis(program, happened.name, happened.value);
                    } else if constexpr (std::is_same_v<Kind, Sdl::TextEntered>) {
                        program.World().Service<Engine::KeyboardFocus>().HandleText(happened.text);
                    } else if constexpr (std::is_same_v<Kind, Sdl::KeyPressed>) {
                        auto& keyboard = program.World().Service<Engine::KeyboardFocus>();
                        if (happened.key == SDLK_BACKSPACE)
                            keyboard.HandleKey(Engine::EditKey::Backspace);
                        const bool enter =
                            happened.key == SDLK_RETURN || happened.key == SDLK_KP_ENTER;
                        // While a field takes the typing, letters and Space are text.
                        if (enter && keyboard.WantsText())
                            keyboard.HandleKey(Engine::EditKey::Enter);
                        else if (!keyboard.WantsText())
                            PressNavigationKey(program.World(), happened);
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
            program.Present();
            exposed = false;
        } else {
            canvas.EndFrame();
            std::this_thread::sleep_until(now + kStep);
        }
    }
    if (control == nullptr || !control->QuitRequested()) program.Quit();
    return 0;
}

}  // namespace App
