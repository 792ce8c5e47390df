/*
 * Turns the program's arguments into an Options value or an exit code. CLI11 writes the flags and
 * the server address straight into the options, while the window size, the seed and the data
 * folder go through local variables and are checked or converted after parsing. The checks run in
 * order, and the first failure ends the call with code 2 and a message on standard error.
 */
#include "app/command_line.h"

// CLI11's split() makes GCC 12 report a null dereference inside the standard library's string
// move while a vector grows, where no pointer can be null: quieted for CLI11's lines only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop
#include <charconv>
#include <iostream>

#include "platform/engine/data_folder.h"

namespace App {

namespace {

// Splits at the first 'x' and wants each part read to its end: "800x600" gives 800 and 600, but
// "800x600x2" fails on its second part, "600x2". The width may already be written when the height
// is refused, so the outputs count only when the result is true.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    auto readPart = [](std::string_view part, int& out) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc{} && end == part.data() + part.size() && out >= 64 &&
               out <= 16384;
    };
    return readPart(std::string_view(text).substr(0, cross), width) &&
           readPart(std::string_view(text).substr(cross + 1), height);
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    CLI::App cli{"Tangram: lay the pieces on the silhouette."};
    Options options;
    options.dataDir = Engine::DefaultDataFolderPath();
    // Set before the option is added, because capture_default_str() puts the value of that moment
    // into the help text.
    std::string dataDir = options.dataDir.string();
    std::string size;
    std::uint64_t seed = 0;
    cli.add_option("--data-dir", dataDir, "Folder of the saved progress and preferences")
        ->capture_default_str();
    cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 720x1280)");
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the random numbers, for repeatable runs");
    cli.add_flag("--dev", options.dev, "Development build: level authoring on, analytics off");
    cli.add_flag("--headless", options.headless, "No window: draw offscreen");
    cli.add_flag(
        "--draw", options.draw,
        "With --headless: draw every frame, as a window does (for measurements and drawing tests)");
    cli.add_flag("--control", options.control,
                 "Read control commands from standard input, one per line");
    cli.add_option("--server", options.serverUrl, "Address of the game's backend, http://HOST:PORT")
        ->capture_default_str();
    cli.add_flag("--offline", options.offline, "Play without the backend");
    cli.set_version_flag("--version", std::string("tangram ") + TANGRAM_VERSION +
                                          " (version code " + std::to_string(TANGRAM_VERSION_CODE) +
                                          ")");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version by exception as well; exit() prints their text or the
        // error and returns the code, 0 for those two.
        return {std::nullopt, cli.exit(error)};
    }
    // Without --size the text stays empty, and width and height keep the defaults of Options.
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        std::cerr << "--size: expected WIDTHxHEIGHT with each side from 64 to 16384, got '" << size
                  << "'\n";
        return {std::nullopt, 2};
    }
    if (!options.serverUrl.starts_with("http://") && !options.serverUrl.starts_with("https://")) {
        std::cerr << "--server: expected an address starting with http:// or https://, got '"
                  << options.serverUrl << "'\n";
        return {std::nullopt, 2};
    }
    if (dataDir.empty()) {
        std::cerr << "--data-dir: expected a folder; an empty path would put the saved progress "
                     "in whatever folder the game is started from\n";
        return {std::nullopt, 2};
    }
    // The count tells an explicit "--seed 0" from no seed at all, which leaves the field empty and
    // lets GameProgram draw a random one.
    if (seedOption->count() > 0) options.seed = seed;
    options.dataDir = dataDir;
    return {options, 0};
}

}  // namespace App
