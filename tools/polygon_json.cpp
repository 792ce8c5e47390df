/*
 * Turns JSON into polygons and back for the commands that work on geometry. Reading goes from the
 * whole to the parts: PolygonsFromJson checks the totals, then each polygon and its points, and
 * the first fault throws a PolygonJsonError. ReadPolygonsFromStandardInput catches that as well as
 * JSON syntax errors, writes a message and returns nothing, so its callers need only test the
 * result.
 */
#include "tools/polygon_json.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <string>

#include "puzzle/geometry/clipper_conversion.h"

namespace {

using nlohmann::json;

std::string Where(std::size_t polygon) {
    return "polygon " + std::to_string(polygon);
}

// Both indexes count from 0, so "polygon 0, point 2" is the third point of the first polygon.
std::string Where(std::size_t polygon, std::size_t point) {
    return Where(polygon) + ", point " + std::to_string(point);
}

float Coordinate(const json& value, const std::string& where) {
    const double coordinate = value.get<double>();
    const auto single = static_cast<float>(coordinate);
    // Tested after the narrowing: 1e39 is finite as a double but becomes infinite as a float.
    if (!std::isfinite(single)) {
        throw PolygonJsonError(where + ": coordinate out of range");
    }
    return single;
}

Geometry::Vector2 PointFromJson(const json& point, const std::string& where) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
        throw PolygonJsonError(where + ": expected [x, y] with two numbers");
    }
    const Geometry::Vector2 result{Coordinate(point[0], where), Coordinate(point[1], where)};
    // A finite float may still be too large for the clipper's own number format, hence this second
    // test.
    if (!IsClipperRepresentable(result)) {
        throw PolygonJsonError(where + ": coordinate out of range");
    }
    return result;
}

void CheckSize(const json& polygons) {
    if (polygons.size() > kMostPolygons) {
        throw PolygonJsonError(std::to_string(polygons.size()) + " polygons: at most " +
                               std::to_string(kMostPolygons) + " are taken");
    }
    std::size_t points = 0;
    // An entry that is not an array counts as no points here; PolygonsFromJson refuses it
    // afterwards and gives its index.
    for (const auto& polygon : polygons) points += polygon.is_array() ? polygon.size() : 0;
    if (points > kMostPoints) {
        throw PolygonJsonError(std::to_string(points) + " points: at most " +
                               std::to_string(kMostPoints) + " are taken");
    }
}

}  // namespace

double ShortestDecimal(float value) {
    char text[32];
    // Without a precision, to_chars writes the fewest digits that read back as this float. 0.1f
    // becomes "0.1" and then the double 0.1, where a plain widening would print as
    // 0.10000000149011612.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = 0.0;
    std::from_chars(text, written.ptr, result);
    return result;
}

PolygonList PolygonsFromJson(const json& json) {
    if (!json.is_array()) {
        throw PolygonJsonError("expected an array of polygons");
    }
    // Comes first, so oversized input is refused before any point is converted.
    CheckSize(json);
    PolygonList polygons;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_array()) {
            throw PolygonJsonError(Where(i) + ": expected an array of points");
        }
        // The reference stays valid through the inner loop, since the list grows only on the next
        // pass.
        Polygon& polygon = polygons.emplace_back();
        for (std::size_t j = 0; j < json[i].size(); ++j) {
            polygon.push_back(PointFromJson(json[i][j], Where(i, j)));
        }
    }
    return polygons;
}

json PolygonsToJson(const PolygonList& polygons) {
    json result = json::array();
    for (const Polygon& polygon : polygons) {
        json points = json::array();
        for (const Geometry::Vector2 point : polygon) {
            points.push_back({ShortestDecimal(point.x), ShortestDecimal(point.y)});
        }
        result.push_back(std::move(points));
    }
    return result;
}

std::optional<PolygonList> ReadPolygonsFromStandardInput(std::string_view command,
                                                         std::optional<std::size_t> polygons) {
    try {
        PolygonList read = PolygonsFromJson(json::parse(std::cin));
        // When no count is asked for, any number within the limits passes, even an empty list.
        if (polygons && read.size() != *polygons) {
            throw PolygonJsonError("takes exactly " + std::to_string(*polygons) +
                                   " polygons, not " + std::to_string(read.size()));
        }
        return read;
    } catch (const json::parse_error& error) {
        std::cerr << "tangram-tool " << command << ": input is not JSON: " << error.what() << '\n';
    } catch (const PolygonJsonError& error) {
        std::cerr << "tangram-tool " << command << ": " << error.what() << '\n';
    }
    return std::nullopt;
}
