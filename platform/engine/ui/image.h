#pragma once
// An image resource (PNG or SVG under resources/, named without its ending) stretched over
// the rectangle, or a flat colour without one; tinted by its colour. The fill amount shows
// part of it (health bars, countdown rings). The turn spins the picture about its rectangle's
// centre (waiting signs); the rectangle itself, like every interface rectangle, stays upright.
#include <string>
#include <vector>

#include "platform/engine/rendering/image_resource.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image_fill.h"

namespace Engine {

class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    static void DeclareSettings(Settings<Image>& s) {
        DeclareGraphicSettings(s);
        s.Field("Sprite", &Image::sprite_)
            .Field("FillMethod", &Image::fillMethod_)
            .Field("FillAmount", &Image::fillAmount_)
            .Field("FillOrigin", &Image::fillOrigin_)
            .Field("FillClockwise", &Image::fillClockwise_)
            .Field("Turn", &Image::turn_);
    }

    [[nodiscard]] const std::string& Sprite() const { return sprite_; }
    // A resource name; empty shows the flat colour.
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    [[nodiscard]] float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount; }
    void SetFill(FillMethod method, int origin = 0, bool clockwise = true) {
        fillMethod_ = method;
        fillOrigin_ = origin;
        fillClockwise_ = clockwise;
    }
    // Degrees, counter-clockwise.
    [[nodiscard]] float Turn() const { return turn_; }
    void SetTurn(float degrees) { turn_ = degrees; }

private:
    void DrawIn(DrawContext& context, const Rect& window, Color colour) override;

    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float turn_ = 0.0f;

    ImagePathCache imagePath_;
    std::vector<Vector2> outline_;
    std::vector<Sdl::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
