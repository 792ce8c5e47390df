#pragma once
// The options of the tangram program.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
    std::filesystem::path dataDir;
    int width = 720;
    int height = 1280;
    std::optional<std::uint64_t> seed;
    bool dev = false;
    bool headless = false;
    bool control = false;
    bool draw = false;  // headless: draw every frame anyway (for measurements)
    // The game's backend; none with --offline.
    std::string serverUrl = "http://127.0.0.1:8787";
    bool offline = false;
};

struct ParsedCommandLine {
    std::optional<Options>
        options;  // none: exit with exitCode (after --help, --version or an error)
    int exitCode = 0;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace App
