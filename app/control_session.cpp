/*
 * Drives the game by lines of text and answers in JSON. Run reads the lines and hands them to
 * Answer, which passes those that aren't blank to Execute; there the first word picks a handler
 * from commands_ and the remaining words become its arguments. Handlers act on the game through
 * program_, and those that let game time pass do so by running frames before they answer. The quit
 * command and the game's own wish to end both stop the loop in Run.
 */
#include "app/control_session.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <iostream>
#include <sstream>

#include "app/control_parsing.h"
#include "app/game_program.h"
#include "app/object_dump.h"
#include "platform/engine/log.h"
#include "platform/sdl/clipboard.h"
#include "platform/services/date_text.h"
#include "velmora/preferences/json_prefs.h"

namespace App {

namespace {

// 3,155,760,000 seconds, counting 365.25 days to the year; the limit holds for the sum of the
// moves, not for one command.
constexpr double kLongestClockMove = 100.0 * 365.25 * 24.0 * 3600.0;

// Texts of an answer may quote the line, which need not be UTF-8: such bytes are written as
// replacement characters, so every line gets its one JSON answer.
std::string AnswerText(const Json& answer) {
    // The indent of -1 keeps the answer on one line, and line breaks inside texts are escaped, so
    // the reader can take one line as one answer. The false leaves valid characters beyond ASCII
    // unescaped.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

ControlSession::ControlSession(GameProgram& program) : program_(program) {
    AddCommands();
}

// The handlers capture this session's address, so a copied session would still run its commands on
// the original.
void ControlSession::AddCommands() {
    commands_["step"] = [this](const Arguments& a) { return Step(a); };
    commands_["wait"] = [this](const Arguments& a) { return Wait(a); };
    commands_["dump"] = [this](const Arguments& a) { return Dump(a); };
    commands_["app"] = [this](const Arguments& a) { return Application(a); };
    commands_["quit"] = [this](const Arguments& a) { return Quit(a); };
    commands_["scene"] = [this](const Arguments& a) { return Scene(a); };
    commands_["prefs"] = [this](const Arguments& a) { return Preferences(a); };
    commands_["clock"] = [this](const Arguments& a) { return MoveClock(a); };
    commands_["presented"] = [this](const Arguments& a) { return Presented(a); };
    commands_["clipboard"] = [this](const Arguments& a) { return Clipboard(a); };
    AddInputCommands();
}

Json ControlSession::Execute(std::string_view line) {
    const auto tokens = Tokens(line);
    if (tokens.empty()) return Failure("empty command");
    const auto command = commands_.find(tokens.front());
    if (command == commands_.end()) return Failure("unknown command '" + tokens.front() + "'");
    // A handler's exception becomes an ordinary failure answer, so the session goes on with the
    // next line.
    try {
        return command->second(Arguments(tokens.begin() + 1, tokens.end()));
    } catch (const std::exception& error) {
        return Failure(std::string("the command failed: ") + error.what());
    }
}

// The common answer of commands that run frames; a caller can compare two of them to see how far
// the game moved.
Json ControlSession::Clock() const {
    const auto& clock = program_.World().Clock();
    return {{"ok", true}, {"frame", clock.FrameCount()}, {"time", clock.Time()}};
}

Json ControlSession::Presented(const Arguments& arguments) const {
    if (!arguments.empty()) return Failure("usage: presented");
    Json answer = Clock();
    // Counts pictures rather than game frames: GameProgram::Frame presents by itself only with
    // --headless and --draw, so this number and "frame" can differ.
    answer["presented"] = program_.PresentedFrames();
    return answer;
}

// What the game last put on the clipboard (SDL keeps it when headless).
Json ControlSession::Clipboard(const Arguments& arguments) const {
    if (!arguments.empty()) return Failure("usage: clipboard");
    return {{"ok", true}, {"text", Sdl::ClipboardText()}};
}

Json ControlSession::Step(const Arguments& arguments) {
    long frames = 0;
    // "step 0" is valid and just reports the clock.
    if (arguments.size() != 1 || !ParseNumber(arguments[0], frames) || frames < 0 ||
        frames > kMostFramesPerCommand)
        return Failure("usage: step N (a whole number of frames from 0 to 10000000)");
    for (long i = 0; i < frames; ++i) program_.Frame();
    return Clock();
}

Json ControlSession::Wait(const Arguments& arguments) {
    double seconds = 0.0;
    // The product keeps the wait within the frame limit at 60 frames a second, so about 166,666
    // seconds is the longest accepted.
    if (arguments.size() != 1 || !ParseNumber(arguments[0], seconds) || !std::isfinite(seconds) ||
        seconds < 0.0 || seconds * 60.0 > kMostFramesPerCommand)
        return Failure("usage: wait S (seconds of game time, 0 or more)");
    auto& world = program_.World();
    // With the clock stopped, game time cannot pass: wait that long in real frames instead.
    if (world.Clock().Speed() <= 0.0f) {
        // Rounds up so that the wait is not cut short: 0.5 seconds gives 30 frames and 0.51 gives
        // 31. The small subtraction keeps a product a hair above a whole number from costing one
        // more frame.
        const auto frames = static_cast<long>(std::ceil(seconds * 60.0 - 1e-9));
        for (long i = 0; i < frames; ++i) program_.Frame();
        return Clock();
    }
    const double until = world.Clock().Time() + seconds;
    // Game time is compared, so a slowed game takes more frames for the same wait. The tolerance
    // ends the loop when the summed frame times fall a hair short of the target, and the frame
    // limit ends it if the clock stops on the way.
    for (long i = 0; world.Clock().Time() + 1e-9 < until && i < kMostFramesPerCommand; ++i)
        program_.Frame();
    return Clock();
}

Json ControlSession::Preferences(const Arguments& arguments) const {
    if (!arguments.empty()) return Failure("usage: prefs");
    // The game's document as it is in memory, scrambled entries and all.
    Json game = Json::parse(Velmora::Preferences::JSONPrefs::String(), nullptr, false);
    // The parse above is told not to throw, so bad text shows up as a discarded value.
    if (game.is_discarded()) return Failure("the game's preferences do not render as JSON");
    return {
        {"ok", true}, {"prefs", std::move(game)}, {"engine", program_.Preferences().Document()}};
}

Json ControlSession::MoveClock(const Arguments& arguments) {
    double seconds = 0.0;
    // The sign is required and then cut off, because from_chars accepts no leading plus. "+90"
    // gives 90, a lone "+" is too short, and "+-5" parses as -5 and is refused as negative.
    if (arguments.size() != 1 || arguments[0].size() < 2 || arguments[0][0] != '+' ||
        !ParseNumber(arguments[0].substr(1), seconds) || !std::isfinite(seconds) || seconds < 0.0)
        return Failure("usage: clock +S (seconds to move the corrected clock forward, 0 or more)");
    GameTimeClock* clock = program_.SteerableClock();
    // GameProgram makes this clock only with --headless and --control together.
    if (clock == nullptr) return Failure("the corrected clock follows the device here");
    // Dates stay in the range the game writes and reads (and the milliseconds in range).
    const double movedSoFar = std::chrono::duration<double>(clock->Advanced()).count();
    // Earlier moves count too: after 60 years, at most 40 more are accepted. The test must come
    // before the conversion to milliseconds, which a huge number would overflow.
    if (seconds > kLongestClockMove - movedSoFar)
        return Failure("the corrected clock moves at most a century ahead in all");
    clock->Advance(
        std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
    return {{"ok", true},
            {"utc", Services::FormatDateText(clock->UtcNow())},
            {"local", Services::FormatDateText(clock->Now())}};
}

Json ControlSession::Scene(const Arguments& arguments) {
    if (arguments.size() > 1) return Failure("usage: scene [NAME]");
    auto& world = program_.World();
    if (arguments.size() == 1) {
        // Looked up before loading, so a misspelled name leaves the current scene in place.
        if (!world.GetResources().Locate("Scenes/" + arguments[0], {".json"}))
            return Failure("no scene is named '" + arguments[0] + "'");
        program_.LoadScene(arguments[0]);
        program_.Frame();
    }
    return {{"ok", true}, {"scene", world.SceneName()}};
}

Json ControlSession::Dump(const Arguments& arguments) {
    if (arguments.size() > 1) return Failure("usage: dump [NAME]");
    if (arguments.empty()) return {{"ok", true}, {"objects", DumpWorld(program_.World())}};
    Json object = DumpWorld(program_.World(), arguments[0]);
    // With a name given, DumpWorld reports no match as null.
    if (object.is_null()) return Failure("no object is named '" + arguments[0] + "'");
    return {{"ok", true}, {"object", std::move(object)}};
}

Json ControlSession::Application(const Arguments& arguments) {
    if (arguments.size() == 1 && (arguments[0] == "pause" || arguments[0] == "resume")) {
        // Runs no frame; the caller has to step to see what the game does next.
        program_.World().ApplicationPause(arguments[0] == "pause");
        return {{"ok", true}};
    }
    return Failure("usage: app pause | app resume");
}

Json ControlSession::Quit(const Arguments& arguments) {
    if (!arguments.empty()) return Failure("usage: quit");
    program_.Quit();
    // Set after Quit() has returned: if that throws, Execute answers with a failure, the flag
    // stays false, and Run calls Quit() again when it ends.
    quitRequested_ = true;
    return {{"ok", true}};
}

bool ControlSession::Ended() const {
    return quitRequested_ || program_.QuitRequested();
}

void ControlSession::Answer(std::string_view line, std::ostream& out) {
    // The '\r' makes an empty line with Windows line ends count as blank.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return;
    // Flushed at once, since a program at the other end of a pipe may wait for this answer before
    // it sends more.
    out << AnswerText(Execute(line)) << '\n' << std::flush;
}

int ControlSession::Run(std::istream& in, std::ostream& out) {
    // Ended() is tested before reading, so no further line is taken from the input after a quit.
    for (std::string line; !Ended() && std::getline(in, line);) Answer(line, out);
    // The quit command has already called program_.Quit(); the end of the input and the game's own
    // quit button have not.
    if (!quitRequested_) program_.Quit();
    return 0;
}

}  // namespace App
