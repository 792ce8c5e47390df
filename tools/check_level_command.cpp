/*
 * Adds a subcommand that checks one level definition file and prints a report as JSON. The file is
 * read and parsed, its design is checked against the game's piece templates, and only then is it
 * checked for being solvable. The exit code tells input that could not be used from a level that
 * was read but has problems.
 */
#include "tools/check_level_command.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/data_folder.h"
#include "platform/engine/game_resources_folder.h"
#include "platform/engine/resources.h"
#include "puzzle/level_definition/level_definition.h"
#include "puzzle/level_play/level_design_check.h"
#include "puzzle/level_play/level_solvability.h"
#include "tools/exit_codes.h"

namespace {

// For a definition that could be read and checked. A file that is missing or not JSON ends with
// kExitBadInput instead, so scripts can tell the two apart.
constexpr int kExitLevelProblems = 1;

struct CheckLevelQuery {
    std::string file;
    // Empty when the option is not given; the game's own resources folder is used then.
    std::string resources;
};

// Returns the exit code. Messages about unusable input go to stderr, so stdout carries either the
// report or nothing.
int CheckLevel(const CheckLevelQuery& query) {
    const std::optional<std::string> text = Engine::ReadWholeFile(query.file);
    if (!text) {
        std::cerr << "cannot read " << query.file << "\n";
        return kExitBadInput;
    }
    const std::optional<nlohmann::json> definition = ParseLevelDefinition(*text, query.file);
    if (!definition) {
        std::cerr << query.file << " is not JSON\n";
        return kExitBadInput;
    }
    Engine::Resources resources(query.resources.empty() ? Engine::GameResourcesFolder()
                                                        : std::filesystem::path(query.resources));
    LevelDesignReport report = CheckLevelDesign(*definition, resources);
    // Only a definition whose pieces were placed is built as designed (else it is generated).
    if (report.pieces > 0) {
        // Uses the level and the piece count found by the design check, so it has to come second.
        // Its problems join the same list before the report is printed and judged.
        for (std::string& problem :
             SolvabilityProblems(resources, report.level, report.expectedPieces, &*definition))
            report.problems.push_back(std::move(problem));
    }
    // Printed for a level with problems as well, so the reasons accompany the failing exit code.
    std::cout << report.ToJson().dump() << "\n";
    return report.Sound() ? kExitSuccess : kExitLevelProblems;
}

}  // namespace

void AddCheckLevelCommand(CLI::App& app, int& exitCode) {
    // Shared for the callback, which runs during parsing when this function has already returned.
    auto query = std::make_shared<CheckLevelQuery>();
    CLI::App* command = app.add_subcommand("check-level", "Check a designed level definition");
    command->add_option("file", query->file, "Level definition (JSON)")->required();
    command->add_option("--resources", query->resources,
                        "The game's resources folder (piece templates)");
    command->callback([query, &exitCode] { exitCode = CheckLevel(*query); });
}
