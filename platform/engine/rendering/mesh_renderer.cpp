/*
 * Checks a mesh once when it is set, then on each draw places its vertices in the window through
 * the object's transform and hands them to the canvas with the mesh's own triangles. Draw indexes
 * without checks, so a mesh must come in through SetMesh.
 */
#include "platform/engine/rendering/mesh_renderer.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/rendering/plane_transform.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/world.h"

namespace Engine {

bool MeshRenderer::IsValid(const Mesh& mesh) const {
    const int count = static_cast<int>(mesh.vertices.size());
    const bool inRange = std::all_of(mesh.triangles.begin(), mesh.triangles.end(),
                                     [count](int index) { return index >= 0 && index < count; });
    if (!inRange || mesh.triangles.size() % 3 != 0) {
        Log().warn("MeshRenderer on '{}': triangles must be index triples of its {} vertices",
                   Owner().Name(), count);
        return false;
    }
    // Draw reads one coordinate per vertex, so a shorter list would be read past its end.
    if (!mesh.uv.empty() && mesh.uv.size() != mesh.vertices.size()) {
        Log().warn("MeshRenderer on '{}': {} texture coordinates for {} vertices", Owner().Name(),
                   mesh.uv.size(), count);
        return false;
    }
    return true;
}

void MeshRenderer::SetMesh(Mesh mesh) {
    // A refused mesh also clears the one shown before, so the old shape does not linger.
    mesh_ = IsValid(mesh) ? std::move(mesh) : Mesh{};
}

void MeshRenderer::Draw(DrawContext& context) {
    if (mesh_.triangles.empty()) return;
    local_.clear();
    for (const Vector3& vertex : mesh_.vertices) local_.push_back(vertex.XY());
    LocalToWindow(PlaneTransform::Of(Owner()), context.camera, local_, window_);
    const Sdl::Colour colour = ToCanvasColour(color_, context.alpha);
    vertices_.clear();
    // A v of 0.25 becomes 0.75; a mesh without coordinates gets (0, 0) at each vertex.
    for (std::size_t i = 0; i < window_.size(); ++i) {
        // The canvas counts v downwards from the image's top.
        const Vector2 uv =
            mesh_.uv.empty() ? Vector2{} : Vector2{mesh_.uv[i].x, 1.0f - mesh_.uv[i].y};
        vertices_.push_back({window_[i], colour, uv});
    }
    const Sdl::Texture* texture =
        texture_.empty()
            ? nullptr
            : &context.canvas.Image(texturePath_.Get(GetWorld().GetResources(), texture_));
    // The mesh's indices fit as they are, because the window vertices keep the mesh's order.
    context.canvas.DrawGeometry(vertices_, mesh_.triangles, texture);
}

std::optional<Rect> MeshRenderer::WindowBounds(const CameraView& camera) const {
    std::vector<Vector2> local;
    for (const Vector3& vertex : mesh_.vertices) local.push_back(vertex.XY());
    std::vector<Vector2> window;
    LocalToWindow(PlaneTransform::Of(Owner()), camera, local, window);
    // A mesh without vertices has no bounds.
    return BoundsOf(window);
}

}  // namespace Engine
