/*
 * Reads a piece's look from JSON; a key that is left out keeps the value `out` already had.
 */
#include "puzzle/pieces/piece_sprite.h"

namespace Engine {

bool SettingTraits<PieceSprite>::Read(const nlohmann::json& v, PieceSprite& out,
                                      SettingContext& context) {
    if (!v.is_object()) return false;
    // Parsed into a copy, so a bad Color after a good Image leaves `out` untouched.
    PieceSprite read = out;
    if (const auto image = v.find("Image");
        image != v.end() && !SettingTraits<std::string>::Read(*image, read.Image, context))
        return false;
    if (const auto color = v.find("Color");
        color != v.end() && !SettingTraits<Engine::Color>::Read(*color, read.Color, context))
        return false;
    out = read;
    return true;
}

}  // namespace Engine
