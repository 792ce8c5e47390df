#pragma once
// A texture drawn whole or in part: the uv rectangle picks the part shown (offset and size as
// fractions of the texture, y up), for a texture that only partly holds a picture or a strip
// that scrolls.
#include <string>
#include <vector>

#include "platform/engine/rendering/image_resource.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/graphic.h"

namespace Engine {

class RawImage final : public Graphic {
public:
    RawImage() : Graphic(true) {}

    static void DeclareSettings(Settings<RawImage>& s) {
        DeclareGraphicSettings(s);
        s.Field("Texture", &RawImage::texture_)
            .Field("UvOffset", &RawImage::uvOffset_)
            .Field("UvSize", &RawImage::uvSize_);
    }

    [[nodiscard]] const std::string& Texture() const { return texture_; }
    // An image resource name, as for Image.
    void SetTexture(std::string name) { texture_ = std::move(name); }
    [[nodiscard]] Rect UvRect() const { return {uvOffset_.x, uvOffset_.y, uvSize_.x, uvSize_.y}; }
    void SetUvRect(const Rect& uv) {
        uvOffset_ = uv.Min();
        uvSize_ = {uv.width, uv.height};
    }

private:
    void DrawIn(DrawContext& context, const Rect& window, Color colour) override;

    std::string texture_;
    Vector2 uvOffset_{0.0f, 0.0f};
    Vector2 uvSize_{1.0f, 1.0f};

    ImagePathCache imagePath_;
    std::vector<Sdl::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
