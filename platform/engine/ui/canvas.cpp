/*
 * Works out how many window pixels one reference unit covers, and finds the canvas that governs an
 * object: the outermost one for layout and scale, the nearest one for sorting order.
 */
#include "platform/engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/world.h"

namespace Engine {

float CanvasScaleFactor(Vector2 windowPixels, Vector2 referenceResolution,
                        float matchWidthOrHeight) {
    // A zero or negative size would break the divisions and logarithms below, so the scale falls
    // back to 1.
    if (windowPixels.x <= 0.0f || windowPixels.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float widthLog = std::log2(windowPixels.x / referenceResolution.x);
    const float heightLog = std::log2(windowPixels.y / referenceResolution.y);
    // A 2160 x 1920 window against a 1080 x 1920 reference gives logarithms 1 and 0; match 0.5
    // blends them to 0.5, a scale of about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

void Canvas::SetScaler(bool scaleWithScreenSize, Vector2 referenceResolution,
                       float matchWidthOrHeight) {
    scaleWithScreenSize_ = scaleWithScreenSize;
    referenceResolution_ = referenceResolution;
    matchWidthOrHeight_ = matchWidthOrHeight;
}

float Canvas::ScaleFactor(Vector2 windowPixels) const {
    return scaleWithScreenSize_
               ? CanvasScaleFactor(windowPixels, referenceResolution_, matchWidthOrHeight_)
               : 1.0f;
}

const Canvas* Canvas::RootOf(const GameObject& object) {
    const Canvas* root = nullptr;
    // Each canvas found on the way up replaces the one before, so the last one kept is the
    // outermost.
    for (const GameObject* at = &object; at != nullptr; at = at->Parent())
        if (const auto* canvas = at->GetComponent<Canvas>()) root = canvas;
    return root;
}

const Canvas* Canvas::NearestOf(const GameObject& object) {
    return object.GetComponentInParent<Canvas>();
}

void Canvas::Awake() {
    (void)GetWorld().Service<InterfaceLayout>();
}

}  // namespace Engine
