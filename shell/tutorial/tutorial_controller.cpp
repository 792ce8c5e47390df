/*
 * Runs the tutorial over the board: a course on level 1, story scenes when certain levels are
 * solved, and a one-time explanation of each booster. Start hands callbacks to the game and menu
 * controllers; after that, piece messages carry the course from step 2 to step 6 through Show.
 * Apart from step 1, panels open through PopIn, which pauses the game, and close in Continue,
 * which runs whatever was waiting for the player. The shared state is step, active, shownBoost_
 * and the two pending callbacks; after a turn of the device, ShowAgain uses it to lay out the same
 * panel again.
 */
#include "shell/tutorial/tutorial_controller.h"

#include <fmt/format.h>

#include <array>
#include <type_traits>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/world.h"
#include "puzzle/level_play/game_controller.h"
#include "puzzle/pieces/piece_messages.h"
#include "puzzle/placement/drag_controller.h"
#include "shell/menu/menu_controller.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/selected_level.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;

// The figures ShowFigure switches; a name used in kStory but absent here would be neither shown
// nor hidden.
constexpr std::array<std::string_view, 4> kFigures{"Boy", "Boy-2", "Boy-3", "Boy-4"};

struct StoryScene {
    int level;
    std::string_view text;
    std::string_view figure;
};

// Levels must be unique, as TutorialCutScenes keeps the last match. Show also names level 96
// directly, so changing it here means changing it there.
constexpr std::array<StoryScene, 5> kStory{{
    {5, "Tutorial.GettingHarder", "Boy"},
    {10, "Tutorial.ThankYou", "Boy-2"},
    {15, "Tutorial.Princess", "Boy-2"},
    {20, "Tutorial.AlmostBoy", "Boy-3"},
    {96, "Tutorial.RealBoy", "Boy-4"},
}};

// A flat device tells nothing about which layout suits, so callers keep or work out another
// orientation.
bool IsFlat(Engine::DeviceOrientation orientation) {
    return orientation == Engine::DeviceOrientation::FaceUp ||
           orientation == Engine::DeviceOrientation::FaceDown;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A key without a translation is shown as it stands.
std::string Localised(std::string_view key) {
    return LocaliseText::Get(key).value_or(std::string(key));
}

// Where an object shows in the window: the middle of an interface object's rectangle, else its
// world position through the main camera.
Engine::Vector2 WindowPointOf(Engine::World& world, const Engine::GameObject& target) {
    if (const auto rect = world.Service<Engine::InterfaceLayout>().ScreenRectOf(target))
        return rect->Center();
    return Engine::CameraView::Of(world).WorldToWindow(target.Position().XY());
}

// The anchored position that puts an interface object's pivot on a window point, measured from
// its parent's bottom-left corner.
std::optional<Engine::Vector2> AnchoredPointFor(Engine::World& world,
                                                const Engine::GameObject& part,
                                                Engine::Vector2 window) {
    const Engine::GameObject* parent = part.Parent();
    // An empty result makes PlaceAt leave the object where it is.
    if (parent == nullptr || part.Rect() == nullptr) return std::nullopt;
    const auto& layout = world.Service<Engine::InterfaceLayout>();
    const auto frame = layout.CanvasRectOf(*parent);
    if (!frame) return std::nullopt;
    // Window and screen count y from opposite edges: at a height of 1080, window y 200 becomes
    // screen y 880.
    const Engine::Vector2 screen{window.x,
                                 static_cast<float>(world.GetScreen().Height()) - window.y};
    const Engine::Vector2 canvas = layout.ScreenToCanvas(*parent, screen);
    const Engine::Vector2 scale = layout.ScaleOf(*parent);
    // Undoes the parent's scale: canvas x 300, frame x 100 and scale 2 give 100. A zero scale
    // counts as 1, to avoid dividing by zero.
    return Engine::Vector2{(canvas.x - frame->x) / (scale.x != 0.0f ? scale.x : 1.0f),
                           (canvas.y - frame->y) / (scale.y != 0.0f ? scale.y : 1.0f)};
}

void AnchorBottomLeft(Engine::RectTransform& rect) {
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {0.0f, 0.0f};
}

// Puts an interface object on a window point; world objects move to the matching world point.
void PlaceAt(Engine::World& world, Engine::GameObject& part, Engine::Vector2 window) {
    if (Engine::RectTransform* rect = part.Rect()) {
        const auto point = AnchoredPointFor(world, part, window);
        if (!point) return;
        const Engine::Vector2 size = rect->SizeDelta();
        AnchorBottomLeft(*rect);
        // With both anchors on one point, the offsets alone fix place and size: point x 100, width
        // 80 and pivot 0.5 give 60 to 140.
        rect->offsetMin = {point->x - size.x * rect->pivot.x, point->y - size.y * rect->pivot.y};
        rect->offsetMax = {rect->offsetMin.x + size.x, rect->offsetMin.y + size.y};
        return;
    }
    const Engine::Vector2 at = Engine::CameraView::Of(world).ScreenToWorld(
        {window.x, static_cast<float>(world.GetScreen().Height()) - window.y});
    part.SetPosition({at.x, at.y, part.Position().z});
}

// The object may go away while the tween runs, so both lambdas check a Ref on each call: a missing
// object reads as zero and is not written.
Tween::Track AnchoredMoveTo(Engine::GameObject& part, Engine::Vector2 end, float seconds) {
    const Engine::Ref<Engine::GameObject> ref(part);
    return Tween::To<Engine::Vector2>(
        [ref] {
            const Engine::GameObject* object = ref.Get();
            return object != nullptr && object->Rect() != nullptr
                       ? object->Rect()->AnchoredPosition()
                       : Engine::Vector2{};
        },
        [ref](Engine::Vector2 value) {
            if (Engine::GameObject* object = ref.Get())
                if (Engine::RectTransform* rect = object->Rect()) rect->SetAnchoredPosition(value);
        },
        end, seconds, Tween::Ease::Linear);
}

}  // namespace

void TutorialController::DeclareSettings(Engine::Settings<TutorialController>& s) {
    s.Field("landscapeMummy", &TutorialController::landscapeMummy)
        .Field("portraitMummy", &TutorialController::portraitMummy)
        .Field("content", &TutorialController::content);
}

void TutorialController::GameSetup() {
    step = 0;
    const Engine::Screen& screen = GetWorld().GetScreen();
    deviceOrientation = screen.Orientation();
    // The layout needs landscape or portrait, so a flat or unknown reading gives way to the
    // screen's shape: 1920 by 1080 gives LandscapeLeft, a square screen Portrait.
    if (IsFlat(deviceOrientation) || deviceOrientation == Engine::DeviceOrientation::Unknown)
        deviceOrientation = screen.Width() > screen.Height()
                                ? Engine::DeviceOrientation::LandscapeLeft
                                : Engine::DeviceOrientation::Portrait;
    FindHoles();
}

// Settings are resolved once the scene is built, which may be after the component woke.
void TutorialController::FindHoles() {
    if (!content) return;
    hole = content->FindChild("Hole");
    if (hole) holeTwo = hole->FindChild("HoleTwo");
}

// The level, the board and the menu reach the tutorial through their seams; a scene without
// one of them simply has nothing to connect.
void TutorialController::Start() {
    if (!hole) FindHoles();
    // The callbacks are kept by other controllers and may be called after this object is gone, so
    // each tests this Ref first.
    const Engine::Ref<TutorialController> self(this);
    if (GameController* game = GameController::Instance()) {
        game->seams.TutorialStep2 = [self](Engine::GameObject& piece) {
            if (self) self->TutorialStep2(piece);
        };
        // Without a tutorial the action runs at once, so the booster still works; the menu's
        // callback below follows the same rule.
        game->seams.ShowBooster = [self](std::string_view name, std::function<void()> action) {
            if (self)
                self->ShowBooster(name, std::move(action));
            else if (action)
                action();
        };
        game->seams.TutorialPuzzleSolved = [self] { return self && self->PuzzleSolved(); };
    }
    if (MenuController* menu = MenuController::Instance())
        menu->TutorialStep1 = [self](std::function<void()> done) {
            if (self)
                self->TutorialStep1(std::move(done));
            else if (done)
                done();
        };
}

void TutorialController::OnDestroy() {
    // The handler made in Await captures a bare this, so the subscription must end before the
    // object does.
    pieceMessages_.Reset();
    Singleton::OnDestroy();
}

void TutorialController::Update() {
    const Engine::DeviceOrientation held = GetWorld().GetScreen().Orientation();
    // Flat and unknown readings are ignored, so a phone laid on a table keeps its last layout. The
    // new value is stored at once, so each turn is handled once.
    if (held != deviceOrientation && !IsFlat(held) && held != Engine::DeviceOrientation::Unknown) {
        deviceOrientation = held;
        // A second turn within the delay cancels the first wait, so the panel is rebuilt once, for
        // the final position.
        StopRoutine(showAgain_);
        showAgain_ = StartRoutine(ShowAgainLater());
    }
    if (active && GetWorld().Service<Engine::GestureSystem>().BackPressed()) Continue();
}

Engine::Routine TutorialController::ShowAgainLater() {
    co_await Engine::WaitSeconds{kTurnedDelay};
    ShowAgain();
}

// What was on screen is shown again from its start, laid out for the new shape.
void TutorialController::ShowAgain() {
    if (!active) return;
    // A booster's explanation leaves step as it was, so it has to be checked before step is.
    if (!shownBoost_.empty()) {
        ShowBoostExplanation(shownBoost_);
        return;
    }
    switch (step) {
        case 2:
            if (activePiece) TutorialStep2(*activePiece);
            return;
        case 3:
            TutorialStep3();
            return;
        case 4:
            TutorialStep4();
            return;
        case 5:
            TutorialStep5();
            return;
        case 6:
            TutorialStep6();
            return;
        case kLevelDoneStep:
            ShowLevelDone();
            return;
        // Story scenes do not change step, so at step 0 the level number tells whether one was on
        // screen.
        case 0:
            if (IsStoryLevel(LevelNumber())) TutorialCutScenes();
            return;
        // Step 1 lands here too and is not rebuilt; TutorialStep1 would need its callback passed
        // in again.
        default:
            return;
    }
}

int TutorialController::LevelNumber() const {
    const auto* level = Velmora::GameStructure::Levels::SelectedLevel();
    // Without a selected level the number is 1, so the course runs then as well.
    return level != nullptr ? level->Number() : 1;
}

bool TutorialController::IsStoryLevel(int level) {
    for (const StoryScene& scene : kStory)
        if (scene.level == level) return true;
    return false;
}

bool TutorialController::CourseRuns() const {
    return LevelNumber() == 1;
}

bool TutorialController::IsLandscape() const {
    return deviceOrientation == Engine::DeviceOrientation::LandscapeLeft ||
           deviceOrientation == Engine::DeviceOrientation::LandscapeRight;
}

Engine::GameObject* TutorialController::GetMummy() const {
    return IsLandscape() ? landscapeMummy.Get() : portraitMummy.Get();
}

void TutorialController::EnableCamera() {
    if (Engine::GameObject* camera = GetWorld().Find(kCamera, Engine::Inactive::Include))
        if (auto* view = camera->GetComponent<Engine::Camera>()) view->SetEnabled(true);
}

void TutorialController::DisableCamera() {
    if (Engine::GameObject* camera = GetWorld().Find(kCamera, Engine::Inactive::Include))
        if (auto* view = camera->GetComponent<Engine::Camera>()) view->SetEnabled(false);
}

void TutorialController::Pause() const {
    if (GameController* game = GameController::Instance()) game->Pause();
}

void TutorialController::Resume() const {
    if (GameController* game = GameController::Instance()) game->Resume();
}

void TutorialController::ShowContent() const {
    SetActive(content, true);
}

// The step's own sub-panel, with the half for the current layout.
void TutorialController::ShowSubPanel(std::string_view name) {
    // A panel of another name is hidden first; the same one stays on and only swaps its halves. If
    // the child is not found, tutorial becomes empty and OrientationPanel returns null.
    if (tutorial && tutorial->Name() != name) tutorial->SetActive(false);
    tutorial = Owner().FindChild(name);
    if (!tutorial) return;
    tutorial->SetActive(true);
    if (Engine::GameObject* wide = tutorial->FindChild("Landscape")) wide->SetActive(IsLandscape());
    if (Engine::GameObject* tall = tutorial->FindChild("Portrait")) tall->SetActive(!IsLandscape());
}

Engine::GameObject* TutorialController::OrientationPanel() const {
    return tutorial ? tutorial->FindChild(IsLandscape() ? "Landscape" : "Portrait") : nullptr;
}

// Only the panel of the current layout shows, with one figure.
void TutorialController::ShowFigure(std::string_view figure) const {
    Engine::GameObject* mummy = GetMummy();
    // Done before the null check, so the other layout's mummy disappears even if the current one
    // is missing.
    SetActive(IsLandscape() ? portraitMummy : landscapeMummy, false);
    if (mummy == nullptr) return;
    mummy->SetActive(true);
    // Children outside kFigures, such as the speech bubble, are left as they are.
    for (std::string_view name : kFigures)
        if (Engine::GameObject* shown = mummy->FindChild(name)) shown->SetActive(name == figure);
}

void TutorialController::PopBubble() const {
    Engine::GameObject* mummy = GetMummy();
    Engine::GameObject* bubble = mummy != nullptr ? mummy->FindChild("Dialog") : nullptr;
    if (bubble == nullptr) return;
    auto& tweens = GetWorld().Service<Engine::Tweens>();
    // A tween still running from the previous bubble would keep writing the scale, so it is killed
    // before the reset.
    tweens.Kill(*bubble);
    // At zero scale the bubble stays invisible through kBubbleDelay; OutBack then takes it
    // slightly past full size before it settles.
    bubble->SetLocalScale({0.0f, 0.0f, 1.0f});
    tweens.Play(Tween::Sequence(Engine::TweenTarget(*bubble))
                    .Append(Engine::Tracks::ScaleTo(*bubble, {1.0f, 1.0f, 1.0f}, kBubbleSeconds,
                                                    Tween::Ease::OutBack))
                    .SetDelay(kBubbleDelay));
}

// An empty key leaves the bubble empty.
void TutorialController::SetText(std::string_view key) const {
    // Only the current layout's mummy gets the text, so after a turn it must be set again, which
    // ShowAgain does by replaying the panel.
    Engine::GameObject* mummy = GetMummy();
    Engine::GameObject* said = mummy != nullptr ? mummy->FindInChildren("Text") : nullptr;
    if (auto* text = said != nullptr ? said->GetComponent<Engine::Text>() : nullptr)
        text->SetText(key.empty() ? std::string() : Localised(key));
}

// Leaves step, the sub-panel and the spotlight to the caller. Setting active is what lets the back
// key and the bubble's button close the panel.
void TutorialController::PopIn(std::string_view textKey, std::string_view figure) {
    EnableCamera();
    active = true;
    Pause();
    ShowContent();
    SetText(textKey);
    ShowFigure(figure);
    PopBubble();
}

void TutorialController::Spotlight(const Engine::GameObject& target, std::optional<float> scale) {
    if (!hole) return;
    PlaceAt(GetWorld(), *hole, WindowPointOf(GetWorld(), target));
    // Without a scale the hole keeps the one it has; Continue puts it back to 1.
    if (scale) hole->SetLocalScale({*scale, *scale, 1.0f});
    hole->SetActive(true);
}

// A part of the level's screen in the current layout: under "BoardContainer" when the scene
// groups its layouts there, else under the layout object itself.
Engine::GameObject* TutorialController::LayoutPart(std::string_view name) const {
    const std::string_view layoutName = IsLandscape() ? "Landscape" : "Portrait";
    Engine::GameObject* layout = nullptr;
    if (Engine::GameObject* board = GetWorld().Find("BoardContainer", Engine::Inactive::Include))
        layout = board->FindChild(layoutName);
    // Also reached when "BoardContainer" exists but has no child for this layout.
    if (layout == nullptr) layout = GetWorld().Find(layoutName, Engine::Inactive::Include);
    return layout != nullptr ? layout->FindInChildren(name) : nullptr;
}

// Makes the arrival of Message the event that advances the course. pieceMessages_ holds one
// subscription, so each step's wait replaces the one before. Continue leaves it in place, so the
// course moves on even after the player has closed the bubble.
template <class Message>
void TutorialController::Await() {
    pieceMessages_ = GameManager::SafeSubscribe<Message>([this](const Message& /*message*/) {
        // A rotation counts only while step 3 is current; for other message types this test is
        // compiled out.
        if constexpr (std::is_same_v<Message, PieceRotatedMessage>)
            if (step != 3) return true;
        Show();
        return true;
    });
}

// Unlike the later steps, this one neither pauses the game nor waits for a piece message: it lasts
// until Continue runs done.
void TutorialController::TutorialStep1(std::function<void()> done) {
    step = 1;
    EnableCamera();
    callback = std::move(done);
    ShowContent();
    ShowSubPanel("Tutorial1");
    ShowFigure("Boy");
    SetText(kOpeningText);
    const bool portrait = deviceOrientation == Engine::DeviceOrientation::Portrait ||
                          deviceOrientation == Engine::DeviceOrientation::PortraitUpsideDown;
    // Figure and bubble shift by the same amount, so they keep their places relative to each
    // other.
    if (Engine::GameObject* mummy = GetMummy(); mummy != nullptr && portrait)
        for (std::string_view name : {std::string_view("Boy"), std::string_view("Dialog")})
            if (Engine::GameObject* part = mummy->FindChild(name)) ShiftForPortraitOpening(*part);
    active = true;
    PopBubble();
}

// Re-anchored to its parent's bottom and left edges, the part keeps its size and moves up and
// right.
void TutorialController::ShiftForPortraitOpening(Engine::GameObject& part) const {
    Engine::RectTransform* rect = part.Rect();
    const Engine::GameObject* parent = part.Parent();
    if (rect == nullptr || parent == nullptr) return;
    const auto& layout = GetWorld().Service<Engine::InterfaceLayout>();
    // Both rectangles are measured before the re-anchoring, which would move the part and spoil
    // the inset.
    const auto own = layout.CanvasRectOf(part);
    const auto frame = layout.CanvasRectOf(*parent);
    if (!own || !frame) return;
    const Engine::Vector2 scale = layout.ScaleOf(*parent);
    const Engine::Vector2 size = rect->SizeDelta();
    // The current corner in the parent's units, plus the shift: own x 50, frame x 10 and scale 2
    // give 20, to which kOpeningShift is added.
    const Engine::Vector2 inset{(own->x - frame->x) / scale.x + kOpeningShift,
                                (own->y - frame->y) / scale.y + kOpeningShift};
    AnchorBottomLeft(*rect);
    rect->offsetMin = inset;
    rect->offsetMax = {inset.x + size.x, inset.y + size.y};
}

void TutorialController::TutorialStep2(Engine::GameObject& piece) {
    // Steps only go forward: a level solved before the course began is past its first step. The
    // first step itself comes again when the device turns.
    if (!CourseRuns() || step > 2) return;
    Await<PieceMovedMessage>();
    // Kept so that ShowAgain can replay the step for the same piece.
    activePiece = piece;
    active = true;
    step = 2;
    Pause();
    ShowContent();
    ShowSubPanel("Tutorial2");
    PopIn("Tutorial.DragPiece", "Boy");
    // Must follow ShowSubPanel, because the finger and dots are looked up in the panel it chose.
    AnimateFinger(piece);
    Spotlight(piece, std::nullopt);
}

// The finger starts on the piece and slides towards the board, the dots trailing behind it.
void TutorialController::AnimateFinger(Engine::GameObject& piece) {
    Engine::GameObject* panel = OrientationPanel();
    if (panel == nullptr) return;
    const Engine::Vector2 at = WindowPointOf(GetWorld(), piece);
    auto& tweens = GetWorld().Service<Engine::Tweens>();
    if (Engine::GameObject* dots = panel->FindChild("Dots")) {
        tweens.Kill(*dots);
        PlaceAt(GetWorld(), *dots, at);
        if (Engine::RectTransform* rect = dots->Rect()) {
            // Back to a square first, so that a replay does not start from the stretched trail.
            rect->SetSizeDelta({kDotsSize, kDotsSize});
            // Interface objects do not turn, so the tall layout's trail grows upwards.
            const Engine::Vector2 trail =
                IsLandscape() ? Engine::Vector2{kDotsSize * kDotsStretch, kDotsSize}
                              : Engine::Vector2{kDotsSize, kDotsSize * kDotsStretch};
            tweens.Play(*dots, Engine::Tracks::SizeTo(*dots, trail, kFingerSeconds));
        }
    }
    if (Engine::GameObject* finger = panel->FindChild("Finger")) {
        tweens.Kill(*finger);
        PlaceAt(GetWorld(), *finger, at);
        if (const Engine::RectTransform* rect = finger->Rect()) {
            const Engine::Vector3 scale = finger->LocalScale();
            // Subtracted from the start below. Unrotated, at scale 1 and with a travel of 100,
            // landscape changes x by -100 and portrait changes y by +100; a rotated finger turns
            // the direction with it.
            const Engine::Vector2 travel =
                Engine::Rotated(IsLandscape() ? Engine::Vector2{kFingerTravel * scale.x, 0.0f}
                                              : Engine::Vector2{0.0f, -kFingerTravel * scale.y},
                                finger->LocalRotation());
            // Read after PlaceAt, whose new anchors decide what the position is measured from.
            const Engine::Vector2 start = rect->AnchoredPosition();
            tweens.Play(*finger, AnchoredMoveTo(*finger, {start.x - travel.x, start.y - travel.y},
                                                kFingerSeconds));
        }
    }
}

void TutorialController::TutorialStep3() {
    step = 3;
    Await<PieceRotatedMessage>();
    ShowSubPanel("Tutorial3");
    // The wait is already set, so a rotation can still lead on to step 4 when there is nothing to
    // show.
    if (!tutorial || !content) return;
    active = true;
    Pause();
    PopIn("Tutorial.RotatePiece", "Boy");
    const DragController* board = DragController::Instance();
    // With no piece selected the step is speech only, without moving the finger or the spotlight.
    if (Engine::GameObject* piece = board != nullptr ? board->lastSelectedPiece.Get() : nullptr) {
        if (Engine::GameObject* panel = OrientationPanel())
            if (Engine::GameObject* finger = panel->FindChild("Finger")) {
                GetWorld().Service<Engine::Tweens>().Kill(*finger);
                PlaceAt(GetWorld(), *finger, WindowPointOf(GetWorld(), *piece));
            }
        Spotlight(*piece, kPieceSpotlight);
    }
}

// Chooses no sub-panel of its own, so tutorial still refers to the one from the step before.
void TutorialController::TutorialStep4() {
    active = true;
    step = 4;
    Pause();
    Await<PieceCorrectPositionMessage>();
    const DragController* board = DragController::Instance();
    if (Engine::GameObject* piece = board != nullptr ? board->lastSelectedPiece.Get() : nullptr)
        Spotlight(*piece, kPieceSpotlight);
    PopIn("Tutorial.CorrectPosition", "Boy");
}

void TutorialController::TutorialStep5() {
    active = true;
    step = 5;
    Pause();
    Await<PieceMovedMessage>();
    ShowSubPanel("Tutorial5");
    // The clock belongs to the layout, so it is looked up anew on each replay; without one the
    // step still speaks.
    if (Engine::GameObject* clock = LayoutPart("Timer")) Spotlight(*clock, kClockSpotlight);
    PopIn("Tutorial.TimerIndicator", "Boy");
}

// The scene spells the scarab's button with a capital letter.
void TutorialController::TutorialStep6() {
    step = 6;
    // The course awaits nothing more, so further piece messages no longer advance it.
    pieceMessages_.Reset();
    if (!content) return;
    active = true;
    Pause();
    Engine::GameObject* boost = LayoutPart("boost-scrab");
    if (boost == nullptr) boost = LayoutPart("Boost-scrab");
    if (boost != nullptr) Spotlight(*boost, kBoostSpotlight);
    PopIn("Tutorial.Bonuses", "Boy");
}

// Called when the awaited message arrives. step is the one just completed, so 2 opens
// TutorialStep3; a step not listed changes nothing.
void TutorialController::Show() {
    if (IsStoryLevel(LevelNumber()) && LevelNumber() != 96) {
        TutorialCutScenes();
        return;
    }
    switch (step) {
        case 2:
            TutorialStep3();
            return;
        case 3:
            TutorialStep4();
            return;
        case 4:
            TutorialStep5();
            return;
        case 5:
            TutorialStep6();
            return;
        default:
            return;
    }
}

// Step 0 counts on level 1, so a puzzle solved before the course starts still gets its closing
// scene.
bool TutorialController::ShouldShowTutorial() const {
    return (CourseRuns() && step <= 6) || ShouldShowCutScenes();
}

bool TutorialController::ShouldShowCutScenes() const {
    return IsStoryLevel(LevelNumber());
}

// The board may find the puzzle solved again before the player continues; the step already on
// screen still holds the level's end.
bool TutorialController::PuzzleSolved() {
    if (solvedShown_) return true;
    if (!ShouldShowTutorial()) return false;
    solvedShown_ = true;
    if (ShouldShowCutScenes())
        TutorialCutScenes();
    else
        TutorialLevelFinished();
    return true;
}

void TutorialController::TutorialCutScenes() {
    if (!content) return;
    const int level = LevelNumber();
    // The defaults stand for a level missing from kStory: an empty bubble beside "Boy".
    std::string_view text;
    std::string_view figure = "Boy";
    for (const StoryScene& scene : kStory)
        if (scene.level == level) {
            text = scene.text;
            figure = scene.figure;
        }
    PopIn(text, figure);
}

void TutorialController::TutorialLevelFinished() {
    // Closes the open step while step still has its old value; with kLevelDoneStep already set,
    // this call would finish the level before its closing scene.
    if (active) Continue();
    pieceMessages_.Reset();
    ShowLevelDone();
}

void TutorialController::ShowLevelDone() {
    // By this value Continue knows to finish the level, and ShowAgain to repeat this scene.
    step = kLevelDoneStep;
    PopIn("Tutorial.ItsWorking", "Boy");
}

// The first use of a booster is held back by its explanation; later uses run the action straight
// away. A preference per booster name, non-zero once seen, tells them apart.
void TutorialController::ShowBooster(std::string_view name, std::function<void()> action) {
    const std::string watched = fmt::format(fmt::runtime(kBoostWatchedKey), name);
    if (PreferencesFactory::GetInt(watched, 0) != 0) {
        if (action) action();
        return;
    }
    // Saved before the panel opens, so the explanation counts as seen even if the game is closed
    // while it shows.
    PreferencesFactory::SetInt(watched, 1);
    PreferencesFactory::Save();
    // Held until Continue, so the booster acts only once the player has closed the panel. A replay
    // after a turn does not touch it.
    callbackAction = std::move(action);
    ShowBoostExplanation(std::string(name));
}

void TutorialController::ShowBoostExplanation(const std::string& name) {
    struct Explanation {
        std::string_view boost;
        std::string_view text;
        std::string_view target;  // empty: no spotlight
        float scale;
    };
    static constexpr std::array<Explanation, 4> kExplanations{{
        {"scrab", "Tutorial.BoostScarab", "PiecesContainer", kTraySpotlight},
        {"time-machine", "Tutorial.BoostTimeMachine", "Timer", kClockSpotlight},
        {"pyramid", "Tutorial.BoostPyramid", "", 1.0f},
        {"ra", "Tutorial.BoostRa", "PiecesContainer", kTraySpotlight},
    }};
    // ShowAgain passes shownBoost_ itself, so this can be a self-assignment, which std::string
    // leaves intact.
    shownBoost_ = name;
    for (const Explanation& explanation : kExplanations) {
        if (explanation.boost != name) continue;
        Engine::GameObject* target = nullptr;
        // The clock is looked up in the current layout; other targets are found by name anywhere
        // in the scene.
        if (explanation.target == "Timer")
            target = LayoutPart("Timer");
        else if (!explanation.target.empty())
            target = GetWorld().Find(explanation.target, Engine::Inactive::Include);
        if (target != nullptr) Spotlight(*target, explanation.scale);
        PopIn(explanation.text, "Boy");
        return;
    }
    // An unlisted booster still gets a panel, with an empty bubble, so that Continue can run its
    // action.
    PopIn({}, "Boy");
}

// Closes the panel and then does one thing: the booster's action, the step's callback, the level's
// finish or a plain resume, in that order. step keeps its value, so a course step closed here
// still waits for its message.
void TutorialController::Continue() {
    if (hole) {
        hole->SetActive(false);
        hole->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // Cleared before the callbacks run, so that a panel opened by one of them keeps its own state.
    active = false;
    shownBoost_.clear();
    // Step 1 leaves the content on when it closes.
    if (step != 1) {
        SetActive(content, false);
        if (step == 2 || step == 3 || step == 5) SetActive(tutorial, false);
    }
    DisableCamera();
    // Goes first and leaves callback for a later Continue. The action runs before the game
    // resumes.
    if (callbackAction) {
        // Moved out and emptied before the call, so it cannot run twice and a new action set
        // during the call is not wiped.
        const std::function<void()> action = std::move(callbackAction);
        callbackAction = nullptr;
        action();
        Resume();
    } else if (callback) {
        const std::function<void()> done = std::move(callback);
        callback = nullptr;
        done();
    } else if (step == kLevelDoneStep || IsStoryLevel(LevelNumber())) {
        // PuzzleSolved held the level's end back; closing the scene lets it go ahead, so Resume is
        // not called here.
        if (GameController* game = GameController::Instance()) game->LevelFinishing();
    } else {
        Resume();
    }
}
