/*
 * Checks a level definition before converting it, so that the conversions can assume sound input.
 * ReadPieceEntries runs DefinitionProblem on the document, then EntryProblem on each entry, and
 * only an entry without a problem reaches ToPieceEntry. A bad entry costs only itself, while a bad
 * document gives an empty list without a log line.
 */
#include "puzzle/level_definition/level_definition.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/engine/json_document.h"
#include "platform/engine/log.h"
#include "puzzle/geometry/closest_angle.h"

namespace {

constexpr std::array kRequiredNumbers{"centerx", "centery", "angle"};
constexpr std::array kOptionalNumbers{"localx", "localy"};

// Converting a double beyond float's range is undefined, so 1e39 is refused here, float's maximum
// being about 3.4e38. The type test comes first because get throws on a non-number.
bool FitsSinglePrecision(const nlohmann::json& value) {
    return value.is_number() &&
           std::abs(value.get<double>()) <= double{std::numeric_limits<float>::max()};
}

std::optional<float> OptionalNumber(const nlohmann::json& entry, const char* key) {
    if (!entry.contains(key)) return std::nullopt;
    return entry[key].get<float>();
}

PieceEntry ToPieceEntry(const nlohmann::json& entry) {
    // These reads are unchecked and rely on EntryProblem having found the keys present and of the
    // right type.
    return {entry["name"].get<std::string>(), entry["centerx"].get<float>(),
            entry["centery"].get<float>(),    entry["angle"].get<float>(),
            OptionalNumber(entry, "localx"),  OptionalNumber(entry, "localy")};
}

}  // namespace

std::optional<nlohmann::json> ParseLevelDefinition(std::string_view text, std::string_view source) {
    Engine::JsonDocument document = Engine::ParseJsonDocument(text);
    if (!document.value) {
        Engine::Log().warn("level definition {} is {}: the level is generated", source,
                           document.problem);
    }
    return std::move(document.value);
}

std::optional<std::string> DefinitionProblem(const nlohmann::json& definition) {
    if (!definition.is_object()) return "the definition is not an object";
    if (!definition.contains("pieces") || !definition["pieces"].is_array())
        return "no \"pieces\" array";
    return std::nullopt;
}

std::optional<std::string> EntryProblem(const nlohmann::json& entry) {
    if (!entry.is_object()) return "the entry is not an object";
    if (!entry.contains("name") || !entry["name"].is_string())
        return "the entry has no \"name\" text";
    for (const char* key : kRequiredNumbers) {
        const auto value = entry.find(key);
        if (value == entry.end() || !FitsSinglePrecision(*value)) {
            return std::string("the entry has no single-precision number \"") + key + "\"";
        }
    }
    for (const char* key : kOptionalNumbers) {
        const auto value = entry.find(key);
        // An absent key is fine, but a key that is present with null is a problem, since null is
        // no number.
        if (value != entry.end() && !FitsSinglePrecision(*value)) {
            return std::string("the entry's \"") + key + "\" is not a single-precision number";
        }
    }
    return std::nullopt;
}

std::vector<std::optional<PieceEntry>> ReadPieceEntries(const nlohmann::json& definition) {
    std::vector<std::optional<PieceEntry>> entries;
    if (DefinitionProblem(definition)) return entries;
    const nlohmann::json& pieces = definition["pieces"];
    entries.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (const auto problem = EntryProblem(pieces[i])) {
            Engine::Log().warn("level definition entry {} is skipped: {}", i, *problem);
            // The gap keeps positions aligned: entries[i] describes pieces[i] even after a skipped
            // entry.
            entries.emplace_back();
            continue;
        }
        entries.emplace_back(ToPieceEntry(pieces[i]));
    }
    return entries;
}

int PlacedAngle(float angle) {
    // Rounding up before snapping can change the outcome: 22.1 becomes 23, which lies nearer to 45
    // than to 0.
    return ClosestAngle(std::ceil(angle));
}
