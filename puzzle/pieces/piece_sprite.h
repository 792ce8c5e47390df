#pragma once
// One look of a piece: an image resource, or a flat colour when the image is empty (pieces are
// drawn as flat-coloured polygons; a lighter colour marks the selected one).
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/settings.h"

struct PieceSprite {
    std::string Image;
    Engine::Color Color;

    void ShowOn(Engine::SpriteRenderer& renderer) const {
        renderer.SetSprite(Image);
        renderer.SetColor(Color);
    }
};

namespace Engine {

// Written as {"Image": "Pieces/Square", "Color": "#E69F00"}; both keys may be left out.
template <>
struct SettingTraits<PieceSprite> {
    static constexpr const char* kName = "{\"Image\": string, \"Color\": colour}";
    static bool Read(const nlohmann::json& v, PieceSprite& out, SettingContext& context);
};

}  // namespace Engine
