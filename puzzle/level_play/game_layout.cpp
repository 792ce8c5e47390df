// The screen layout for how the device is held, and keeping pieces on the screen when it changes.
#include "platform/engine/game_object.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/image.h"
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
        if (screen.x < 0.0f || screen.y < 0.0f || screen.x > view.ScreenWidth() || screen.y > view.ScreenHeight())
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
    return orientation == Engine::DeviceOrientation::FaceUp || orientation == Engine::DeviceOrientation::FaceDown;
}

Engine::GameObject* GameController::ActiveLayout() const {
    return IsLandscape(deviceOrientation_) ? landscapeLayout.Get() : portraitLayout.Get();
}

Engine::GameObject* GameController::InactiveLayout() const {
    return IsLandscape(deviceOrientation_) ? portraitLayout.Get() : landscapeLayout.Get();
}

void GameController::DeviceOrientationChanged() {
    const bool landscape = IsLandscape(deviceOrientation_);
    if (landscapeLayout) landscapeLayout->SetActive(landscape);
    if (portraitLayout) portraitLayout->SetActive(!landscape);
    Engine::GameObject* layout = ActiveLayout();
    Engine::GameObject* centre = layout != nullptr ? layout->FindInChildren(landscape ? "PiecesContainerLandscapeCenter"
                                                                                      : "PiecesContainerPortraitCenter")
                                                   : nullptr;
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
    StopRoutine(offScreenCheck_);
    offScreenCheck_ = StartRoutine(KeepPiecesOnScreen());
}

void GameController::ShowAskFriendsDialog() {
    Engine::GameObject* layout = ActiveLayout();
    _askFriendsDialog = layout != nullptr ? layout->FindInChildren("AskFriendsDialog") : nullptr;
    if (!_askFriendsDialog) return;
    const std::optional<std::string> reward =
        seams.AskFriendsRewardText ? seams.AskFriendsRewardText() : std::optional<std::string>{};
    if (reward)
        if (auto* text = _askFriendsDialog->GetComponentInChildren<Engine::Text>(Engine::Inactive::Include))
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
