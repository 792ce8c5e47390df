/*
 * Copies the collider's outline into a mesh for the renderer on the same object: Awake finds the
 * collider, and Draw triangulates its current points, so it must be called again after the outline
 * changes.
 */
#include "puzzle/geometry/collider_to_mesh.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/rendering/mesh_renderer.h"
#include "puzzle/geometry/outline_drawing.h"

void ColliderToMesh::Awake() {
    pc2 = Owner().GetComponent<Engine::PolygonCollider>();
}

void ColliderToMesh::Draw() {
    auto* renderer = Owner().GetComponent<Engine::MeshRenderer>();
    // A missing component is only logged, and a mesh set earlier stays in place.
    if (!pc2 || renderer == nullptr) {
        Engine::Log().warn("ColliderToMesh on {} needs a PolygonCollider and a MeshRenderer",
                           Owner().Name());
        return;
    }
    const OutlineMesh outline = MeshFromOutline(pc2->Points());
    Engine::Mesh mesh;
    mesh.vertices.assign(outline.vertices.begin(), outline.vertices.end());
    mesh.uv = outline.textureCoordinates;
    mesh.triangles = outline.triangles;
    renderer->SetMesh(std::move(mesh));
}
