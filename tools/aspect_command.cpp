/*
 * Adds a subcommand that turns a screen size and an orientation into one factor and prints it as
 * JSON. The options are checked while the command line is parsed, so the callback computes from
 * values that are already valid.
 */
#include "tools/aspect_command.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "puzzle/level_definition/aspect_factor.h"
#include "tools/exit_codes.h"
#include "tools/orientation_names.h"
#include "tools/polygon_json.h"

namespace {

struct AspectQuery {
    int width = 0;
    int height = 0;
    std::string orientation;
};

}  // namespace

void AddAspectCommand(CLI::App& app, int& exitCode) {
    // Shared, because the options write into it and the callback reads it only when the command
    // line is parsed, after this function has returned. The callback's copy keeps it alive;
    // exitCode is held by reference and must outlive the parse too.
    auto query = std::make_shared<AspectQuery>();
    CLI::App* command =
        app.add_subcommand("aspect", "The aspect factor of a screen for level definitions");
    command->add_option("width", query->width, "Screen width in pixels")
        ->required()
        ->check(CLI::PositiveNumber);
    command->add_option("height", query->height, "Screen height in pixels")
        ->required()
        ->check(CLI::PositiveNumber);
    // Only names found in OrientationNames pass, so the lookup with at() in the callback finds its
    // entry.
    command->add_option("orientation", query->orientation, "Device orientation")
        ->required()
        ->check(CLI::IsMember(OrientationNames()));
    command->callback([query, &exitCode] {
        const float factor =
            AspectFactor(query->width, query->height, OrientationNames().at(query->orientation));
        // A float placed in JSON directly is widened to double, and 0.1f would print as
        // 0.10000000149011612; hence the conversion first.
        std::cout << nlohmann::json{{"factor", ShortestDecimal(factor)}}.dump() << '\n';
        exitCode = kExitSuccess;
    });
}
