// tangram-tool: command-line access to the game's rules and geometry.
// CLI11's split() makes GCC 12 report a null dereference inside the standard library's string
// move while a vector grows, where no pointer can be null: quieted for CLI11's lines only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include "tools/aspect_command.h"
#include "tools/check_level_command.h"
#include "tools/clip_command.h"
#include "tools/exit_codes.h"
#include "tools/gallery_command.h"
#include "tools/generate_command.h"
#include "tools/level_angle_command.h"
#include "tools/overlap_command.h"
#include "tools/prefs_command.h"
#include "tools/rules_command.h"

int main(int argc, char** argv) {
    CLI::App app{"Tangram game tool"};
    app.require_subcommand(1);
    int exitCode = kExitSuccess;
    AddClipCommand(app, exitCode);
    AddRulesCommand(app, exitCode);
    AddGenerateCommand(app, exitCode);
    AddCheckLevelCommand(app, exitCode);
    AddGalleryCommand(app, exitCode);
    AddOverlapCommand(app, exitCode);
    AddLevelAngleCommand(app, exitCode);
    AddAspectCommand(app, exitCode);
    AddPrefsCommand(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int parseExit = app.exit(error);
        return parseExit == 0 ? kExitSuccess : kExitBadInput;
    }
    return exitCode;
}
