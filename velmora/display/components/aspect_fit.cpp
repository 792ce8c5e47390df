/*
 * Three components work out a fit from the screen's size, and a missing camera, sprite, parent or
 * layout rectangle leaves things as they are. CameraAspect changes the main camera's viewport once
 * at the start, while SpriteAspectFit waits for the end of its first frame and then sets its
 * object's scale. FitImage repeats its work in every LateUpdate, so it follows a parent whose size
 * changes.
 */
#include "velmora/display/components/aspect_fit.h"

#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/world.h"

namespace Velmora::Display::Components {

void CameraAspect::Aspect() const {
    Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    const Engine::Screen& screen = GetWorld().GetScreen();
    if (camera == nullptr || screen.Height() <= 0) return;
    // Screen shape relative to 16:9. A 1024x768 screen gives r = 0.75, so the band is 0.75 high
    // and starts at 0.125; a 2:1 screen gives r = 1.125, so the column is about 0.889 wide and
    // starts at about 0.056.
    const float r =
        static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) / TargetAspect;
    if (r < 1.0f)
        camera->viewport = {0.0f, (1.0f - r) / 2.0f, 1.0f, r};
    else
        camera->viewport = {(1.0f - 1.0f / r) / 2.0f, 0.0f, 1.0f / r, 1.0f};
}

// The engine's cameras keep square pixels: the vertical half-size fixes the box, and the
// viewport that Aspect() gives is as wide as aspect times it.
void CameraAspect::Ortho() const {
    if (Engine::Camera* camera = Engine::Camera::Main(GetWorld()))
        camera->orthographicSize = orthographicSize;
}

void SpriteAspectFit::Start() {
    StartRoutine(FitAtEndOfFrame());
}

Engine::Routine SpriteAspectFit::FitAtEndOfFrame() {
    // The wait lets the rest of the frame's work settle first, so that scale() reads the camera
    // and the sprite's bounds afterwards.
    co_await Engine::EndOfFrame{};
    Owner().SetLocalScale(scale());
}

Engine::Vector3 SpriteAspectFit::scale() const {
    const Engine::Vector3 current = Owner().LocalScale();
    const auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>();
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    const Engine::Screen& screen = GetWorld().GetScreen();
    if (sprite == nullptr || camera == nullptr || screen.Height() <= 0) return current;
    // Empty bounds would divide by zero below, so the current scale is kept.
    const Engine::Rect bounds = sprite->WorldBounds();
    if (bounds.width <= 0.0f || bounds.height <= 0.0f) return current;
    // orthographicSize is half the visible height. With 5 on a 1920x1080 screen the world shown is
    // 10 high and about 17.78 wide, so a sprite 4 wide gets sx of about 4.44 with no offset.
    const float visibleHeight = 2.0f * camera->orthographicSize;
    const float visibleWidth =
        visibleHeight * static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    // The offset is added to the finished factor, so it is in units of scale and not of world
    // length.
    const float sx = offset.x + visibleWidth / bounds.width;
    const float sy = offset.y + visibleHeight / bounds.height;
    switch (stretchDirection) {
        case StretchDirection::Horizontal:
            return {sx, current.y, current.z};
        case StretchDirection::Vertical:
            return {current.x, sy, current.z};
        case StretchDirection::Both:
            break;
    }
    return {sx, sx, current.z};
}

void FitImage::Awake() {
    // The padding is copied once, so a later change to the four settings fields does not reach
    // Fit(), which reads _padding.
    _padding = {paddingLeft_, paddingRight_, paddingTop_, paddingBottom_};
}

// Sizes in the frame each rectangle is laid out in, before the scales above and on it.
void FitImage::Fit() {
    const Engine::GameObject* parent = Owner().Parent();
    if (parent == nullptr) return;
    const auto& layout = GetWorld().Service<Engine::InterfaceLayout>();
    const auto parentRect = layout.CanvasRectOf(*parent);
    const auto ownRect = layout.CanvasRectOf(Owner());
    if (!parentRect || !ownRect) return;
    const Engine::Vector2 parentScale = layout.ScaleOf(*parent);
    const Engine::Vector2 ownScale = layout.ScaleOf(Owner());
    // These scales are divisors below. Dividing by them takes the object's own scale out of its
    // measured size; otherwise each LateUpdate would build on the result of the one before.
    if (parentScale.x == 0.0f || parentScale.y == 0.0f || ownScale.x == 0.0f || ownScale.y == 0.0f)
        return;
    float scale = 0.0f;
    if (stretchDirection == StretchDirection::Vertical) {
        // A parent 600 high with an image 280 high and paddings of 10 and 10 gives 600 / 300 = 2.
        const float own = ownRect->height / ownScale.y + _padding.top + _padding.bottom;
        if (own <= 0.0f) return;
        scale = parentRect->height / parentScale.y / own;
    } else {
        const float own = ownRect->width / ownScale.x + _padding.left + _padding.right;
        if (own <= 0.0f) return;
        scale = parentRect->width / parentScale.x / own;
    }
    Owner().SetLocalScale({scale, scale, Owner().LocalScale().z});
}

}  // namespace Velmora::Display::Components
