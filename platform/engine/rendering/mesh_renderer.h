#pragma once
// Shows a mesh built at run time, in flat colour or with a texture (an image resource, as a
// sprite's) tinted by the colour. A mesh with a triangle index out of range is refused with a
// warning and nothing is drawn.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/rendering/image_resource.h"
#include "platform/engine/rendering/mesh.h"
#include "platform/engine/settings.h"
#include "platform/engine/view/drawable.h"
#include "platform/engine/view/fadable.h"

namespace Engine {

class MeshRenderer final : public Component, public Drawable, public Fadable {
public:
    static void DeclareSettings(Settings<MeshRenderer>& s) {
        s.Field("Color", &MeshRenderer::color_)
            .Field("Texture", &MeshRenderer::texture_)
            .Field("SortingOrder", &MeshRenderer::sortingOrder_);
    }

    [[nodiscard]] const Mesh& GetMesh() const { return mesh_; }
    void SetMesh(Mesh mesh);
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // An image resource name; empty draws flat colour.
    void SetTexture(std::string name) { texture_ = std::move(name); }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void Draw(DrawContext& context) override;
    [[nodiscard]] int SortingOrder() const override { return sortingOrder_; }
    [[nodiscard]] std::optional<Rect> WindowBounds(const CameraView& camera) const override;
    [[nodiscard]] float Alpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }

private:
    [[nodiscard]] bool IsValid(const Mesh& mesh) const;

    Mesh mesh_;
    Color color_;
    std::string texture_;
    int sortingOrder_ = 0;

    ImagePathCache texturePath_;
    std::vector<Vector2> local_;
    std::vector<Vector2> window_;
    std::vector<Sdl::Vertex> vertices_;
};

}  // namespace Engine
