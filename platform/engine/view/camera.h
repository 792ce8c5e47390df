#pragma once
// The orthographic camera and the mapping between world points, engine screen points (pixels
// from the bottom-left corner, y up) and window pixels (from the top-left corner, y down).
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/settings.h"

namespace Engine {

class World;

class Camera final : public Component {
public:
    float orthographicSize = 5.0f;  // half the visible height, in world units
    Color backgroundColor{0.12f, 0.14f, 0.2f, 1.0f};
    // The part of the screen the camera shows its view in, in fractions of the screen from the
    // bottom-left corner; the rest is left as bars.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};

    static void DeclareSettings(Settings<Camera>& s) {
        s.Field("OrthographicSize", &Camera::orthographicSize)
            .Field("BackgroundColor", &Camera::backgroundColor);
    }

    // The camera of the object tagged "MainCamera", else the first active camera; none without.
    [[nodiscard]] static Camera* Main(const World& world);
};

// A camera's view of the screen at one moment.
class CameraView {
public:
    CameraView(Vector2 center, float orthographicSize, int screenWidth, int screenHeight);
    // Within the viewport (fractions of the screen) of a camera.
    CameraView(Vector2 center, float orthographicSize, int screenWidth, int screenHeight,
               const Rect& viewport);
    // The main camera's view, or a view of 5 units around the origin when there is no camera.
    [[nodiscard]] static CameraView Of(World& world);
    // The view of that camera (none: 5 units around the origin), for callers that found it.
    [[nodiscard]] static CameraView Of(World& world, const Camera* camera);

    [[nodiscard]] Vector2 ScreenToWorld(Vector2 screen) const;
    [[nodiscard]] Vector2 WorldToScreen(Vector2 world) const;
    [[nodiscard]] Vector2 WindowToWorld(Vector2 window) const {
        return ScreenToWorld(WindowToScreen(window));
    }
    [[nodiscard]] Vector2 WorldToWindow(Vector2 world) const {
        return ScreenToWindow(WorldToScreen(world));
    }
    [[nodiscard]] Vector2 WindowToScreen(Vector2 window) const {
        return {window.x, screenHeight_ - window.y};
    }
    [[nodiscard]] Vector2 ScreenToWindow(Vector2 screen) const {
        return {screen.x, screenHeight_ - screen.y};
    }
    // The visible world rectangle.
    [[nodiscard]] Rect Viewport() const;
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }
    [[nodiscard]] float ScreenWidth() const { return screenWidth_; }
    [[nodiscard]] float ScreenHeight() const { return screenHeight_; }

private:
    Vector2 center_;
    // The viewport in screen pixels; the whole screen unless the camera has a smaller one.
    float left_ = 0.0f;
    float bottom_ = 0.0f;
    float width_;
    float height_;
    float screenWidth_;
    float screenHeight_;
    float pixelsPerUnit_;
};

}  // namespace Engine
