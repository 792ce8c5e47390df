#pragma once
// Polygons as JSON: an array of polygons, each an array of [x, y] points.
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "puzzle/geometry/polygon.h"

// Bad input; the message says where.
class PolygonJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[nodiscard]] PolygonList PolygonsFromJson(const nlohmann::json& json);

[[nodiscard]] nlohmann::json PolygonsToJson(const PolygonList& polygons);
