/*
 * Settles a finished level and presents the result. Show first applies the play to the level and
 * the player (stars, coins, a lost life, points), then fills the named parts of the dialog,
 * unlocks what follows, saves, and starts the entrance animation. The coins of the play stay in
 * coins_, which the coin row, the star effect and the doubling by video all read. The buttons end
 * in Continue, Retry or Close, which share leaving_ so that one of them takes effect, and
 * StayOrLeave then reloads the scene or goes to ContinueScene.
 */
#include "progression/results/level_completed.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/rendering/particle_system.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "progression/levels/level_controller.h"
#include "progression/lives/lifes_controller.h"
#include "progression/results/game_feedback.h"
#include "progression/results/level_title.h"
#include "progression/results/star_display.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game/game_helper.h"
#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/game_structure/levels/selected_level.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/numbers/approximately.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"
#include "velmora/ui/dialogs/scene_reload.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::GameStructure::PlayerItem;
using Velmora::GameStructure::UnlockModeType;
using Velmora::GameStructure::GameItems::Components::CurrentPlayer;
using Velmora::GameStructure::Levels::LevelManager;
using Velmora::GameStructure::Levels::SelectedLevel;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogManager;
using Velmora::UI::Dialogs::Components::HasNamedAction;
using Velmora::UI::Dialogs::Components::NamedActions;
using Velmora::UI::Dialogs::Components::RunNamedAction;

// The button names that HasAction accepts and RunAction runs; the count in the type has to grow
// with the list.
constexpr NamedActions<LevelCompleted, 4> kActions{{
    {"Continue", &LevelCompleted::Continue},
    {"Retry", &LevelCompleted::Retry},
    {"Close", &LevelCompleted::Close},
    {"DoubleCoins", &LevelCompleted::DoubleCoins},
}};

// Ties a star's object below "Stars" to its bit in the level's StarsWon mask.
struct StarPart {
    std::string_view name;
    int bit;
};
constexpr StarPart kStars[] = {{"Star1", LevelController::FirstStar},
                               {"Star2", LevelController::SecondStar},
                               {"Star3", LevelController::ThirdStar}};

// Null without a game manager or without its levels, so callers test the result.
Velmora::GameStructure::LevelItemManager* Levels() {
    GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->Levels.get() : nullptr;
}

// Decides whether a setting copies the level's result to the player: Always does so after a loss
// too, OnWin needs a win, and other values copy nothing.
bool Applies(LevelCompleted::CopyType copy, bool isWon) {
    return copy == LevelCompleted::CopyType::Always ||
           (copy == LevelCompleted::CopyType::OnWin && isWon);
}

// The life goes with the stored lives and starts the refill, as any other lost life does.
void LoseLife(Engine::World& world, PlayerItem& player) {
    // Held at zero, so a player without lives does not go negative.
    player.SetLives(std::max(0, player.Lives() - 1));
    player.UpdatePlayerPrefs();
    LifesController::StartCountdownOnScene(world);
}

void CountClick(std::string_view key) {
    PreferencesFactory::SetInt(key, PreferencesFactory::GetInt(key, 0) + 1);
    // Saved at once, since the click that is counted also leaves the scene.
    PreferencesFactory::Save();
}

bool HasLivesLeft() {
    const PlayerItem* player = CurrentPlayer();
    return player != nullptr && player->Lives() > 0;
}

void SetAlpha(Engine::GameObject* object, float alpha) {
    if (object == nullptr) return;
    if (auto* image = object->GetComponent<Engine::Image>()) image->SetAlpha(alpha);
}

void PlayAnimation(Engine::GameObject* object) {
    if (auto* animator = object != nullptr ? object->GetComponent<Engine::Animator>() : nullptr)
        animator->SetTrigger("Won");
}

// The won star fades in whatever its animation does, so it always ends up shown; one without
// an animation of its own also pops in from larger than its size.
void LightUp(Engine::GameObject& won) {
    Tween::Sequence light(Engine::TweenTarget(won));
    light.Append(Engine::Tracks::FadeTo(won, 1.0f, StarDisplay::FadeInSeconds));
    if (won.GetComponent<Engine::Animator>() == nullptr) {
        // Read before the star is enlarged, as this is the size the tween has to end at.
        const Engine::Vector3 size = won.LocalScale();
        won.SetLocalScale(size * StarDisplay::PopScale);
        light.Join(
            Engine::Tracks::ScaleTo(won, size, StarDisplay::FadeInSeconds, Tween::Ease::OutBack));
    }
    won.GetWorld().Service<Engine::Tweens>().Play(std::move(light));
}

// Scales from whatever size the object has at the start; PlayEntrance sets it to zero beforehand.
// A missing object is skipped, so callers can pass the result of Part directly.
void ScaleIn(Engine::GameObject* object, Engine::Vector3 scale, float seconds, float delay) {
    if (object == nullptr) return;
    object->GetWorld().Service<Engine::Tweens>().Play(
        Tween::Sequence(Engine::TweenTarget(*object))
            .Append(Engine::Tracks::ScaleTo(*object, scale, seconds, Tween::Ease::OutElastic))
            .SetDelay(delay));
}

constexpr Engine::Vector3 kZero{0.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 kOne{1.0f, 1.0f, 1.0f};

}  // namespace

// Keyed by the number of stars won, with three text keys for each count from 0 to 3.
const std::map<int, std::array<std::string_view, 3>>& LevelCompleted::CompletedText() {
    static const std::map<int, std::array<std::string_view, 3>> texts{
        {3, {"LevelCompleted.Perfect", "LevelCompleted.Awesome", "LevelCompleted.Great"}},
        {2, {"LevelCompleted.Nice", "LevelCompleted.Good", "LevelCompleted.Done"}},
        {1, {"LevelCompleted.Completed", "LevelCompleted.OK", "LevelCompleted.Fine"}},
        {0, {"LevelCompleted.OhNo", "LevelCompleted.Bummer", "LevelCompleted.TooSlow"}},
    };
    return texts;
}

void LevelCompleted::GameSetup() {
    // Registers for the end of rewarded videos, which arrives in OnVideoEnded. GameDestroy has to
    // undo it, so that the list does not keep a component that is gone.
    GetWorld().Service<ProgramServices>().VideoEndings().Add(*this);
}

void LevelCompleted::GameDestroy() {
    GetWorld().Service<ProgramServices>().VideoEndings().Remove(*this);
}

void LevelCompleted::Show(bool isWon, float time) {
    Level* level = SelectedLevel();
    // Read before ApplyPlay changes the stars, because the player's points further down depend on
    // the gain.
    const int oldStarCount = level != nullptr ? level->StarsWonCount() : 0;
    coins_ = 0;
    if (level != nullptr) ApplyPlay(*level, time);
    if (LevelManager* run = LevelManager::Instance()) run->EndLevel();
    SetPartActive("Dialog", false);
    PlayerItem* player = CurrentPlayer();
    if (level != nullptr && player != nullptr) {
        if (coins_ > 0) {
            level->AddCoins(coins_);
            player->AddCoins(coins_);
        }
        if (Applies(UpdatePlayerScore, isWon)) player->AddPoints(level->Score(), 0);
        if (Applies(UpdatePlayerCoins, isWon)) player->AddCoins(level->Coins());
    }
    // Without a selected level there is no result to present; the run has still been ended above.
    if (level == nullptr) return;
    ShowHeadings(isWon, *level);
    if (isWon) Velmora::GameStructure::Game::GameHelper::ProcessCurrentLevelComplete();
    SetPartText("AchievementText", LocaliseText::FormatValues(LocalisationBase + ".Achievement",
                                                              level->Score(), level->Name()));
    const int newStarsWon = GetNewStarsWon();
    ShowStarsOf(*level);
    level->AddPoints(level->StarsWonCount(), 0);
    // The level gets points for the full star count, the player for the gain alone. Going from one
    // star to three adds 3 to the level and 2 to the player.
    if (player != nullptr) player->AddPoints(level->StarsWonCount() - oldStarCount, 0);
    ShowTimeOf(time);
    if (level->TimeBest < 0.05f) level->TimeBest = time;
    ShowCoinsEarned();
    ShowScoreOf(*level);
    UpdateNeededCoins();
    // Packs come before the next level: UnlockNextLevel refuses a level whose pack is still
    // locked, so a pack earned by this play has to be open by then.
    if (LevelController* rules = LevelController::Instance()) rules->CheckAndUnlockPacks();
    if (level->StarsWon() != 0) UnlockNextLevel();
    if (SubmitScore && player != nullptr) SubmitScore(player->Score(), newStarsWon);
    ShowCompleteText(*level);
    // Written after the coins, points and stars above have been changed, so that one Save stores
    // them together.
    if (player != nullptr) player->UpdatePlayerPrefs();
    level->UpdatePlayerPrefs();
    PreferencesFactory::Save();
    ShowBoy(*level);
    PlayEntrance();
    // Tests for equality, so the request appears at one value of the counter and not after it; the
    // custom answer in GameFeedback sets the counter back to 0.
    if (GameManager::Instance()->TimesPlayedForRatingPrompt == TimesPlayedBeforeRatingPrompt)
        GameFeedback::ShowRatingRequest();
    GetWorld().Service<ProgramServices>().Analytics().NumberEvent(
        "LevelCompleted", {{"score", level->Score()},
                           {"Coins", coins_},
                           {"time", static_cast<double>(time)},
                           {"level", level->Number()}});
    // A delay of about zero means no periodic refresh. RefreshNeededCoins would otherwise loop
    // without a real pause.
    if (!Velmora::Numbers::Approximately(PeriodicUpdateDelay, 0.0f))
        StartRoutine(RefreshNeededCoins());
}

// Stars of the time ORed in, the coins of the play, and a life when the third star is still
// missing.
void LevelCompleted::ApplyPlay(Level& level, float time) {
    const int oldStars = level.StarsWon();
    const int pieces = LevelController::PiecesForLevel(level.Number());
    // The OR keeps earlier stars: a level that had the first star and now earns the second has
    // both, and a slow play takes none away.
    level.SetStarsWon(oldStars | LevelController::StarsWonForTime(time, pieces, level.Number()));
    // Needs the old stars passed in, since the level already carries the new ones here.
    coins_ = LevelController::CoinsForLevel(level, oldStars, time);
    // Tests the combined stars, so a level whose third star was won in an earlier play costs no
    // life, however slow this one was.
    if ((level.StarsWon() & LevelController::ThirdStar) == 0)
        if (PlayerItem* player = CurrentPlayer()) LoseLife(GetWorld(), *player);
}

void LevelCompleted::ShowHeadings(bool isWon, const Level& level) const {
    SetPartActive("Lost", !isWon);
    // The win headings are all switched off first, and "Won" alone comes back below. Headings left
    // on in the scene therefore cannot show after a loss.
    for (std::string_view name : {"GameWon", "WorldWon", "LevelWon", "Won"})
        SetPartActive(name, false);
    const std::string title = LevelTitle(level);
    if (Engine::GameObject* part = Part("LevelName"))
        if (auto* text = part->GetComponent<Engine::Text>()) {
            // The size is worked out from the title and the current font size, and wrapping is off
            // so that the title stays on one line.
            text->SetFontSize(TitleFontSize(title, text->FontSize()));
            text->SetWrap(false);
        }
    SetPartText("LevelName", title);
    SetPartActive("LevelName", true);
    if (isWon) SetPartActive("Won", true);
}

int LevelCompleted::GetNewStarsWon() const {
    const LevelManager* run = LevelManager::Instance();
    const Level* level = SelectedLevel();
    if (run == nullptr || level == nullptr) return 0;
    // Keeps the bits set now that were not set when the run started: 011 now and 001 at the start
    // give 010. Without a run or a level the answer is 0, so nothing is animated as new.
    return level->StarsWon() & ~run->StartStarsWon();
}

void LevelCompleted::ShowStarsOf(Level& level) {
    SetPartActive("Stars", ShowStars);
    const int newStarsWon = GetNewStarsWon();
    level.SetStarsWon(level.StarsWon() | newStarsWon);
    for (const StarPart& star : kStars)
        ShowStar(star.name, star.bit, level.StarsWon(), newStarsWon);
    SetPartActive("StarWon", newStarsWon != 0);
}

void LevelCompleted::ShowStar(std::string_view name, int starBit, int starsWon, int newStarsWon) {
    Engine::GameObject* stars = Part("Stars");
    Engine::GameObject* star = stars != nullptr ? stars->FindInChildren(name) : nullptr;
    if (star == nullptr) return;
    Engine::GameObject* won = star->FindChild("Won");
    // Stays on under a won star too, so the place is not empty while the won star fades in over
    // it.
    if (Engine::GameObject* notWon = star->FindChild("NotWon")) notWon->SetActive(true);
    if (won != nullptr) won->SetActive((starsWon & starBit) != 0);
    // A star from an earlier play is already in its final state; the animation below is for new
    // ones.
    if ((newStarsWon & starBit) == 0) return;
    PlayAnimation(star);
    // Made transparent now, because AnimateStar waits before it fades the star in and the star
    // would otherwise be visible during the wait.
    SetAlpha(won, 0.0f);
    StartRoutine(AnimateStar(Engine::Ref<Engine::GameObject>(star), starBit,
                             StarDisplay::ShowsCoinEffect(starBit, starsWon, coins_)));
}

Engine::Routine LevelCompleted::AnimateStar(Engine::Ref<Engine::GameObject> star, int starBit,
                                            bool coins) {
    co_await Engine::WaitSeconds{StarDisplay::DelaySeconds(starBit)};
    // The star is held by a reference and looked up again after the wait, as it may have been
    // removed in the meantime.
    Engine::GameObject* won = star ? star->FindChild("Won") : nullptr;
    if (won == nullptr) co_return;
    PlayAnimation(won);
    LightUp(*won);
    GameManager::Instance()->PlayEffect(StarSound);
    if (!coins) co_return;
    co_await Engine::WaitSeconds{StarDisplay::CoinEffectDelaySeconds};
    Engine::GameObject* stars = Part("Stars");
    Engine::GameObject* particle =
        stars != nullptr ? stars->FindInChildren("CoinsParticle") : nullptr;
    if (particle == nullptr || !star) co_return;
    const Engine::Vector3 target = won->Parent()->Position();
    // Moves the effect onto the star but keeps its own z, so its depth in the scene does not
    // change.
    particle->SetPosition({target.x, target.y, particle->Position().z});
    if (auto* burst = particle->GetComponent<Engine::ParticleSystem>()) burst->Play();
    GameManager::Instance()->PlayEffect(CoinsSound);
}

void LevelCompleted::ShowTimeOf(float time) const {
    SetPartActive("Time", ShowTime);
    // Rounded to milliseconds, then cut to whole seconds: 65.4 s becomes 65400, then 65, shown as
    // 1 and 5. Whole hours drop out of the minutes, so 3725 s gives 2 and 5.
    const long milliseconds = std::lround(static_cast<double>(time) * 1000.0);
    const long seconds = milliseconds / 1000;
    SetPartText("TimeResult", LocaliseText::FormatValues("LevelCompleted.Time", (seconds / 60) % 60,
                                                         seconds % 60));
}

void LevelCompleted::ShowCoinsEarned() const {
    // The doubling button depends on the same condition as the row, since without coins there is
    // nothing to double.
    const bool shown = ShowCoins && coins_ > 0;
    SetPartActive("Coins", shown);
    SetPartActive("DoubleButtonContainer", shown);
    if (!shown) return;
    SetPartText("CoinsResult", std::to_string(coins_));
    // Offered just with a network connection; DoubleCoins asks again when it is pressed.
    SetPartActive("DoubleButton", GetWorld().Service<ProgramServices>().IsReachable());
}

void LevelCompleted::ShowScoreOf(const Level& level) const {
    SetPartActive("Score", ShowScore);
    std::string text = LocaliseText::FormatValues(LocalisationBase + ".ScoreResult",
                                                  std::to_string(level.Score()));
    // The extra line appears when the high score now exceeds the one from before; an equalled
    // score does not count as new.
    if (level.OldHighScore < level.HighScore())
        text += "\n" + LocaliseText::Get(LocalisationBase + ".NewHighScore").value_or("");
    SetPartText("ScoreResult", std::move(text));
}

void LevelCompleted::ShowCompleteText(const Level& level) const {
    const auto found = CompletedText().find(level.StarsWonCount());
    // A star count without an entry leaves the text part as the scene has it.
    if (found == CompletedText().end()) return;
    const int pick = GetWorld().Rand().Range(0, static_cast<int>(found->second.size()));
    SetPartActive("CompleteText", true);
    SetPartText("CompleteText",
                LocaliseText::Get(found->second[static_cast<std::size_t>(pick)]).value_or(""));
}

void LevelCompleted::ShowBoy(const Level& level) const {
    if (BoyStates.empty()) return;
    const int number = level.Number();
    // Levels up to 9 use state 0, 10 to 19 state 1, 20 to 95 state 2, and later ones state 3. A
    // shorter sprite list falls back to its last entry: with two sprites, level 50 has state 2 and
    // shows index 1.
    const std::size_t state = number <= 9 ? 0 : number <= 19 ? 1 : number <= 95 ? 2 : 3;
    Engine::GameObject* boy = Part("Boy");
    auto* image = boy != nullptr ? boy->GetComponent<Engine::Image>() : nullptr;
    if (image != nullptr) image->SetSprite(BoyStates[std::min(state, BoyStates.size() - 1)]);
}

// The root is the parent of "Content", so the backdrop beside it covers the window from the
// first frame while the panel pops in.
void LevelCompleted::PlayEntrance() {
    Engine::GameObject* content = Part("Content");
    Engine::GameObject* root = content != nullptr ? content->Parent() : nullptr;
    // Remembered before it is set to zero, because the root returns to its own scale while the
    // other parts grow to one.
    const Engine::Vector3 rootScale = root != nullptr ? root->LocalScale() : kOne;
    Engine::GameObject* background = Part("BackgroundImage");
    Engine::GameObject* backgroundParent = background != nullptr ? background->Parent() : nullptr;
    Engine::GameObject* popping[] = {Part("LevelName"), Part("Results"), Part("Buttons"),
                                     Part("Boy")};
    if (root != nullptr) root->SetLocalScale(kZero);
    for (Engine::GameObject* part : {Part("NameContainer"), backgroundParent})
        if (part != nullptr) part->SetLocalScale(kZero);
    for (Engine::GameObject* part : popping)
        if (part != nullptr) part->SetLocalScale(kZero);
    Engine::GameObject* close = Part("Close");
    SetAlpha(close, 0.0f);
    // Shown after the parts are scaled to zero and "Close" is transparent, so they are not seen at
    // full size before their tweens begin.
    if (DialogInstance* dialog = Dialog())
        dialog->Show({}, {}, true, DialogInstance::DialogButtonsType::Custom);
    // The parts overlap in time: the root grows from 0 to 1.0 s, the name and the background from
    // 0.1 to 1.6 s, the four popping parts from 0.2 to 1.0 s, and "Close" fades in from 0.7 to 1.2
    // s.
    ScaleIn(root, rootScale, 1.0f, 0.0f);
    ScaleIn(Part("NameContainer"), kOne, 1.5f, 0.1f);
    ScaleIn(backgroundParent, kOne, 1.5f, 0.1f);
    for (Engine::GameObject* part : popping) ScaleIn(part, kOne, 0.8f, 0.2f);
    if (close != nullptr)
        GetWorld().Service<Engine::Tweens>().Play(
            Tween::Sequence(Engine::TweenTarget(*close))
                .Append(Engine::Tracks::FadeTo(*close, 1.0f, 0.5f, Tween::Ease::OutQuad))
                .SetDelay(0.7f));
}

void LevelCompleted::UpdateNeededCoins() const {
    const auto* levels = Levels();
    const PlayerItem* player = CurrentPlayer();
    if (levels == nullptr || player == nullptr) return;
    const int needed = levels->ExtraValueNeededToUnlock(player->Coins());
    Engine::GameObject* target = Part("TargetCoins");
    if (target == nullptr) return;
    // A negative value hides the part, zero says that the player has enough coins, and a positive
    // value is the number still missing.
    target->SetActive(needed >= 0);
    if (needed == 0)
        SetPartText("TargetCoins",
                    LocaliseText::FormatValues(LocalisationBase + ".TargetCoinsGot", 0));
    else if (needed > 0)
        SetPartText("TargetCoins",
                    LocaliseText::FormatValues(LocalisationBase + ".TargetCoins", needed));
}

Engine::Routine LevelCompleted::RefreshNeededCoins() {
    for (;;) {
        // Updated before the wait, so the first pass does not have to sit out a full delay. The
        // loop has no end of its own.
        UpdateNeededCoins();
        co_await Engine::WaitSeconds{PeriodicUpdateDelay};
    }
}

// A level of a locked pack waits for its pack; only the game's own unlock mode opens it here.
void LevelCompleted::UnlockNextLevel() const {
    auto* levels = Levels();
    Level* next = levels != nullptr ? levels->GetNextItem(levels->Selected()) : nullptr;
    if (next == nullptr) return;
    const LevelController* rules = LevelController::Instance();
    // Without a LevelController the pack cannot be checked, so the level stays locked.
    if (rules == nullptr ||
        !rules->PackUnlocked(LevelController::PackNumberForLevel(next->Number())) ||
        GameManager::Instance()->LevelUnlockMode != UnlockModeType::Custom)
        return;
    // Continue reads this flag to decide whether the next level can be played. It is saved here so
    // that it outlasts the scene.
    next->IsUnlocked = true;
    next->UpdatePlayerPrefs();
    PreferencesFactory::Save();
}

void LevelCompleted::Continue() {
    if (leaving_) return;
    CloseAtOnce();
    CountClick(Constants::KeyCountNextLevelClicks);
    auto* levels = Levels();
    Level* next = levels != nullptr ? levels->GetNextItem(levels->Selected()) : nullptr;
    // Needs a life, a following level and that level unlocked. If one is missing, the player goes
    // to ContinueScene and the selection stays as it was.
    const bool available = HasLivesLeft() && next != nullptr && next->IsUnlocked;
    if (available) {
        // Has to be set before the reload in StayOrLeave; Retry reloads the same scene without
        // this step and so keeps the current level.
        levels->SetSelected(next);
        PreferencesFactory::Save();
    }
    StayOrLeave(available);
}

void LevelCompleted::Retry() {
    if (leaving_) return;
    CountClick(Constants::KeyCountRetryLevelClicks);
    CloseAtOnce();
    // A play that took the last life cannot be repeated, and the player goes to ContinueScene
    // instead.
    StayOrLeave(HasLivesLeft());
}

void LevelCompleted::Close() {
    if (leaving_) return;
    CountClick(Constants::KeyCountCloseLevelClicks);
    CloseAtOnce();
    StayOrLeave(false);
}

void LevelCompleted::StayOrLeave(bool levelAvailable) {
    if (levelAvailable)
        Velmora::UI::Dialogs::ReloadCurrentScene(GetWorld());
    else
        GameManager::LoadSceneWithTransitions(ContinueScene);
}

void LevelCompleted::CloseAtOnce() {
    // Set before the scene change gets under way, so that a second press or the back key during it
    // is ignored by Continue, Retry and Close. Nothing here sets it back.
    leaving_ = true;
    if (DialogInstance* dialog = Dialog()) dialog->DoneFinished();
}

void LevelCompleted::DoubleCoins() {
    const ProgramServices& services = GetWorld().Service<ProgramServices>();
    if (!services.IsReachable()) {
        if (DialogManager* dialogs = DialogManager::Instance())
            dialogs->Show("GeneralMessageOkButton", {.TitleKey = "GeneralMessage.Info.Title",
                                                     .TextKey = "GeneralMessage.NoInternet"});
        return;
    }
    VideoAds::IRewardedVideoAds* ads = services.RewardedVideoAds();
    if (ads == nullptr) return;
    // Set before the request, so that an ending reported during the call already counts.
    // OnVideoEnded pays nothing without it.
    rewardRequested_ = true;
    ads->RequestRewardedVideo(DoubleCoinsReason, 0);
}

void LevelCompleted::CompleteReward() {
    // Lets one doubling through for this component; Show does not reset it, so later calls change
    // nothing.
    if (rewardTaken_) return;
    rewardTaken_ = true;
    rewardRequested_ = false;
    Level* level = SelectedLevel();
    PlayerItem* player = CurrentPlayer();
    if (coins_ > 0 && level != nullptr && player != nullptr) {
        // Show has already added coins_ once, so adding the same amount again doubles it: with 20
        // coins the player gets another 20 and the text shows 40.
        level->AddCoins(coins_);
        player->AddCoins(coins_);
        level->UpdatePlayerPrefs();
        player->UpdatePlayerPrefs();
        PreferencesFactory::Save();
    }
    SetPartText("CoinsResult", std::to_string(coins_ * 2));
    // Hides the container around the button, so the offer disappears once it has been used.
    if (Engine::GameObject* button = Part("DoubleButton"))
        if (Engine::GameObject* container = button->Parent()) container->SetActive(false);
}

// Only a video this dialog asked for pays: a free-coins or free-life video finishing while the
// results are open must not double the level's coins.
void LevelCompleted::OnVideoEnded(std::string_view /*placement*/, VideoAds::ShowResult result) {
    if (rewardRequested_ && result == VideoAds::ShowResult::Finished) CompleteReward();
}

void LevelCompleted::Update() {
    const Engine::GameObject* panel = Part("Dialog");
    // The back key acts as Continue, with its click count and life check, but just while the panel
    // is really visible.
    if (panel != nullptr && panel->ActiveInHierarchy() &&
        GetWorld().Service<Engine::GestureSystem>().BackPressed())
        Continue();
}

// Finds a part by name below this object and gives null when the layout lacks it. SetPartActive
// and SetPartText then do nothing, so a layout may leave parts out.
Engine::GameObject* LevelCompleted::Part(std::string_view name) const {
    return Owner().FindInChildren(name);
}

void LevelCompleted::SetPartActive(std::string_view name, bool active) const {
    if (Engine::GameObject* part = Part(name)) part->SetActive(active);
}

void LevelCompleted::SetPartText(std::string_view name, std::string text) const {
    if (Engine::GameObject* part = Part(name))
        if (auto* shown = part->GetComponent<Engine::Text>()) shown->SetText(std::move(text));
}

bool LevelCompleted::HasAction(std::string_view action) const {
    return HasNamedAction(kActions, action);
}

bool LevelCompleted::RunAction(std::string_view action, int /*customReturnCode*/) {
    // The return code is ignored, as none of the four actions takes a parameter.
    return RunNamedAction(*this, kActions, action);
}
