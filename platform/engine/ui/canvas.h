#pragma once
// The root of an interface tree. Its rectangle is the whole window measured in reference
// units: the window's pixels divided by the scale factor, which the canvas scaler derives
// from the window size so that one layout fits every screen. A canvas below another canvas
// takes its place like any interface object and only gives its own sorting order to the
// graphics below it.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/settings.h"

namespace Engine {

// Pixels per reference unit. The width and height ratios are blended logarithmically by match
// (0: width only, 1: height only), so a window twice as wide and half as high keeps the
// scale 1 at 0.5.
[[nodiscard]] float CanvasScaleFactor(Vector2 windowPixels, Vector2 referenceResolution,
                                      float matchWidthOrHeight);

class Canvas final : public Component {
public:
    static void DeclareSettings(Settings<Canvas>& s) {
        s.Field("SortingOrder", &Canvas::sortingOrder_)
            .Field("ScaleWithScreenSize", &Canvas::scaleWithScreenSize_)
            .Field("ReferenceResolution", &Canvas::referenceResolution_)
            .Field("MatchWidthOrHeight", &Canvas::matchWidthOrHeight_);
    }

    [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    [[nodiscard]] Vector2 ReferenceResolution() const { return referenceResolution_; }
    [[nodiscard]] float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Without scaling one reference unit is one pixel.
    void SetScaler(bool scaleWithScreenSize, Vector2 referenceResolution, float matchWidthOrHeight);
    [[nodiscard]] float ScaleFactor(Vector2 windowPixels) const;

    // The canvas that lays out and scales the object: the outermost one above it (itself
    // included); none outside the interface.
    [[nodiscard]] static const Canvas* RootOf(const GameObject& object);
    // The canvas whose sorting order the object's graphics take: the nearest one.
    [[nodiscard]] static const Canvas* NearestOf(const GameObject& object);

protected:
    void Awake() override;

private:
    int sortingOrder_ = 0;
    bool scaleWithScreenSize_ = true;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float matchWidthOrHeight_ = 0.5f;
};

}  // namespace Engine
