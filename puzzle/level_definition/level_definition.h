#pragma once
// The JSON text of a designed level: which piece templates make up the silhouette and where
// each pivot lies, turned how far.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of "pieces", as read.
struct PieceEntry {
    std::string name;  // the template is named name + "Pivot"
    float centerX = 0.0f;
    float centerY = 0.0f;
    float angle = 0.0f;
    // Present only when the shape was moved inside its pivot.
    std::optional<float> localX;
    std::optional<float> localY;
};

// A definition whose text is not JSON counts as missing: none, with a warning naming `source`.
[[nodiscard]] std::optional<nlohmann::json> ParseLevelDefinition(std::string_view text,
                                                                 std::string_view source);

// What keeps a document from being read as a definition (not an object, no "pieces" array);
// none when it is one.
[[nodiscard]] std::optional<std::string> DefinitionProblem(const nlohmann::json& definition);

// What keeps an entry from being placed: a missing or non-text "name", a missing or non-number
// (or beyond single precision) "centerx", "centery" or "angle", "localx" or "localy" that are
// not numbers. None when the entry is sound.
[[nodiscard]] std::optional<std::string> EntryProblem(const nlohmann::json& entry);

// The entries of a definition in order; an entry that has a problem is a gap (none), with a
// warning, as an unknown template name is. A document that is no definition has no entries.
[[nodiscard]] std::vector<std::optional<PieceEntry>> ReadPieceEntries(
    const nlohmann::json& definition);

// The angle a pivot is placed at: rounded up to a whole degree, then snapped to 45 degrees.
[[nodiscard]] int PlacedAngle(float angle);
