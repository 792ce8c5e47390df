#pragma once
// A sprite on a scene object: an image resource (PNG or SVG under resources/, named without
// its ending) stretched over a quad of Size world units centred on the object's pivot, or,
// without an image, a flat-colour shape: the local Points (any simple polygon, concave ones
// too) or, without points, the Size rectangle. Turns and scales with its object.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/rendering/image_resource.h"
#include "platform/engine/settings.h"
#include "platform/engine/view/drawable.h"
#include "platform/engine/view/fadable.h"

namespace Engine {

class SpriteRenderer final : public Component, public Drawable, public Fadable {
public:
    static void DeclareSettings(Settings<SpriteRenderer>& s) {
        s.Field("Sprite", &SpriteRenderer::sprite_)
            .Field("Size", &SpriteRenderer::size_)
            .Field("Points", &SpriteRenderer::points_)
            .Field("Color", &SpriteRenderer::color_)
            .Field("SortingOrder", &SpriteRenderer::sortingOrder_)
            .Field("FlipX", &SpriteRenderer::flipX_)
            .Field("FlipY", &SpriteRenderer::flipY_);
    }

    [[nodiscard]] const std::string& Sprite() const { return sprite_; }
    // A resource name; empty shows the flat shape.
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    [[nodiscard]] Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    [[nodiscard]] const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    void SetFlip(bool x, bool y) {
        flipX_ = x;
        flipY_ = y;
    }
    // The world box round what it shows.
    [[nodiscard]] Rect WorldBounds() const;

    void Draw(DrawContext& context) override;
    [[nodiscard]] int SortingOrder() const override { return sortingOrder_; }
    [[nodiscard]] std::optional<Rect> WindowBounds(const CameraView& camera) const override;
    [[nodiscard]] float Alpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }

private:
    [[nodiscard]] bool ShowsPolygon() const { return sprite_.empty() && !points_.empty(); }
    // The Size quad: top-left, top-right, bottom-right, bottom-left, flips applied.
    [[nodiscard]] std::array<Vector2, 4> LocalQuad() const;
    // The quad, or the polygon when it shows one.
    [[nodiscard]] std::vector<Vector2> LocalOutline() const;
    void DrawImage(DrawContext& context);
    void DrawShape(DrawContext& context);

    std::string sprite_;
    Vector2 size_{1.0f, 1.0f};
    std::vector<Vector2> points_;
    Color color_;
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;

    ImagePathCache imagePath_;
    std::vector<int> triangles_;
    bool trianglesStale_ = true;
    std::vector<Vector2> window_;
    std::vector<Sdl::Vertex> vertices_;
};

}  // namespace Engine
