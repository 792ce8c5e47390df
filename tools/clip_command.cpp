/*
 * Adds a clip subcommand that reads polygons as JSON from standard input and writes their union or
 * intersection as JSON to standard output. The command line chooses the operation, and RunClip
 * parses, clips and prints, turning malformed input into a message and kExitBadInput.
 */
#include "tools/clip_command.h"

#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "puzzle/geometry/polygon_clipper.h"
#include "tools/exit_codes.h"
#include "tools/polygon_json.h"

namespace {

const std::map<std::string, ClipperLib::ClipType> kOperations{
    {"union", ClipperLib::ctUnion}, {"intersection", ClipperLib::ctIntersection}};

int RunClip(ClipperLib::ClipType operation) {
    try {
        const PolygonList polygons = PolygonsFromJson(nlohmann::json::parse(std::cin));
        // A union takes the list at any length, but an intersection needs exactly two. Throwing
        // here sends the message through the same handler as badly shaped polygons.
        if (operation == ClipperLib::ctIntersection && polygons.size() != 2) {
            throw PolygonJsonError("an intersection takes exactly two polygons");
        }
        std::cout << PolygonsToJson(PolygonClipper::Polygons(polygons, operation)).dump() << '\n';
        return kExitSuccess;
    } catch (const nlohmann::json::parse_error& error) {
        std::cerr << "tangram-tool clip: input is not JSON: " << error.what() << '\n';
    } catch (const PolygonJsonError& error) {
        std::cerr << "tangram-tool clip: " << error.what() << '\n';
    }
    return kExitBadInput;
}

}  // namespace

void AddClipCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand(
        "clip", "Unite or intersect polygons: reads [[[x, y], ...], ...] from standard input");
    // Shared so that the value outlives this function: the option writes to it and the callback
    // reads it during parsing. The initial union is a placeholder, since the option is required.
    auto operation = std::make_shared<ClipperLib::ClipType>(ClipperLib::ctUnion);
    command->add_option("operation", *operation, "union or intersection")
        ->required()
        ->transform(CLI::CheckedTransformer(kOperations));
    command->callback([operation, &exitCode] { exitCode = RunClip(*operation); });
}
