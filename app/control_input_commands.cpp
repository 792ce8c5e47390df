// The control protocol's pointer, keyboard and window commands. Positions are window pixels
// from the top-left corner, as a mouse reports them; each pointer event is followed by a frame.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "app/control_parsing.h"
#include "app/control_session.h"
#include "app/game_program.h"
#include "app/pad_input.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/keyboard_focus.h"
#include "platform/engine/view/navigation_input.h"

namespace App {

namespace {

// Travels as a plain int through Pointer and SendPointer, since the header that declares them does
// not know this enum.
enum PointerKind { kDown, kMoved, kUp };

// The wheel command takes degrees and the event gets them divided by this: 90 becomes 2, -45
// becomes -1.
constexpr float kWheelDegreesPerNotch = 45.0f;

}  // namespace

// Runs at the end of AddCommands and fills the same map, so a name used in both places would end
// up with the handler given here.
void ControlSession::AddInputCommands() {
    commands_["press"] = [this](const Arguments& a) { return Pointer(a, kDown); };
    commands_["move"] = [this](const Arguments& a) { return Pointer(a, kMoved); };
    commands_["release"] = [this](const Arguments& a) { return Pointer(a, kUp); };
    commands_["tap"] = [this](const Arguments& a) { return Tap(a); };
    commands_["drag"] = [this](const Arguments& a) { return Drag(a); };
    commands_["wheel"] = [this](const Arguments& a) { return Wheel(a); };
    commands_["key"] = [this](const Arguments& a) { return Key(a); };
    commands_["pad"] = [this](const Arguments& a) { return Pad(a); };
    commands_["type"] = [this](const Arguments& a) { return Type(a); };
    commands_["resize"] = [this](const Arguments& a) { return Resize(a); };
    commands_["orientation"] = [this](const Arguments& a) { return Orientation(a); };
    commands_["screenshot"] = [this](const Arguments& a) { return Screenshot(a); };
}

// The time is read before the event is handed over and the frame runs after it, so the events of
// one tap or drag are separated by a frame each.
void ControlSession::SendPointer(int kind, float x, float y) {
    const double now = program_.World().Clock().UnscaledTime();
    const Geometry::Vector2 at{x, y};
    switch (kind) {
        case kDown:
            program_.HandlePointer(Input::PointerDown{Input::kMousePointer, at, now});
            break;
        case kMoved:
            program_.HandlePointer(Input::PointerMoved{Input::kMousePointer, at, now});
            break;
        // Takes kUp and would also send a release for a value outside the enum.
        default:
            program_.HandlePointer(Input::PointerUp{Input::kMousePointer, at, now});
            break;
    }
    program_.Frame();
}

Json ControlSession::Pointer(const Arguments& arguments, int kind) {
    std::vector<float> point;
    // ParseNumbers sizes the vector to the argument count, so the test for two arguments is what
    // makes point[0] and point[1] valid below.
    if (arguments.size() != 2 || !ParseNumbers(arguments, point))
        return Failure("usage: press|move|release X Y");
    SendPointer(kind, point[0], point[1]);
    return Clock();
}

Json ControlSession::Tap(const Arguments& arguments) {
    std::vector<float> point;
    if (arguments.size() != 2 || !ParseNumbers(arguments, point)) return Failure("usage: tap X Y");
    SendPointer(kDown, point[0], point[1]);
    // The press has already had its frame when the release is sent, so a tap costs two frames.
    SendPointer(kUp, point[0], point[1]);
    return Clock();
}

Json ControlSession::Drag(const Arguments& arguments) {
    std::vector<float> values;
    // The optional duration must be above 0 and at most 600 seconds, which limits a drag to 36000
    // moves.
    if ((arguments.size() != 4 && arguments.size() != 5) || !ParseNumbers(arguments, values) ||
        (values.size() == 5 && !(values[4] > 0.0f && values[4] <= 600.0f)))
        return Failure("usage: drag X1 Y1 X2 Y2 [SECONDS]");
    const float seconds = values.size() == 5 ? values[4] : 0.3f;
    // Sixty moves for each second: the default 0.3 gives 18 moves, so 20 frames with the press and
    // the release. A very short drag such as 0.005 seconds rounds to 0 moves; the minimum of 1
    // keeps the division by steps below valid.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
    SendPointer(kDown, values[0], values[1]);
    // Starts at 1 because the press already stands on the first point, and ends with t at 1, on
    // the last point. From x 0 to x 90 in 18 steps, the pointer moves 5 pixels a frame.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        SendPointer(kMoved, values[0] + (values[2] - values[0]) * t,
                    values[1] + (values[3] - values[1]) * t);
    }
    SendPointer(kUp, values[2], values[3]);
    return Clock();
}

Json ControlSession::Wheel(const Arguments& arguments) {
    std::vector<float> values;
    if (arguments.size() != 3 || !ParseNumbers(arguments, values))
        return Failure("usage: wheel X Y DEGREES");
    const double now = program_.World().Clock().UnscaledTime();
    // The event carries its own position, so the command sends no pointer move first.
    program_.HandlePointer(
        Input::WheelTurned{{values[0], values[1]}, values[2] / kWheelDegreesPerNotch, now});
    program_.Frame();
    return Clock();
}

Json ControlSession::Key(const Arguments& arguments) {
    if (arguments.size() != 1) return Failure("usage: key [ctrl+][shift+]NAME");
    std::string name = arguments[0];
    bool shift = false;
    bool ctrl = false;
    // Passes repeat until one strips nothing, so the prefixes may come in either order.
    // "ctrl+shift+z" becomes "shift+z" in the first pass, "z" in the second, and the third ends
    // the loop. A bare "shift+" is not stripped, so the name never becomes empty.
    for (bool found = true; found;) {
        found = false;
        for (auto [prefix, held] : {std::pair{"shift+", &shift}, std::pair{"ctrl+", &ctrl}})
            if (name.starts_with(prefix) && name.size() > std::string_view(prefix).size()) {
                name.erase(0, std::string_view(prefix).size());
                *held = found = true;
            }
    }
    auto& keyboard = program_.World().Service<Engine::KeyboardFocus>();
    // The special keys below count only without modifiers; with one held, their names go on to
    // NavigationForKey.
    const bool plain = !shift && !ctrl;
    if (plain && (name == "escape" || name == "back")) {
        program_.HandlePointer(Input::BackPressed{program_.World().Clock().UnscaledTime()});
    } else if (plain && name == "backspace") {
        keyboard.HandleKey(Engine::EditKey::Backspace);
    } else if (plain && (name == "enter" || name == "return") && keyboard.WantsText()) {
        // Taken only while the keyboard focus wants text. Otherwise enter falls through to
        // NavigationForKey like the other navigation keys.
        keyboard.HandleKey(Engine::EditKey::Enter);
    } else if (plain && name == "f2") {
        // A refused save returns at once, without running a frame.
        if (!program_.SaveLevel())
            return Failure("no level saved (f2 saves the level on the board with --dev)");
    } else if (const auto press = Engine::NavigationForKey(name, shift, ctrl)) {
        program_.World().Service<Engine::NavigationInput>().Press(press->action, press->large);
    } else {
        return Failure("unknown key '" + arguments[0] +
                       "' (known: escape, backspace, enter, space, tab, left, right, up, down, "
                       "q, e, pageup, pagedown, f2, with shift+ and ctrl+ for tab, the arrows, "
                       "ctrl+z, ctrl+shift+z, ctrl+y, ctrl+r)");
    }
    // Reached by the keys that were accepted; the failures above leave the game's time where it
    // was.
    program_.Frame();
    return Clock();
}

Json ControlSession::Pad(const Arguments& arguments) {
    constexpr const char* kUsage =
        "usage: pad BUTTON (a, b, x, y, back, start, leftshoulder, rightshoulder, dpup, dpdown, "
        "dpleft, dpright) | pad axis leftx|lefty VALUE (-1 to 1, y positive down)";
    if (arguments.size() == 1) {
        if (!PressPadButton(program_, arguments[0])) return Failure(kUsage);
    } else if (arguments.size() == 3 && arguments[0] == "axis") {
        float value = 0.0f;
        // Tested from left to right, so MovePadAxis is called only with a number from -1 to 1.
        // When it refuses the axis name, the answer is the same usage text.
        if (!ParseNumber(arguments[2], value) || !(value >= -1.0f && value <= 1.0f) ||
            !MovePadAxis(program_, arguments[1], value))
            return Failure(kUsage);
    } else {
        return Failure(kUsage);
    }
    program_.Frame();
    return Clock();
}

Json ControlSession::Type(const Arguments& arguments) {
    if (arguments.empty()) return Failure("usage: type TEXT");
    std::string text;
    // Execute has split the line at white space, so the words are joined again with single spaces:
    // "type a   b" enters "a b". Leading, trailing and repeated spaces cannot be typed this way.
    for (const std::string& word : arguments) text += (text.empty() ? "" : " ") + word;
    program_.World().Service<Engine::KeyboardFocus>().HandleText(text);
    program_.Frame();
    return Clock();
}

Json ControlSession::Resize(const Arguments& arguments) {
    std::vector<int> size;
    if (arguments.size() != 2 || !ParseNumbers(arguments, size) || size[0] < 64 || size[1] < 64 ||
        size[0] > 16384 || size[1] > 16384)
        return Failure("usage: resize WIDTH HEIGHT (64 to 16384 pixels)");
    program_.Resize(size[0], size[1]);
    program_.Frame();
    // The answer is read back from the screen, because GameProgram::Resize passes on the size the
    // window reports, which may differ from the one asked for.
    const auto& screen = program_.World().GetScreen();
    return {{"ok", true},
            {"width", screen.Width()},
            {"height", screen.Height()},
            {"orientation", Engine::ToString(screen.Orientation())}};
}

Json ControlSession::Orientation(const Arguments& arguments) {
    // A missing or unknown name, or more than one argument, falls through to the usage text. A
    // match sets the orientation without running a frame, unlike resize, so a caller who wants its
    // effects must step.
    if (arguments.size() == 1)
        for (const auto& [name, orientation] : Engine::kOrientationNames)
            if (arguments[0] == name) {
                program_.World().GetScreen().SetOrientation(orientation);
                return {{"ok", true}, {"orientation", Engine::ToString(orientation)}};
            }
    // Built from the same table as the lookup above, so a new orientation shows up in the message
    // by itself. The separator is a space before the first name and '|' before the later ones.
    std::string usage = "usage: orientation";
    char separator = ' ';
    for (const auto& [name, orientation] : Engine::kOrientationNames) {
        usage += separator;
        usage += name;
        separator = '|';
    }
    return Failure(usage);
}

Json ControlSession::Screenshot(const Arguments& arguments) {
    // The path is a single word: a file name with a space arrives as two arguments and is refused.
    if (arguments.size() != 1) return Failure("usage: screenshot FILE");
    // Draws the present state of the game without running a frame, so a picture does not move the
    // clock.
    if (!program_.Screenshot(arguments[0])) return Failure("could not write " + arguments[0]);
    return {{"ok", true}, {"file", arguments[0]}};
}

}  // namespace App
