/*
 * Builds a designed level in a temporary world and gathers what is wrong with it as a list of
 * texts. CheckLevelDesign gives up at once only on a definition that cannot be read; after that
 * each check adds its problems and the next still runs, so one report can name several.
 * BuildDesignedPieces hands the placed outlines over by value, because its world ends with the
 * call, and the count, overlap and silhouette checks work on those outlines alone.
 */
#include "puzzle/level_play/level_design_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/component_registry.h"
#include "platform/engine/register_components.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/geometry/polygon_area.h"
#include "progression/levels/level_controller.h"
#include "puzzle/generation/generate_puzzle.h"
#include "puzzle/generation/register_generation_components.h"
#include "puzzle/generation/silhouette_workbench.h"
#include "puzzle/geometry/polygon_clipper.h"
#include "puzzle/level_definition/all_pieces.h"
#include "puzzle/level_definition/level_definition.h"
#include "puzzle/level_play/register_puzzle.h"

namespace {

// Two pieces may share this share of the smaller one's area (rounding along shared edges).
constexpr float kOverlapShare = 0.01f;

// DefinitionProblem has to pass the definition first: on a const JSON object operator[] does not
// create a missing key, so "pieces" must be there.
void CheckEntries(const nlohmann::json& definition, Engine::Resources& resources,
                  LevelDesignReport& report) {
    std::set<std::string> seen;
    const nlohmann::json& entries = definition["pieces"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A bad entry is skipped after its report, because reading "name" below throws when it is
        // not a string. The index in the texts counts from 0.
        if (const auto problem = EntryProblem(entries[i])) {
            report.problems.push_back(fmt::format("piece {}: {}", i, *problem));
            continue;
        }
        const std::string name = entries[i]["name"].get<std::string>();
        if (!resources.Locate("Pieces/" + name + "Pivot").has_value())
            report.problems.push_back(
                fmt::format("piece {}: no piece template \"{}Pivot\"", i, name));
        // insert reports false for a name already seen, so a name used three times gives two
        // problems, at its second and third entry. A name without a template is remembered too and
        // can be reported for both reasons.
        if (!seen.insert(name).second)
            report.problems.push_back(
                fmt::format("piece {}: \"{}\" is used twice; the tray has one of each", i, name));
    }
}

}  // namespace

// The registry is filled before the world is made and declared ahead of it, so it also outlives
// the world.
std::vector<DesignedPiece> BuildDesignedPieces(const nlohmann::json& definition,
                                               Engine::Resources& resources) {
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    RegisterGenerationComponents(registry);
    RegisterPuzzleComponents(registry);
    Engine::World world(resources, registry, 1);
    world.GetScreen().Resize(1080, 1920);
    const SilhouetteWorkbench bench = MakeSilhouetteWorkbench(world, PieceTemplatesIn(resources));
    // Built as the game builds it: there the board itself carries the small assembly scale.
    bench.board->Parent()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Scales multiply from parent to child, so with the parent at 1 the board's own factor is not
    // scaled a second time.
    bench.board->SetLocalScale(
        {kWorkbenchUnitsPerPixel, kWorkbenchUnitsPerPixel, kWorkbenchUnitsPerPixel});
    // The pieces are read straight after this call without running a frame, so the completion
    // callback has nothing to do.
    bench.generator->PopulateDataFromJson(definition, [] {});
    std::vector<DesignedPiece> pieces;
    // A piece without a polygon collider is left out, and CheckLevelDesign then sees it missing
    // from the piece count.
    for (const Engine::GameObject* piece : AllPieces(*bench.board))
        if (const auto* outline = piece->GetComponent<Engine::PolygonCollider>())
            pieces.push_back({piece->Name(), outline->WorldPath(0)});
    return pieces;
}

namespace {

// Two outlines can cross in several separate places, so the areas of all parts are added up.
// Outlines that do not meet give no parts and an area of 0.
float IntersectionArea(const Polygon& first, const Polygon& second) {
    float area = 0.0f;
    for (const Polygon& part :
         PolygonClipper::Polygons({first, second}, ClipperLib::ctIntersection))
        area += Geometry::Area(part);
    return area;
}

// The inner loop starts at i + 1, so each pair is tested once and no piece is tested against
// itself.
void CheckOverlaps(const std::vector<DesignedPiece>& pieces, LevelDesignReport& report) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            // The limit follows the smaller piece, so a small piece lying on a large one is still
            // noticed. With areas 2 and 8 the pair may share up to 0.02.
            const float smaller =
                std::min(Geometry::Area(pieces[i].outline), Geometry::Area(pieces[j].outline));
            if (IntersectionArea(pieces[i].outline, pieces[j].outline) > kOverlapShare * smaller)
                report.problems.push_back(
                    fmt::format("{} overlaps {}", pieces[i].name, pieces[j].name));
        }
}

// Clipper winds outer outlines and holes in opposite directions, so counting positive signed areas
// leaves the holes out. A ring of pieces yields one outer outline and one hole, and counts as 1.
int SilhouetteParts(const std::vector<DesignedPiece>& pieces) {
    PolygonList outlines;
    for (const DesignedPiece& piece : pieces) outlines.push_back(piece.outline);
    const PolygonList united = PolygonClipper::Polygons(outlines, ClipperLib::ctUnion);
    return static_cast<int>(std::count_if(united.begin(), united.end(), [](const Polygon& part) {
        return Geometry::SignedArea(part) > 0.0f;
    }));
}

}  // namespace

// A braced list whose items are all pairs led by a string becomes a JSON object, not an array.
nlohmann::json LevelDesignReport::ToJson() const {
    return {{"level", level},
            {"pieces", pieces},
            {"expected_pieces", expectedPieces},
            {"silhouette_parts", silhouetteParts},
            {"problems", problems}};
}

LevelDesignReport CheckLevelDesign(const nlohmann::json& definition, Engine::Resources& resources) {
    LevelDesignReport report;
    if (const auto problem = DefinitionProblem(definition)) {
        report.problems.push_back(*problem);
        return report;
    }
    const nlohmann::json* level = definition.contains("level") ? &definition["level"] : nullptr;
    // The tests run from left to right, so get<int>() is reached only for an integer. 3.0 and "3"
    // are both refused. A refused level leaves report.level at 0, which skips the comparison of
    // piece counts below but none of the other checks.
    if (level == nullptr || !level->is_number_integer() || level->get<int>() < 1)
        report.problems.emplace_back("\"level\" must be a whole level number from 1 on");
    else
        report.level = level->get<int>();
    CheckEntries(definition, resources, report);
    const std::vector<DesignedPiece> pieces = BuildDesignedPieces(definition, resources);
    report.pieces = static_cast<int>(pieces.size());
    if (report.level > 0) {
        report.expectedPieces = LevelController::PiecesForLevel(report.level);
        if (report.pieces != report.expectedPieces)
            report.problems.push_back(fmt::format("{} pieces placed; level {} has {}",
                                                  report.pieces, report.level,
                                                  report.expectedPieces));
    }
    CheckOverlaps(pieces, report);
    report.silhouetteParts = SilhouetteParts(pieces);
    // A definition that places no pieces has 0 parts and is not reported here; the piece count
    // shows it instead.
    if (report.silhouetteParts > 1)
        report.problems.push_back(
            fmt::format("the silhouette falls into {} parts", report.silhouetteParts));
    return report;
}
