// The end of a solved level: the sparkle round the silhouette, then the results, once.
#include "platform/engine/animation/tweens.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rendering/line_renderer.h"
#include "platform/engine/world.h"
#include "progression/levels/level_controller.h"
#include "progression/results/open_level_results.h"
#include "puzzle/level_play/game_controller.h"
#include "puzzle/level_play/sparkle_path.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

constexpr std::string_view kSparkleSound = "Audio/Effects/Sparkle";

// Searches inactive objects because StartPointAnimation is what switches the sparkle on. Gives
// null when the sparkle or the named point is missing, which callers check.
Engine::GameObject* SparklePoint(Engine::World& world, std::string_view name) {
    Engine::GameObject* sparkle = world.Find("LevelSparkle", Engine::Inactive::Include);
    return sparkle != nullptr ? sparkle->FindChild(name) : nullptr;
}

// A line may keep its points relative to its own object; those are transformed so that the sparkle
// follows the outline where it is actually drawn.
Engine::Vector2 WorldPoint(const Engine::LineRenderer& line, int index) {
    const Engine::Vector3 point = line.GetPosition(index);
    return line.UseWorldSpace() ? point.XY() : line.Owner().TransformPoint(point).XY();
}

std::vector<Engine::Vector2> WorldPoints(const Engine::LineRenderer& line,
                                         const std::vector<int>& indices) {
    std::vector<Engine::Vector2> points;
    points.reserve(indices.size());
    for (const int index : indices) points.push_back(WorldPoint(line, index));
    return points;
}

// The path must not be empty, since its first point is read at once; StartPointAnimation checks
// this beforehand.
void RunAlong(Engine::GameObject& point, std::vector<Engine::Vector2> path, float seconds) {
    const Engine::Vector2 start = path.front();
    // The point moves to the start of its path before it is shown, so it does not flash at its old
    // place. Its depth is kept.
    point.SetPosition({start.x, start.y, point.Position().z});
    point.SetActive(true);
    point.GetWorld().Service<Engine::Tweens>().Play(
        point,
        Engine::Tracks::MoveAlongPath(point, std::move(path), seconds, Tween::Ease::Linear, true));
}

}  // namespace

// Pausing here freezes `time` at the moment of solving, so the results opened after the delay do
// not count the wait. The finishing_ guard keeps a second call from starting another animation and
// timer.
void GameController::LevelFinishing() {
    if (finishing_) return;
    finishing_ = true;
    paused_ = true;
    StartPointAnimation();
    StartRoutine(FinishLater());
}

Engine::Routine GameController::FinishLater() {
    // The wait of 4 s outlasts the 2 s sparkle run, leaving about two seconds before the results
    // open.
    co_await Engine::WaitSeconds{kFinishingDelay};
    Finishing();
}

// Without an outline line there is nothing to run round; the timer still ends the level.
void GameController::StartPointAnimation() {
    const auto* line =
        currentPuzzle ? currentPuzzle->GetComponent<Engine::LineRenderer>() : nullptr;
    Engine::GameObject* first = SparklePoint(GetWorld(), "Point");
    Engine::GameObject* second = SparklePoint(GetWorld(), "Point2");
    if (line == nullptr || first == nullptr || second == nullptr) return;
    const SparklePath path = SparklePathFor(line->PositionCount());
    totalPoints = path.start;
    if (path.first.empty() || path.second.empty()) return;
    // The parent must be active too, or switching on the points alone would show nothing.
    if (Engine::GameObject* sparkle = first->Parent()) sparkle->SetActive(true);
    RunAlong(*first, WorldPoints(*line, path.first), kSparkleSeconds);
    RunAlong(*second, WorldPoints(*line, path.second), kSparkleSeconds);
    if (auto* manager = Velmora::GameStructure::GameManager::Instance())
        manager->PlayEffect(kSparkleSound);
}

void GameController::ShowSparklePoints(bool shown) const {
    for (const char* name : {"Point", "Point2"})
        if (Engine::GameObject* point = SparklePoint(GetWorld(), name)) point->SetActive(shown);
}

// Guarded by its own flag, separate from finishing_, so a direct call ahead of the timer opens the
// results and the timer's later call does nothing.
void GameController::Finishing() {
    if (finished) return;
    // Further levels are generated before the results open, so they are already there when the
    // player moves on.
    if (LevelController::NeedToGenerateMoreLevels()) LevelController::GenerateMoreLevels();
    finished = true;
    ShowSparklePoints(false);
    if (seams.ShowLevelResults)
        seams.ShowLevelResults(true, time);
    else
        OpenLevelResults(true, time);
    // Friends' results are requested only when a ProfileFBUserId is stored.
    if (seams.RequestFriendsResults &&
        !Velmora::Preferences::PreferencesFactory::GetString(Constants::ProfileFBUserId).empty())
        seams.RequestFriendsResults(LevelNumber(), time);
    ReportAnalytics("LevelEnd", "Level_" + std::to_string(LevelNumber()));
}
