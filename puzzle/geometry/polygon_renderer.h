#pragma once
// Draws the board's polygon outline as a line, in the board's local coordinates.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/rendering/line_renderer.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/settings.h"

class PolygonRenderer final : public Engine::Component {
public:
    // The outline line's look (the curve line material).
    static constexpr Engine::Color kCurveLineColor{1.0f, 1.0f, 1.0f, 1.0f};

    static void DeclareSettings(Engine::Settings<PolygonRenderer>& s) {
        s.Field("LineColor", &PolygonRenderer::lineColor);
    }

    // Redraws the outline's first path, ending by retracing its first edge so that the joint
    // at the start looks like every other joint.
    void AddLines();
    void ClearVertices();
    void AddVertex(Engine::Vector3 vertex);

    Engine::Ref<Engine::PolygonCollider> polygon;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    std::vector<Engine::Vector3> vertices;
    Engine::Color lineColor = kCurveLineColor;

protected:
    void Awake() override;
    void Start() override;
};
