/*
 * Builds a puzzle on the scene's board, either from a level definition or at random. Generate
 * seeds the random source and chooses: a usable definition is laid out before the call returns,
 * while anything else starts a routine that shuffles the template list, waits and then builds.
 * Both ways look the board up by name and run the callback even when it is not found, so the
 * callback alone does not prove that a puzzle exists.
 */
#include "puzzle/generation/generate_puzzle.h"

#include <cstdint>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "puzzle/level_definition/aspect_factor.h"
#include "puzzle/level_definition/board_object.h"
#include "puzzle/level_definition/level_definition.h"

namespace {

constexpr std::string_view kPivotSuffix = "Pivot";

// A template's root object carries the name of its resource file.
std::string_view TemplateName(std::string_view resourceName) {
    // Accepts either kind of slash: "Shapes/SquarePivot" gives "SquarePivot", and a name without
    // one is returned whole. The view points into the given string and must not outlive it.
    const std::size_t slash = resourceName.find_last_of("/\\");
    return slash == std::string_view::npos ? resourceName : resourceName.substr(slash + 1);
}

}  // namespace

void GeneratePuzzle::Generate(int level, int puzzlePieces, const nlohmann::json* json,
                              PuzzleGeneratedCallback callback) {
    // Seeding by level repeats the same draws for the same level. The shuffle works in place, so
    // an equal order also needs the list to start out equal.
    _random.Seed(static_cast<std::uint64_t>(level));
    if (json != nullptr) {
        // This check has to come before HasPlaceableEntry, which indexes "pieces" on a const
        // object, undefined in nlohmann::json when the key is absent.
        if (const auto problem = DefinitionProblem(*json)) {
            Engine::Log().warn("level definition is unusable ({}): the level is generated",
                               *problem);
        } else if (!HasPlaceableEntry(*json)) {
            Engine::Log().warn("level definition places no piece: the level is generated");
        } else {
            PopulateDataFromJson(*json, callback);
            return;
        }
    }
    StartRoutine(GenerateRandomly(puzzlePieces, std::move(callback)));
}

// The callback is taken by value because the routine outlives the call that started it; a
// reference could dangle after the wait.
Engine::Routine GeneratePuzzle::GenerateRandomly(int puzzlePieces,
                                                 PuzzleGeneratedCallback callback) {
    Shuffle(pieces);
    co_await Engine::WaitSeconds{kAssemblyDelay};
    // Finding the board after the wait avoids holding a raw pointer to it while the routine is
    // suspended.
    if (Engine::GameObject* board = FindBoard()) BuildRandomBoard(*board, puzzlePieces);
    if (callback) callback();
    co_await Engine::NextFrame{};
}

void GeneratePuzzle::PopulateDataFromJson(const nlohmann::json& json,
                                          const PuzzleGeneratedCallback& callback) {
    const float factor = AspectFactor(GetWorld().GetScreen());
    Engine::GameObject* board = FindBoard();
    if (board != nullptr) {
        // The pivots go to f times their stored place in the world. The board's assembly scale
        // grows by f too, so that the pieces grow with the spaces between them: a figure spread
        // apart without its pieces would fall into separate parts wherever f is not 1 (every
        // landscape screen). The fit below sizes the board for the screen in any case.
        board->SetLocalScale(board->LocalScale() * factor);
        const std::vector<std::optional<PieceEntry>> entries = ReadPieceEntries(json);
        if (entries.size() > pieces.size()) {
            Engine::Log().warn(
                "level definition lists {} pieces for {} templates: the rest is "
                "skipped",
                entries.size(), pieces.size());
        }
        // One slot per template, indexed by the entry's position. With 7 templates and 9 entries,
        // the entries at index 7 and 8 are dropped; a skipped entry leaves its slot empty.
        PlacedPieces placed(pieces.size());
        for (std::size_t i = 0; i < entries.size() && i < placed.size(); ++i) {
            if (!entries[i]) continue;
            const PieceEntry& entry = *entries[i];
            // A template is not used up by a match, so several entries may name the same piece.
            const std::optional<std::size_t> found =
                FindTemplate(entry.name + std::string(kPivotSuffix));
            if (!found) {
                Engine::Log().warn("level definition names no known piece: {}", entry.name);
                continue;
            }
            const std::optional<PlacedPivot> made = InstantiatePiece(*found, *board);
            if (!made) continue;
            Engine::GameObject& piece = *made->piece;
            // Each coordinate is optional by itself: the one not given keeps the template's value,
            // and giving either sets the depth to 0.
            if (entry.localX)
                piece.SetLocalPosition({*entry.localX, piece.LocalPosition().y, 0.0f});
            if (entry.localY)
                piece.SetLocalPosition({piece.LocalPosition().x, *entry.localY, 0.0f});
            // Needs the board scaled already, since a later change of the board's scale moves its
            // children. With a factor of 1.2, a stored centre of 2.0 lands at 2.4.
            made->pivot->SetPosition(
                {factor * entry.centerX, factor * entry.centerY, board->Position().z});
            // Turning the pivot swings the piece around it by the local offset set above.
            made->pivot->SetLocalRotation(static_cast<float>(PlacedAngle(entry.angle)));
            placed[i] = &piece;
        }
        FinishGenerating(*board, placed);
    }
    if (callback) callback();
}

// Fisher-Yates: position i swaps with itself or a later one. With 5 entries and i = 2 the offset
// is 0 to 2, reaching index 2 to 4. This relies on Range leaving out its upper bound, or the last
// step would index past the end.
void GeneratePuzzle::Shuffle(std::vector<std::string>& array) {
    const std::size_t count = array.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto offset = static_cast<std::size_t>(_random.Range(0, static_cast<int>(count - i)));
        std::swap(array[i], array[i + offset]);
    }
}

Engine::GameObject* GeneratePuzzle::FindBoard() const {
    Engine::GameObject* board = GetWorld().Find(kBoardObjectName);
    if (board == nullptr)
        Engine::Log().warn("no board object \"{}\" to build the puzzle on", kBoardObjectName);
    return board;
}

// The first match wins when two resource paths end in the same name.
std::optional<std::size_t> GeneratePuzzle::FindTemplate(std::string_view name) const {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (TemplateName(pieces[i]) == name) return i;
    }
    return std::nullopt;
}

// Uses the same index limit and name lookup as PopulateDataFromJson, so an entry beyond the
// template count does not count here either. EntryProblem goes first because get<std::string>()
// throws on a value that is not a string.
bool GeneratePuzzle::HasPlaceableEntry(const nlohmann::json& json) const {
    const nlohmann::json& entries = json["pieces"];
    for (std::size_t i = 0; i < entries.size() && i < pieces.size(); ++i) {
        if (!EntryProblem(entries[i]) &&
            FindTemplate(entries[i]["name"].get<std::string>() + std::string(kPivotSuffix))) {
            return true;
        }
    }
    return false;
}

// Gives both objects or nothing. The index is not checked, so it must come from a lookup in the
// same list.
std::optional<GeneratePuzzle::PlacedPivot> GeneratePuzzle::InstantiatePiece(
    std::size_t templateIndex, Engine::GameObject& board) {
    Engine::GameObject* pivot = GetWorld().Instantiate(pieces[templateIndex], &board);
    if (pivot == nullptr) {
        Engine::Log().warn("piece template {} is missing", pieces[templateIndex]);
        return std::nullopt;
    }
    Engine::GameObject* piece = pivot->LastChild();
    if (piece == nullptr) {
        Engine::Log().warn("piece template {} has no piece shape", pieces[templateIndex]);
        // The pivot already hangs below the board and would stay there as an empty object.
        GetWorld().Destroy(*pivot);
        return std::nullopt;
    }
    const auto zoom = static_cast<float>(pieceZoomLevel);
    // Zooming the pivot instead of the piece also scales the piece's offset from it.
    pivot->SetLocalScale({zoom, zoom, zoom});
    piece->SetLayer(kHintLayer);
    return PlacedPivot{pivot, piece};
}
