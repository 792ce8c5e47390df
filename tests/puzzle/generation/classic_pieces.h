#pragma once
// The seven pieces of a classic tangram as piece templates (a vertex at the pivot), at the world
// sizes the contact rules expect on the silhouette workbench: a small triangle of area 1.69, the
// medium triangle, square and parallelogram 3.38, a large triangle 6.76 (the set a square 5.2
// units wide). On the workbench a template unit is 2 world units (scale 200 at 0.01).
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace PuzzleTest {

struct PieceShape {
    const char* name;
    std::vector<std::array<float, 2>> worldOutline;  // counter-clockwise, a vertex at the pivot
    float area;
};

inline constexpr float kSmallLeg = 1.8384776f;  // 2.6 / sqrt(2)
inline constexpr float kLargeLeg = 3.6769552f;

inline const std::vector<PieceShape>& ClassicPieces() {
    static const std::vector<PieceShape> shapes{
        {"LargeTriangle1", {{0, 0}, {kLargeLeg, 0}, {0, kLargeLeg}}, 6.76f},
        {"LargeTriangle2", {{0, 0}, {kLargeLeg, 0}, {0, kLargeLeg}}, 6.76f},
        {"MediumTriangle", {{0, 0}, {2.6f, 0}, {0, 2.6f}}, 3.38f},
        {"SmallTriangle1", {{0, 0}, {kSmallLeg, 0}, {0, kSmallLeg}}, 1.69f},
        {"SmallTriangle2", {{0, 0}, {kSmallLeg, 0}, {0, kSmallLeg}}, 1.69f},
        {"Square", {{0, 0}, {kSmallLeg, 0}, {kSmallLeg, kSmallLeg}, {0, kSmallLeg}}, 3.38f},
        {"Parallelogram", {{0, 0}, {2.6f, 0}, {3.9f, 1.3f}, {1.3f, 1.3f}}, 3.38f},
    };
    return shapes;
}

inline constexpr float kWorldPerTemplateUnit = 2.0f;

inline std::string TemplateText(const PieceShape& shape) {
    nlohmann::json path = nlohmann::json::array();
    for (const auto& point : shape.worldOutline) {
        path.push_back({point[0] / kWorldPerTemplateUnit, point[1] / kWorldPerTemplateUnit});
    }
    const nlohmann::json piece{
        {"name", shape.name},
        {"components",
         {{{"type", "PolygonCollider"}, {"Paths", {path}}},
          {{"type", "Area"}, {"area", shape.area}, {"originalLocalPosition", {0, 0}}}}}};
    return nlohmann::json{{"name", std::string(shape.name) + "Pivot"}, {"children", {piece}}}
        .dump();
}

}  // namespace PuzzleTest
