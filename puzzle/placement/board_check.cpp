/*
 * Turns hint pieces into named world outlines and runs four independent checks on them: inside,
 * overlaps, holes and area. Each check appends its findings to one shared list and none stops the
 * others, so a board with several problems reports them all, in that order.
 */
#include "puzzle/placement/board_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/geometry/polygon_area.h"
#include "puzzle/geometry/piece_geometry.h"
#include "puzzle/geometry/polygon_clipper.h"
#include "puzzle/placement/placement_rules.h"

namespace {

// The silhouette's area may differ this much from the pieces' (the snapping of its points).
constexpr double kAreaTolerance = 0.01;

// InsideShare gives a fraction, so the message multiplies by 100: a failing share of 0.85 reads
// "85 % inside".
void CheckInside(const Polygon& silhouette, const std::vector<HintPlace>& places,
                 std::vector<std::string>& problems) {
    for (const HintPlace& place : places) {
        const float share = InsideShare(silhouette, place.outline);
        if (!IsInsideShare(share))
            problems.push_back(
                fmt::format("the place of {} fails the inside test ({:.0f} % inside)", place.name,
                            share * 100.0f));
    }
}

// Either piece may be laid first, so both orders must pass.
void CheckOverlaps(const std::vector<HintPlace>& places, std::vector<std::string>& problems) {
    // Starting `j` after `i` visits each pair once: three places give 0-1, 0-2 and 1-2, and an
    // overlap is reported a single time.
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            if (OverlapsCorrectPiece(places[i].outline, places[j].outline) ||
                OverlapsCorrectPiece(places[j].outline, places[i].outline))
                problems.push_back(
                    fmt::format("the places of {} and {} overlap", places[i].name, places[j].name));
}

// The figure the pieces make, fused as the silhouette is: its clockwise outlines are holes.
void CheckHoles(const std::vector<HintPlace>& places, std::vector<std::string>& problems) {
    PolygonList outlines;
    for (const HintPlace& place : places) outlines.push_back(place.outline);
    const PolygonList figure = PolygonClipper::Polygons(outlines, ClipperLib::ctUnion);
    const auto holes = std::count_if(figure.begin(), figure.end(), [](const Polygon& part) {
        return Geometry::SignedArea(part) < 0.0f;
    });
    if (holes > 0) problems.push_back(fmt::format("the pieces' figure has {} hole(s)", holes));
}

// Compares by ratio, so the tolerance scales with the board: pieces of 10.00 in all accept a
// silhouette of 10.05 (off by 0.005), while 10.20 (off by 0.02) is reported as 1.020 times. The
// pieces' areas are summed, not fused, so overlapping parts count twice.
void CheckArea(const Polygon& silhouette, const std::vector<HintPlace>& places,
               std::vector<std::string>& problems) {
    double piecesArea = 0.0;
    for (const HintPlace& place : places) piecesArea += Geometry::Area(place.outline);
    const double silhouetteArea = PolygonClipper::FilledArea({silhouette});
    // The test for zero comes first and guards the division; a board without any piece area is
    // always a problem and reports a ratio of 0.
    if (piecesArea <= 0.0 || std::abs(silhouetteArea / piecesArea - 1.0) > kAreaTolerance)
        problems.push_back(fmt::format(
            "the silhouette's area is {:.3f} times the pieces' ({:.2f} against {:.2f})",
            piecesArea > 0.0 ? silhouetteArea / piecesArea : 0.0, silhouetteArea, piecesArea));
}

}  // namespace

// Keeps the order of `hintPieces`. The pointers must not be null, as each is dereferenced.
std::vector<HintPlace> HintPlacesOf(const std::vector<const Engine::GameObject*>& hintPieces) {
    std::vector<HintPlace> places;
    places.reserve(hintPieces.size());
    for (const Engine::GameObject* piece : hintPieces)
        places.push_back({piece->Name(), GetPolygonFromPiece(*piece)});
    return places;
}

std::vector<std::string> BoardProblems(const Polygon& silhouette,
                                       const std::vector<HintPlace>& places) {
    std::vector<std::string> problems;
    CheckInside(silhouette, places, problems);
    CheckOverlaps(places, problems);
    CheckHoles(places, problems);
    CheckArea(silhouette, places, problems);
    return problems;
}
