#pragma once
// A thick line through positions, either world points or points local to its object (then it
// moves, turns and scales with the object; its width does not scale). Segments meet in mitred
// joins, cut back at sharp turns so that a spike never grows past twice the width.
#include <span>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "platform/engine/view/drawable.h"
#include "platform/engine/view/fadable.h"

namespace Engine {

class LineRenderer final : public Component, public Drawable, public Fadable {
public:
    static void DeclareSettings(Settings<LineRenderer>& s) {
        s.Field("Width", &LineRenderer::width_)
            .Field("Positions", &LineRenderer::positions_)
            .Field("UseWorldSpace", &LineRenderer::useWorldSpace_)
            .Field("Loop", &LineRenderer::loop_)
            .Field("Color", &LineRenderer::color_)
            .Field("SortingOrder", &LineRenderer::sortingOrder_);
    }

    [[nodiscard]] int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Positions added by a larger count start at the origin; negative counts as zero.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (reading one gives the origin).
    void SetPosition(int index, Vector3 position);
    [[nodiscard]] Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    // A position as a world point, whichever space the line is in.
    [[nodiscard]] Vector2 WorldPosition(int index) const;

    [[nodiscard]] float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    [[nodiscard]] bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    [[nodiscard]] bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void Draw(DrawContext& context) override;
    [[nodiscard]] int SortingOrder() const override { return sortingOrder_; }
    [[nodiscard]] std::optional<Rect> WindowBounds(const CameraView& camera) const override;
    [[nodiscard]] float Alpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }

private:
    // The line's corners in window pixels, consecutive repeats dropped.
    void CollectWindowPoints(const CameraView& camera, std::vector<Vector2>& window) const;
    void BuildStrip(float halfWidth, Sdl::Colour colour);

    float width_ = 0.1f;
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    Color color_;
    int sortingOrder_ = 0;

    std::vector<Vector2> window_;
    std::vector<Sdl::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
