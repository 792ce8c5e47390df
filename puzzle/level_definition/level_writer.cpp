/*
 * Turns the hint pieces on the board into a definition and writes it to disk. DefinitionFromBoard
 * moves the board into the definition's frame for a moment, reads each piece through EntryOf and
 * puts the board back. WithFigureNameOf then carries over the one field the board cannot supply,
 * so it has to read the file before WriteLevelDefinition replaces it.
 */
#include "puzzle/level_definition/level_writer.h"

#include <cmath>
#include <string>
#include <system_error>

#include "platform/engine/data_folder.h"
#include "platform/engine/log.h"
#include "puzzle/level_definition/all_pieces.h"
#include "puzzle/level_definition/figure_name.h"
#include "puzzle/level_definition/level_definition.h"
#include "puzzle/pieces/area.h"

namespace {

// As the engine reports a turn: from 0 up to 360.
float ReportedDegrees(float degrees) {
    // fmod keeps the sign of its argument, so a negative turn needs a full circle added: -90
    // becomes 270, while 450 becomes 90.
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0.0f ? turned + 360.0f : turned;
}

nlohmann::ordered_json EntryOf(const Engine::GameObject& piece) {
    // A parent is required; the pieces from AllPieces have one, as each is the first child of a
    // pivot.
    const Engine::GameObject& pivot = *piece.Parent();
    const Engine::Vector3 position = pivot.Position();
    nlohmann::ordered_json entry;
    entry["name"] = piece.Name();
    entry["centerx"] = position.x;
    entry["centery"] = position.y;
    entry["angle"] = ReportedDegrees(pivot.Rotation());
    const Area* area = piece.GetComponent<Area>();
    // Without an Area the shape is compared with the origin, so a nonzero offset is written out.
    const Engine::Vector2 original =
        area != nullptr ? area->originalLocalPosition : Engine::Vector2{};
    const Engine::Vector3 local = piece.LocalPosition();
    // Each axis is written on its own, so a shape moved only sideways gets "localx" and no
    // "localy".
    if (local.x != original.x) entry["localx"] = local.x;
    if (local.y != original.y) entry["localy"] = local.y;
    return entry;
}

std::string LevelFileName(int level, const char* extension) {
    return "Level_" + std::to_string(level) + extension;
}

}  // namespace

nlohmann::ordered_json DefinitionFromBoard(int level, Engine::GameObject& board) {
    const Engine::Vector3 position = board.Position();
    const Engine::Vector3 scale = board.LocalScale();
    const float rotation = board.LocalRotation();
    // Whatever scale its parent has (the Game scene's board carries the small scale itself,
    // the tools' board has it from its canvas).
    const Engine::GameObject* parent = board.Parent();
    const float parentScale = parent != nullptr ? parent->LossyScale().x : 1.0f;
    // Dividing by the parent's scale makes the world scale 0.01 under either parent: a parent at
    // 0.01 gives a local scale of 1, a parent at 1 gives 0.01.
    const float frameScale = kDefinitionUnitsPerBoardUnit / parentScale;
    // Pivots are read in world space, so the board must be in this frame before the first EntryOf
    // and restored only after the last.
    board.SetPosition({0.0f, 0.0f, 0.0f});
    board.SetLocalRotation(0.0f);
    board.SetLocalScale({frameScale, frameScale, frameScale});
    nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
    for (const Engine::GameObject* piece : AllPieces(board)) pieces.push_back(EntryOf(*piece));
    board.SetPosition(position);
    board.SetLocalRotation(rotation);
    board.SetLocalScale(scale);
    nlohmann::ordered_json definition;
    definition["level"] = level;
    definition["pieces"] = std::move(pieces);
    return definition;
}

nlohmann::ordered_json WithFigureNameOf(const std::filesystem::path& path,
                                        nlohmann::ordered_json definition) {
    const std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) return definition;
    const std::optional<nlohmann::json> written = ParseLevelDefinition(*text, path.string());
    // An old file that cannot be parsed does not stop the save; the new definition just goes out
    // without a figure name.
    if (!written) return definition;
    if (const std::optional<std::string> figure = FigureNameKey(*written))
        definition["figure"] = *figure;
    return definition;
}

std::filesystem::path LevelDefinitionPath(const std::filesystem::path& resources, int level) {
    return resources / "Level" / LevelFileName(level, ".json");
}

std::filesystem::path LevelScreenshotPath(const std::filesystem::path& resources, int level) {
    return resources / "Level" / "screencshots" / LevelFileName(level, ".png");
}

bool WriteLevelDefinition(const std::filesystem::path& path,
                          const nlohmann::ordered_json& definition) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Engine::Log().warn("could not make the folder of {}: {}", path.string(), error.message());
        return false;
    }
    return Engine::WriteFileAtomically(path, definition.dump());
}
