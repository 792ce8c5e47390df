/*
 * Tells whether two polygons overlap and prints the area behind the answer. RunOverlap intersects
 * them once and takes both values from that one result, so they describe the same shape.
 */
#include "tools/overlap_command.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "puzzle/geometry/overlap_polygons.h"
#include "puzzle/geometry/polygon_clipper.h"
#include "tools/exit_codes.h"
#include "tools/polygon_json.h"

namespace {

int RunOverlap() {
    const std::optional<PolygonList> polygons = ReadPolygonsFromStandardInput("overlap", 2);
    // The reader has already written the reason to standard error, so only the exit code is left
    // to set.
    if (!polygons) return kExitBadInput;
    const PolygonList common = PolygonClipper::Polygons(*polygons, ClipperLib::ctIntersection);
    std::cout << nlohmann::json{{"overlap", OverlapPolygons(common)},
                                {"area", ShortestDecimal(DecidingArea(common))}}
                     .dump()
              << '\n';
    return kExitSuccess;
}

}  // namespace

void AddOverlapCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand(
        "overlap",
        "Whether two polygons overlap: reads [[[x, y], ...], [[x, y], ...]] from standard input");
    command->callback([&exitCode] { exitCode = RunOverlap(); });
}
