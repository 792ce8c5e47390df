// The screen layout for how the device is held, the view fitted to the window, and keeping
// pieces on the screen when either changes.
#include <algorithm>
#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/world.h"
#include "puzzle/level_play/clock_text.h"
#include "puzzle/level_play/game_controller.h"

namespace {

bool IsLandscape(Engine::DeviceOrientation orientation) {
    return orientation == Engine::DeviceOrientation::LandscapeLeft ||
           orientation == Engine::DeviceOrientation::LandscapeRight;
}

Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

// Where the drawings of an object and its active children lie in the world; none without any.
std::optional<Engine::Rect> DrawnBounds(const Engine::GameObject* object) {
    if (object == nullptr || !object->ActiveInHierarchy()) return std::nullopt;
    std::optional<Engine::Rect> bounds;
    for (const Engine::SpriteRenderer* sprite :
         object->GetComponentsInChildren<Engine::SpriteRenderer>())
        bounds = bounds ? Union(*bounds, sprite->WorldBounds()) : sprite->WorldBounds();
    return bounds;
}

// Where an object's own drawing lies in the world; none when it is hidden or draws nothing.
std::optional<Engine::Rect> OwnDrawing(const Engine::GameObject* object) {
    const auto* sprite =
        object != nullptr ? object->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (sprite == nullptr || !object->ActiveInHierarchy()) return std::nullopt;
    return sprite->WorldBounds();
}

// The part of the window left to the board and the tray, in engine screen pixels (y up): the
// layout's interface marks it with a rectangle, so it keeps clear of the buttons at any size.
Engine::Rect PlayAreaOnScreen(Engine::World& world, const Engine::GameObject& layout) {
    const Engine::Screen& screen = world.GetScreen();
    const float height = static_cast<float>(screen.Height());
    const Engine::Rect window{0.0f, 0.0f, static_cast<float>(screen.Width()), height};
    const Engine::GameObject* marked = layout.FindInChildren(GameController::kPlayArea);
    const std::optional<Engine::Rect> area =
        marked != nullptr ? world.Service<Engine::InterfaceLayout>().ScreenRectOf(*marked)
                          : std::nullopt;
    if (!area) return window;
    return {area->x, height - area->y - area->height, area->width, area->height};
}

// The board's panel and the tray together: what the view must show.
std::optional<Engine::Rect> BoardAndTray(const Engine::World& world,
                                         const Engine::GameObject* trayCentre) {
    const std::optional<Engine::Rect> tray = OwnDrawing(trayCentre);
    const std::optional<Engine::Rect> panel = OwnDrawing(world.Find(GameController::kBoardPanel));
    if (tray && panel) return Union(*tray, *panel);
    return tray ? tray : panel;
}

// Sets the camera so that the world rectangle `frame` fills the screen rectangle `area` (engine
// screen pixels) along one side and is centred in it; false when either is empty.
bool ShowInArea(Engine::Camera& camera, const Engine::Rect& frame, const Engine::Rect& area,
                const Engine::Screen& screen) {
    if (frame.width <= 0.0f || frame.height <= 0.0f) return false;
    const float pixelsPerUnit = std::min(area.width / frame.width, area.height / frame.height);
    if (pixelsPerUnit <= 0.0f) return false;
    const Engine::Vector2 size{static_cast<float>(screen.Width()),
                               static_cast<float>(screen.Height())};
    camera.orthographicSize = size.y / (2.0f * pixelsPerUnit);
    const Engine::Vector2 centre = frame.Center() - (area.Center() - size / 2.0f) / pixelsPerUnit;
    camera.Owner().SetPosition({centre.x, centre.y, camera.Owner().Position().z});
    return true;
}

// Scales and moves a background about its own position so that it covers the whole view.
void CoverView(Engine::GameObject& background, const Engine::Rect& view) {
    const std::optional<Engine::Rect> drawn = DrawnBounds(&background);
    if (!drawn || drawn->width <= 0.0f || drawn->height <= 0.0f) return;
    const float factor = std::max(view.width / drawn->width, view.height / drawn->height);
    const Engine::Vector3 position = background.Position();
    const Engine::Vector2 fromPosition = (drawn->Center() - position.XY()) * factor;
    const Engine::Vector2 moved = view.Center() - fromPosition;
    background.SetLocalScale(background.LocalScale() * factor);
    background.SetPosition({moved.x, moved.y, position.z});
}

template <class T>
Engine::Ref<T> FindIn(const Engine::GameObject* layout, std::string_view name) {
    Engine::GameObject* found = layout != nullptr ? layout->FindInChildren(name) : nullptr;
    return Engine::Ref<T>(found != nullptr ? found->GetComponent<T>() : nullptr);
}

// How far, in screen pixels, a piece must move along one axis so that its half size `half`
// round `centre` fits between the margins of a screen `size` long; 0 when it fits.
float ShiftIntoScreen(float centre, float half, float size, float margin) {
    if (centre + half > size) return size - half - margin - centre;
    if (centre - half < 0.0f) return half + margin - centre;
    return 0.0f;
}

bool AnyPointOffScreen(const Engine::GameObject& piece, const Engine::CameraView& view) {
    const auto* outline = piece.GetComponent<Engine::PolygonCollider>();
    if (outline == nullptr) return false;
    for (const Engine::Vector2 point : outline->WorldPath(0)) {
        const Engine::Vector2 screen = view.WorldToScreen(point);
        if (screen.x < 0.0f || screen.y < 0.0f || screen.x > view.ScreenWidth() ||
            screen.y > view.ScreenHeight())
            return true;
    }
    return false;
}

void MoveOntoScreen(Engine::GameObject& piece, const Engine::CameraView& view, float margin) {
    const auto* sprite = piece.GetComponent<Engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    const Engine::Rect bounds = sprite->WorldBounds();
    const Engine::Vector2 centre = view.WorldToScreen(bounds.Center());
    const Engine::Vector2 half = view.WorldToScreen(bounds.Max()) - centre;
    Engine::Vector2 screen = view.WorldToScreen(piece.Position().XY());
    screen.x += ShiftIntoScreen(centre.x, half.x, view.ScreenWidth(), margin);
    screen.y += ShiftIntoScreen(centre.y, half.y, view.ScreenHeight(), margin);
    const Engine::Vector2 world = view.ScreenToWorld(screen);
    piece.SetPosition({world.x, world.y, piece.Position().z});
}

}  // namespace

bool GameController::IsFlat(Engine::DeviceOrientation orientation) {
    return orientation == Engine::DeviceOrientation::FaceUp ||
           orientation == Engine::DeviceOrientation::FaceDown;
}

Engine::GameObject* GameController::ActiveLayout() const {
    return IsLandscape(deviceOrientation_) ? landscapeLayout.Get() : portraitLayout.Get();
}

Engine::GameObject* GameController::InactiveLayout() const {
    return IsLandscape(deviceOrientation_) ? portraitLayout.Get() : landscapeLayout.Get();
}

Engine::GameObject* GameController::TrayCentre() const {
    const Engine::GameObject* layout = ActiveLayout();
    if (layout == nullptr) return nullptr;
    return layout->FindInChildren(IsLandscape(deviceOrientation_)
                                      ? "PiecesContainerLandscapeCenter"
                                      : "PiecesContainerPortraitCenter");
}

void GameController::DeviceOrientationChanged() {
    const bool landscape = IsLandscape(deviceOrientation_);
    if (landscapeLayout) landscapeLayout->SetActive(landscape);
    if (portraitLayout) portraitLayout->SetActive(!landscape);
    Engine::GameObject* layout = ActiveLayout();
    Engine::GameObject* centre = TrayCentre();
    if (piecesContainer && centre != nullptr) {
        piecesContainer->SetParent(centre);
        piecesContainer->SetLocalRotation(landscape ? 0.0f : 90.0f);
        piecesContainer->SetPosition(centre->Position());
        piecesContainer->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    timerText = FindIn<Engine::Text>(layout, "Timer");
    progressImage = FindIn<Engine::Image>(layout, "sand");
    if (timerText) timerText->SetText(ClockText(time));
    if (progressImage) ProgressBarUpdate();
    ShowAskFriendsDialog();
    FitViewToLayout();
}

// A window resized without turning keeps its layout, but the view must fit the new size.
void GameController::LateUpdate() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    if (screen.Width() != fittedWidth_ || screen.Height() != fittedHeight_) FitViewToLayout();
}

// The camera shows the board's panel and the tray as large as the layout's play area allows,
// centred in it; pieces keep their world sizes, on which the placement rules depend.
void GameController::FitViewToLayout() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    fittedWidth_ = screen.Width();
    fittedHeight_ = screen.Height();
    StopRoutine(offScreenCheck_);
    offScreenCheck_ = StartRoutine(KeepPiecesOnScreen());
    Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    Engine::GameObject* layout = ActiveLayout();
    const std::optional<Engine::Rect> frame = BoardAndTray(GetWorld(), TrayCentre());
    if (camera == nullptr || layout == nullptr || !frame) return;
    if (!ShowInArea(*camera, *frame, PlayAreaOnScreen(GetWorld(), *layout), screen)) return;
    if (Engine::GameObject* background = layout->FindInChildren(
            IsLandscape(deviceOrientation_) ? "landscape-bg" : "portrait-bg"))
        CoverView(*background, Engine::CameraView::Of(GetWorld()).Viewport());
}

void GameController::ShowAskFriendsDialog() {
    Engine::GameObject* layout = ActiveLayout();
    _askFriendsDialog = layout != nullptr ? layout->FindInChildren("AskFriendsDialog") : nullptr;
    if (!_askFriendsDialog) return;
    const std::optional<std::string> reward =
        seams.AskFriendsRewardText ? seams.AskFriendsRewardText() : std::optional<std::string>{};
    if (reward)
        if (auto* text =
                _askFriendsDialog->GetComponentInChildren<Engine::Text>(Engine::Inactive::Include))
            text->SetText(*reward);
    _askFriendsDialog->SetActive(reward.has_value());
}

Engine::Routine GameController::KeepPiecesOnScreen() {
    co_await Engine::WaitSeconds{kOffScreenCheckDelay};
    const Engine::CameraView view = Engine::CameraView::Of(GetWorld());
    for (const auto& piece : *_activePieces) {
        if (!piece || (piecesContainer && piece->IsChildOf(*piecesContainer))) continue;
        if (AnyPointOffScreen(*piece, view)) MoveOntoScreen(*piece, view, kOffScreenMargin);
    }
}
