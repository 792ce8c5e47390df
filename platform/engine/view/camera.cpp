/*
 * Picks the main camera and freezes its position, size and viewport into a CameraView, whose
 * conversions then need no further access to the scene. ScreenToWorld and WorldToScreen are exact
 * inverses in form and must change together, since the window conversions and Viewport build on
 * them.
 */
#include "platform/engine/view/camera.h"

#include "platform/engine/world.h"

namespace Engine {

// With several tagged cameras the first one found wins.
Camera* Camera::Main(const World& world) {
    for (Camera* camera : world.FindComponents<Camera>())
        if (camera->Owner().CompareTag("MainCamera")) return camera;
    return world.FindComponent<Camera>();
}

CameraView::CameraView(Vector2 center, float orthographicSize, int screenWidth, int screenHeight)
    : CameraView(center, orthographicSize, screenWidth, screenHeight, {0.0f, 0.0f, 1.0f, 1.0f}) {}

// The scale comes from the viewport's height alone: 1000 pixels with size 5 give 1000 / 10 = 100
// pixels per unit. A size or height of zero or less falls back to 1, which keeps ScreenToWorld
// from dividing by zero.
CameraView::CameraView(Vector2 center, float orthographicSize, int screenWidth, int screenHeight,
                       const Rect& viewport)
    : center_(center),
      left_(static_cast<float>(screenWidth) * viewport.x),
      bottom_(static_cast<float>(screenHeight) * viewport.y),
      width_(static_cast<float>(screenWidth) * viewport.width),
      height_(static_cast<float>(screenHeight) * viewport.height),
      screenWidth_(static_cast<float>(screenWidth)),
      screenHeight_(static_cast<float>(screenHeight)),
      pixelsPerUnit_(orthographicSize > 0.0f && height_ > 0.0f ? height_ / (2.0f * orthographicSize)
                                                               : 1.0f) {}

CameraView CameraView::Of(World& world) {
    return Of(world, Camera::Main(world));
}

CameraView CameraView::Of(World& world, const Camera* camera) {
    const Screen& screen = world.GetScreen();
    if (camera != nullptr)
        return {camera->Owner().Position().XY(), camera->orthographicSize, screen.Width(),
                screen.Height(), camera->viewport};
    return {{0.0f, 0.0f}, 5.0f, screen.Width(), screen.Height()};
}

// The viewport's middle maps to the camera's centre. At 100 pixels per unit, a point 150 pixels
// right of that middle lies 1.5 units right of the centre.
Vector2 CameraView::ScreenToWorld(Vector2 screen) const {
    return {center_.x + (screen.x - left_ - width_ / 2) / pixelsPerUnit_,
            center_.y + (screen.y - bottom_ - height_ / 2) / pixelsPerUnit_};
}

Vector2 CameraView::WorldToScreen(Vector2 world) const {
    return {(world.x - center_.x) * pixelsPerUnit_ + left_ + width_ / 2,
            (world.y - center_.y) * pixelsPerUnit_ + bottom_ + height_ / 2};
}

Rect CameraView::Viewport() const {
    const Vector2 low = ScreenToWorld({left_, bottom_});
    const Vector2 high = ScreenToWorld({left_ + width_, bottom_ + height_});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace Engine
