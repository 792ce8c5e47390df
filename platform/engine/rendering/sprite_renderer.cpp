/*
 * Turns a scene object's image or flat shape into triangles in window space and hands them to the
 * canvas. LocalOutline picks the corners in object space; WorldBounds moves them by the object's
 * transform alone, while WindowBounds and drawing also go through the camera. Draw branches on
 * whether a sprite name is set, and both branches refill window_ and vertices_, buffers kept
 * between draws to spare allocations.
 */
#include "platform/engine/rendering/sprite_renderer.h"

#include <array>
#include <span>

#include "platform/engine/rendering/plane_transform.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/world.h"
#include "platform/geometry/triangulation.h"

namespace Engine {

namespace {

// The two triangles of a quad given as top-left, top-right, bottom-right, bottom-left.
constexpr std::array<int, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
// The same quad as a fan round its centre, the fifth vertex.
constexpr std::array<int, 12> kImageFan{4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};

}  // namespace

void SpriteRenderer::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    // The cached triangles index into the old list, so DrawShape must cut the new outline before
    // drawing it.
    trianglesStale_ = true;
}

std::array<Vector2, 4> SpriteRenderer::LocalQuad() const {
    // A flip negates the half extent, so corners trade sides while their order in the array stays.
    // With a width of 2 and flipX_ set, right is -1 and the first corner lands at x = 1; DrawImage
    // still gives it the image's left edge, which mirrors the picture.
    const float right = (flipX_ ? -0.5f : 0.5f) * size_.x;
    const float top = (flipY_ ? -0.5f : 0.5f) * size_.y;
    return {Vector2{-right, top}, Vector2{right, top}, Vector2{right, -top}, Vector2{-right, -top}};
}

std::vector<Vector2> SpriteRenderer::LocalOutline() const {
    if (ShowsPolygon()) return points_;
    const std::array<Vector2, 4> quad = LocalQuad();
    return {quad.begin(), quad.end()};
}

Rect SpriteRenderer::WorldBounds() const {
    const PlaneTransform transform = PlaneTransform::Of(Owner());
    std::vector<Vector2> world = LocalOutline();
    for (Vector2& point : world) point = transform.Apply(point);
    return BoundsOf(world).value_or(Rect{transform.origin.x, transform.origin.y, 0.0f, 0.0f});
}

std::optional<Rect> SpriteRenderer::WindowBounds(const CameraView& camera) const {
    std::vector<Vector2> window;
    LocalToWindow(PlaneTransform::Of(Owner()), camera, LocalOutline(), window);
    return BoundsOf(window);
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (sprite_.empty())
        DrawShape(context);
    else
        DrawImage(context);
}

void SpriteRenderer::DrawImage(DrawContext& context) {
    LocalToWindow(PlaneTransform::Of(Owner()), context.camera, LocalQuad(), window_);
    const Sdl::Colour tint = ToCanvasColour(color_, context.alpha);
    // Four triangles round the centre, not two: SDL's software renderer turns a two-triangle
    // rectangle into a rotated copy, and gets turned mirror images wrong that way.
    const Vector2 centre = (window_[0] + window_[2]) * 0.5f;
    vertices_.assign({{window_[0], tint, {0, 0}},
                      {window_[1], tint, {1, 0}},
                      {window_[2], tint, {1, 1}},
                      {window_[3], tint, {0, 1}},
                      {centre, tint, {0.5f, 0.5f}}});
    context.canvas.DrawGeometry(
        vertices_, kImageFan,
        &context.canvas.Image(imagePath_.Get(GetWorld().GetResources(), sprite_)));
}

void SpriteRenderer::DrawShape(DrawContext& context) {
    const std::array<Vector2, 4> quad = LocalQuad();
    std::span<const Vector2> outline = quad;
    std::span<const int> triangles = kQuadTriangles;
    if (ShowsPolygon()) {
        // The indices depend on the local points alone, so moving, turning or recolouring the
        // object reuses them. The flag starts true, which covers points loaded from settings
        // without a SetPoints call.
        if (trianglesStale_) {
            triangles_ = Geometry::Triangulate(points_);
            trianglesStale_ = false;
        }
        outline = points_;
        triangles = triangles_;
    }
    LocalToWindow(PlaneTransform::Of(Owner()), context.camera, outline, window_);
    const Sdl::Colour colour = ToCanvasColour(color_, context.alpha);
    vertices_.clear();
    for (const Vector2 point : window_) vertices_.push_back({point, colour, {}});
    context.canvas.DrawGeometry(vertices_, triangles, nullptr);
}

}  // namespace Engine
