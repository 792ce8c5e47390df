/*
 * Copies a polygon's outline into a line renderer on the same object. Awake finds both components;
 * Start sets the line up and calls AddLines, which empties the old line and then adds the new
 * points one by one. Both the vertices list and the line change together in ClearVertices and
 * AddVertex.
 */
#include "puzzle/geometry/polygon_renderer.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "puzzle/geometry/outline_drawing.h"

// Taken before the first frame too: the board may be finished in the frame it was made in.
void PolygonRenderer::Awake() {
    polygon = Owner().GetComponent<Engine::PolygonCollider>();
    lineRenderer = Owner().GetComponent<Engine::LineRenderer>();
}

void PolygonRenderer::Start() {
    if (!polygon || !lineRenderer) {
        Engine::Log().warn("PolygonRenderer on {} needs a PolygonCollider and a LineRenderer",
                           Owner().Name());
        return;
    }
    lineRenderer->SetUseWorldSpace(false);
    lineRenderer->SetColor(lineColor);
    AddLines();
}

void PolygonRenderer::AddLines() {
    ClearVertices();
    if (!polygon) return;
    for (const Geometry::Vector2 point : OutlineLinePoints(polygon->Points())) {
        AddVertex({point.x, point.y, 0.0f});
    }
}

void PolygonRenderer::ClearVertices() {
    vertices.clear();
    if (lineRenderer) lineRenderer->SetPositionCount(0);
}

void PolygonRenderer::AddVertex(Engine::Vector3 vertex) {
    vertices.push_back(vertex);
    // The whole list is handed over again for each vertex, so the line is complete after every
    // call.
    if (lineRenderer) lineRenderer->SetPositions(vertices);
}
