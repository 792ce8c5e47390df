#pragma once
// Builds the silhouette of the level being played on the board object ("Hint"): from the
// level's definition when it has one, otherwise by attaching randomly chosen piece templates
// edge to edge. Either way the hint pieces are fused into one outline, drawn, fitted into the
// board's rectangle and centred, and the ready callback runs once.
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "puzzle/geometry/polygon.h"
#include "velmora/scene_objects/singleton.h"

class GeneratePuzzle final : public Velmora::SceneObjects::Singleton<GeneratePuzzle> {
public:
    static constexpr std::string_view TypeNameFull = "GeneratePuzzle";
    static constexpr const char* kHintLayer = "Hints";
    static constexpr double kAssemblyDelay = 0.25;

    using PuzzleGeneratedCallback = std::function<void()>;
    // One slot per template: a hint piece, or none.
    using PlacedPieces = std::vector<Engine::Ref<Engine::GameObject>>;

    static void DeclareSettings(Engine::Settings<GeneratePuzzle>& s) {
        s.Field("Pieces", &GeneratePuzzle::pieces)
            .Field("PieceZoomLevel", &GeneratePuzzle::pieceZoomLevel);
    }

    // `json` is the level's definition, or none for a generated level of `puzzlePieces` pieces.
    // A definition that is no definition, or of which no entry can be placed, is generated
    // too, with a warning. A generated level draws all its chances from a source seeded with
    // its number `level`, so it is the same figure every time and on every device. The
    // callback runs once, when the board is ready.
    void Generate(int level, int puzzlePieces, const nlohmann::json* json,
                  PuzzleGeneratedCallback callback);
    // Places the definition's hint pieces, finishes the board and runs the callback, all at once.
    void PopulateDataFromJson(const nlohmann::json& json, const PuzzleGeneratedCallback& callback);
    // Fuses the filled slots into the board's outline, draws it, fits and centres the board.
    void FinishGenerating(Engine::GameObject& hint, const PlacedPieces& placedPieces);
    // Chooses an anchor among the filled slots and moves the pivot to one of its vertices.
    void ResetPiece(Engine::Ref<Engine::GameObject>& lastPiece,
                    Engine::Ref<Engine::PolygonCollider>& lastPieceCollider,
                    Engine::GameObject& pivot, const PlacedPieces& placedPieces);
    void Shuffle(std::vector<std::string>& array);

    // Template resource names; the random path reorders them.
    std::vector<std::string> pieces;
    // The uniform scale of every instantiated template.
    int pieceZoomLevel = 200;
    // The template being placed by the random path.
    int currentIndex = 0;
    // The `Area.area` of each template in shuffled order, read as the template is placed.
    std::vector<float> piecesArea;

private:
    struct PlacedPivot {
        Engine::GameObject* pivot = nullptr;
        Engine::GameObject* piece = nullptr;
    };

    [[nodiscard]] Engine::GameObject* FindBoard() const;
    [[nodiscard]] std::optional<std::size_t> FindTemplate(std::string_view name) const;
    [[nodiscard]] bool HasPlaceableEntry(const nlohmann::json& json) const;
    [[nodiscard]] std::optional<PlacedPivot> InstantiatePiece(std::size_t templateIndex,
                                                              Engine::GameObject& board);

    Engine::Routine GenerateRandomly(int puzzlePieces, PuzzleGeneratedCallback callback);
    // Assembles, finishes and checks boards until one can be solved by hand.
    void BuildRandomBoard(Engine::GameObject& board, int puzzlePieces);
    [[nodiscard]] static std::vector<std::string> BuiltBoardProblems(
        const Engine::GameObject& board, const PlacedPieces& placedPieces);
    [[nodiscard]] std::optional<PlacedPieces> TryAssembly(Engine::GameObject& board,
                                                          int puzzlePieces, bool lastAttempt);
    [[nodiscard]] float DrawStartAngle();
    [[nodiscard]] bool AttachPiece(Engine::GameObject& board, Engine::GameObject& pivot,
                                   const Engine::GameObject& piece,
                                   const PlacedPieces& placedPieces);
    [[nodiscard]] float PieceAreaAt(int index) const;
    void DestroyPivots(const PlacedPieces& placedPieces);
    void Discard(Engine::GameObject& pivot);

    Engine::Random _random;
};
