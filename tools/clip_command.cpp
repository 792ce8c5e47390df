/*
 * Offers the `clip` subcommand, which reads polygons from standard input, unites or intersects
 * them and prints the result as JSON. AddClipCommand only registers the option and a callback; the
 * work happens in RunClip, once the command line has been parsed. The exit code goes through a
 * reference, which the caller must keep alive until then.
 */
#include "tools/clip_command.h"

#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "puzzle/geometry/polygon_clipper.h"
#include "tools/exit_codes.h"
#include "tools/polygon_json.h"

namespace {

const std::map<std::string, ClipperLib::ClipType> kOperations{
    {"union", ClipperLib::ctUnion}, {"intersection", ClipperLib::ctIntersection}};

// An intersection takes exactly two polygons (subject and clip), a union any number.
int RunClip(ClipperLib::ClipType operation) {
    const std::optional<PolygonList> polygons = ReadPolygonsFromStandardInput(
        "clip",
        operation == ClipperLib::ctIntersection ? std::optional<std::size_t>(2) : std::nullopt);
    if (!polygons) return kExitBadInput;
    std::cout << PolygonsToJson(PolygonClipper::Polygons(*polygons, operation)).dump() << '\n';
    return kExitSuccess;
}

}  // namespace

void AddClipCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand(
        "clip",
        "Unite or intersect polygons: reads [[[x, y], ...], ...] from standard input (at most " +
            std::to_string(kMostPolygons) + " polygons and " + std::to_string(kMostPoints) +
            " points)");
    // The callback holds a copy of this shared pointer, so the option still has somewhere to write
    // after this function has returned.
    auto operation = std::make_shared<ClipperLib::ClipType>(ClipperLib::ctUnion);
    command->add_option("operation", *operation, "union or intersection")
        ->required()
        ->transform(CLI::CheckedTransformer(kOperations));
    command->callback([operation, &exitCode] { exitCode = RunClip(*operation); });
}
