#pragma once
// Polygons as JSON: an array of polygons, each an array of [x, y] points.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "puzzle/geometry/polygon.h"

// The most polygons and points the geometry commands take. The clipper's time grows with the
// square of edges that lie on one another (10,000 identical triangles take seconds), so
// larger input is refused rather than left without an answer.
inline constexpr std::size_t kMostPolygons = 10000;
inline constexpr std::size_t kMostPoints = 100000;

// Bad input; the message says where.
class PolygonJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shortest decimal that reads back as the same float, so 0.1f prints as 0.1.
[[nodiscard]] double ShortestDecimal(float value);

[[nodiscard]] PolygonList PolygonsFromJson(const nlohmann::json& json);

[[nodiscard]] nlohmann::json PolygonsToJson(const PolygonList& polygons);

// Reads the polygons on standard input for the geometry command `command` and checks their
// count when `polygons` is given; bad input is said on standard error and gives none.
[[nodiscard]] std::optional<PolygonList> ReadPolygonsFromStandardInput(
    std::string_view command, std::optional<std::size_t> polygons = std::nullopt);
