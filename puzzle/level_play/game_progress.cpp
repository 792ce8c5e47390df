// The progress bar and its three star marks.
#include "platform/engine/animation/tweens.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/rendering/particle_system.h"
#include "platform/engine/ui/image.h"
#include "progression/levels/level_controller.h"
#include "puzzle/level_play/game_controller.h"
#include "velmora/game_structure/game_manager.h"

namespace {

constexpr std::string_view kStarLostSound = "Audio/Effects/Collect";
constexpr std::string_view kStarLostAnimation = "Lost";
// A mark that comes back fades in again (the lost animation dims it).
constexpr float kRestoreSeconds = 0.2f;

// Tests the highest star first, so the answer is the number of the highest bit set and not a count
// of bits: SecondStar alone already gives 2.
int StarsShown(int starBits) {
    if ((starBits & LevelController::ThirdStar) != 0) return 3;
    if ((starBits & LevelController::SecondStar) != 0) return 2;
    return (starBits & LevelController::FirstStar) != 0 ? 1 : 0;
}

// The mark's name is the prefix followed by the star number, so star 3 looks for the prefix with
// "3" appended. A null layout gives a null mark, which PlayLost and SetScale both accept.
Engine::GameObject* StarMark(const Engine::GameObject* layout, int star) {
    if (layout == nullptr) return nullptr;
    return layout->FindInChildren(std::string(GameController::kStarMarkPrefix) +
                                  std::to_string(star));
}

void SetScale(Engine::GameObject* mark, float scale) {
    if (mark != nullptr) mark->SetLocalScale({scale, scale, 1.0f});
}

// Animator, particle burst and game manager are each optional and skipped when absent. A null mark
// returns before the sound as well.
void PlayLost(Engine::GameObject* mark) {
    if (mark == nullptr) return;
    if (auto* animator = mark->GetComponent<Engine::Animator>()) animator->Play(kStarLostAnimation);
    if (Engine::GameObject* particle = mark->FindChild("particle"))
        if (auto* burst = particle->GetComponent<Engine::ParticleSystem>()) burst->Play();
    if (auto* manager = Velmora::GameStructure::GameManager::Instance())
        manager->PlayEffect(kStarLostSound);
}

}  // namespace

// Runs on every update, but the marks change only when the count differs from currentStars.
// LoseStarMarks and RestoreStarMarks both store the new count, so at most one of them runs per
// call. Without a progress image the stars are left alone too.
void GameController::ProgressBarUpdate() {
    if (!progressImage) return;
    const int pieces = LevelController::PiecesForLevel(LevelNumber());
    const int stars = StarsShown(LevelController::StarsWonForTime(time, pieces, LevelNumber()));
    if (stars < currentStars) LoseStarMarks(stars);
    if (stars > currentStars) RestoreStarMarks(stars);
    progressImage->SetFillAmount(LevelController::ProgressBarPercents(time, pieces, LevelNumber()));
}

// Every mark above the stars still earned goes, even when more than one went at once.
void GameController::LoseStarMarks(int stars) {
    // Going from 3 stars to 1 handles marks 2 and 3. currentStars is the loop's upper bound, so it
    // may change only after the loop.
    for (int star = stars + 1; star <= currentStars; ++star) {
        PlayLost(StarMark(ActiveLayout(), star));
        // The inactive layout only takes the final scale, so the effect and its sound play once
        // per star.
        SetScale(StarMark(InactiveLayout(), star), kLostStarScale);
    }
    currentStars = stars;
}

void GameController::RestoreStarMarks(int stars) {
    // Both layouts are restored, since LoseStarMarks changed the marks in both. Going from 1 star
    // to 3 brings back marks 2 and 3.
    for (int star = currentStars + 1; star <= stars; ++star)
        for (const Engine::GameObject* layout : {ActiveLayout(), InactiveLayout()}) {
            Engine::GameObject* mark = StarMark(layout, star);
            if (mark == nullptr) continue;
            // Stopped first, so that a lost animation still running does not work against the
            // scale and fade that follow.
            if (auto* animator = mark->GetComponent<Engine::Animator>()) animator->Stop();
            SetScale(mark, 1.0f);
            mark->GetWorld().Service<Engine::Tweens>().Play(
                *mark, Engine::Tracks::FadeTo(*mark, 1.0f, kRestoreSeconds));
        }
    currentStars = stars;
}
