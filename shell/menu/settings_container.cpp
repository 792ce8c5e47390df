/*
 * Slides a settings panel in from the left while pushing the scene's content aside, and carries
 * out the panel's buttons. Messages, button names and the back key all end in SettingsOpen or
 * SettingsClose, which share the flag _isSettingsOpened; Place then moves the panel and the
 * content together. SetUp has to run before any of this, since it finds the two versions of the
 * panel and parks them off the edge. Closing takes two steps: the slide starts at once, and the
 * flag drops only when a routine has waited for it to end. Turns of the device and changes of
 * scene go through Place again without a slide.
 */
#include "shell/menu/settings_container.h"

#include <algorithm>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "puzzle/level_play/settings_close_message.h"
#include "puzzle/level_play/settings_state_changed.h"
#include "shell/menu/settings_messages.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game/messages/device_orientation_changed_message.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::GameStructure::Game::Messages::DeviceOrientationChangedMessage;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogManager;

// A volume under this counts as off, so the audio switches need no exact comparison with zero: at
// 0.05 a press turns the sound on, at 0.5 it turns it off.
constexpr float kOffBelow = 0.1f;

bool IsLandscape(Engine::DeviceOrientation orientation) {
    return orientation == Engine::DeviceOrientation::LandscapeLeft ||
           orientation == Engine::DeviceOrientation::LandscapeRight;
}

// These orientations don't tell portrait from landscape, so SetUp decides by the screen's size
// instead.
bool IsFlat(Engine::DeviceOrientation orientation) {
    return orientation == Engine::DeviceOrientation::FaceUp ||
           orientation == Engine::DeviceOrientation::FaceDown ||
           orientation == Engine::DeviceOrientation::Unknown;
}

// An interface object's horizontal place: its left offset, its width kept.
float LeftOf(const Engine::GameObject& object) {
    const Engine::RectTransform* rect = object.Rect();
    return rect != nullptr ? rect->offsetMin.x : object.LocalPosition().x;
}

// Both offsets shift by the same amount, which keeps the width: with offsets -400 and 0, a move to
// 0 shifts by 400 and gives 0 and 400. An object without a rect has its local x set instead.
void SetLeft(Engine::GameObject& object, float x) {
    if (Engine::RectTransform* rect = object.Rect()) {
        const float shift = x - rect->offsetMin.x;
        rect->offsetMin.x += shift;
        rect->offsetMax.x += shift;
        return;
    }
    Engine::Vector3 position = object.LocalPosition();
    position.x = x;
    object.SetLocalPosition(position);
}

// Linear over the duration; at once without one. A new move replaces the object's old one.
void MoveLeft(Engine::GameObject& object, float x, float duration) {
    auto& tweens = object.GetWorld().Service<Engine::Tweens>();
    // Needed before an immediate move too: a tween still running would overwrite the new place on
    // its next step.
    tweens.Kill(object);
    if (duration <= 0.0f) {
        SetLeft(object, x);
        return;
    }
    // The tween's callbacks hold a Ref rather than the reference itself, because the object may be
    // destroyed before the tween ends; they then read 0 and write nothing.
    const Engine::Ref<Engine::GameObject> target(object);
    tweens.Play(object, Tween::To<float>([target] { return target ? LeftOf(*target) : 0.0f; },
                                         [target](float value) {
                                             if (target) SetLeft(*target.Get(), value);
                                         },
                                         x, duration));
}

// Scale 0 hides a version while its object stays active; a missing version is skipped.
void SetScale(const Engine::Ref<Engine::GameObject>& object, float scale) {
    if (object) object->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace

bool SettingsContainer::RunAction(std::string_view action) {
    using Velmora::UI::Dialogs::Components::NamedActions;
    // The table's size is part of its type, so a new row needs the 14 raised with it. The names
    // are matched as text, so renaming a method here doesn't change the name its button must use.
    static constexpr NamedActions<SettingsContainer, 14> kActions{{
        {"SettingsOpen", &SettingsContainer::SettingsOpen},
        {"SettingsClose", &SettingsContainer::SettingsClose},
        {"MainMenu", &SettingsContainer::MainMenu},
        {"ToggleBackgroundAudio", &SettingsContainer::ToggleBackgroundAudio},
        {"ToggleEffectsAudio", &SettingsContainer::ToggleEffectsAudio},
        {"ToggleNotifications", &SettingsContainer::ToggleNotifications},
        {"Language", &SettingsContainer::Language},
        {"Contact", &SettingsContainer::Contact},
        {"Leaderboard", &SettingsContainer::Leaderboard},
        {"SignIn", &SettingsContainer::SignIn},
        {"SignUp", &SettingsContainer::SignUp},
        {"FacebookInvite", &SettingsContainer::FacebookInvite},
        {"PrivacyPolicy", &SettingsContainer::PrivacyPolicy},
        {"Tos", &SettingsContainer::Tos},
    }};
    return Velmora::UI::Dialogs::Components::RunNamedAction(*this, kActions, action);
}

void SettingsContainer::Start() {
    // Comes before the subscriptions, so that a message can't reach the handlers before the
    // panel's versions are found and parked.
    SetUp();
    open_ = GameManager::SafeSubscribe<SettingsOpenMessage>(this, &SettingsContainer::OnOpen);
    close_ = GameManager::SafeSubscribe<SettingsCloseMessage>(this, &SettingsContainer::OnClose);
    orientation_ = GameManager::SafeSubscribe<DeviceOrientationChangedMessage>(
        this, &SettingsContainer::OnOrientation);
}

void SettingsContainer::GameDestroy() {
    open_.Reset();
    close_.Reset();
    orientation_.Reset();
}

void SettingsContainer::SetUp() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    deviceOrientation = screen.Orientation();
    // A device lying flat at the start takes its version from the screen's shape: 1920 by 1080
    // gives landscape, while a square screen counts as portrait because the comparison is strict.
    if (IsFlat(deviceOrientation))
        deviceOrientation = screen.Width() > screen.Height()
                                ? Engine::DeviceOrientation::LandscapeLeft
                                : Engine::DeviceOrientation::Portrait;
    settingsLandscape = Owner().FindChild("SettingsContainerLandscape");
    settingsPortrait = Owner().FindChild("SettingsContainerPortrait");
    if (settingsLandscape)
        settingsLandscapeChild = settingsLandscape->FindChild("settings-landscape-bg");
    if (settingsPortrait)
        settingsPortraitChild = settingsPortrait->FindChild("settings-portrait-bg");
    if (!settingsLandscapeChild || !settingsPortraitChild)
        Engine::Log().warn("SettingsContainer: '{}' lacks a version of the panel", Owner().Name());
    // Content assigned through the settings is kept; the search by name runs only when there is
    // none.
    if (!mainContainer) FollowScene();
    for (auto [version, background] : {std::pair{settingsLandscape, settingsLandscapeChild},
                                       std::pair{settingsPortrait, settingsPortraitChild}}) {
        if (!version) continue;
        version->SetActive(true);
        // A version 400 units wide starts at -400, so its right edge meets the place where its
        // left edge rests when open. A missing background gives a width of 0.
        SetLeft(*version, -WidthOf(background));
        SetScale(version, 0.0f);
    }
    sceneMarker_ = mainContainer;
    HideButtonsWithoutPage();
}

// Both versions are treated alike, since a turn of the device can bring up either. A button is
// also switched back on when its address is filled in.
void SettingsContainer::HideButtonsWithoutPage() const {
    for (const auto& version : {settingsLandscape, settingsPortrait}) {
        if (!version) continue;
        if (Engine::GameObject* terms = version->FindInChildren("Tos"))
            terms->SetActive(!TosUrl.empty());
        if (Engine::GameObject* privacy = version->FindInChildren("PrivacyPolicy"))
            privacy->SetActive(!PrivacyUrl.empty());
    }
}

void SettingsContainer::Open(std::string_view address) {
    if (address.empty()) return;
    GetWorld().Service<ProgramServices>().OpenUrl(address);
}

void SettingsContainer::PrivacyPolicy() {
    Open(PrivacyUrl);
}

void SettingsContainer::Tos() {
    Open(TosUrl);
}

void SettingsContainer::Update() {
    // Checked even while the panel is closed, so that the next opening already pushes the new
    // scene's content.
    if (!sceneMarker_) FollowScene();
    if (!_isSettingsOpened) return;
    if (!GetWorld().Service<Engine::GestureSystem>().BackPressed()) return;
    // A dialog that holds the back key goes first, and the panel stays open under it. Without a
    // DialogManager the key closes the panel.
    const DialogManager* dialogs = DialogManager::Instance();
    if (dialogs == nullptr || !dialogs->HoldsBackKey()) SettingsClose();
}

void SettingsContainer::FollowScene() {
    // Once per scene: the marker is the new scene's content, or any object of it.
    mainContainer = GetWorld().Find(MainContainerName);
    sceneMarker_ = mainContainer;
    // A scene without an object of that name still needs a marker, or Update would repeat the
    // search each frame. The first root that isn't persistent serves, as it goes away with its
    // scene.
    if (!sceneMarker_)
        for (std::size_t i = 0; i < GetWorld().RootCount() && !sceneMarker_; ++i)
            if (!GetWorld().RootAt(i).IsPersistent()) sceneMarker_ = GetWorld().RootAt(i);
    // The new content starts at its own place, so with an open panel it's pushed aside at once,
    // without a slide.
    if (_isSettingsOpened) Place(0.0f);
}

// The width as scaled by the background itself: a size of 600 at scale 0.5 gives 300. A missing
// background or rect gives 0.
float SettingsContainer::WidthOf(const Engine::Ref<Engine::GameObject>& background) const {
    if (!background) return 0.0f;
    const Engine::RectTransform* rect = background->Rect();
    const float width = rect != nullptr ? rect->SizeDelta().x : 0.0f;
    return width * background->LocalScale().x;
}

// Panel and content may be scaled differently, so a distance is converted by the ratio of their
// factors: 400 units at factor 1.5 make 600, which at a content factor of 2 is 300. Without
// content, or with a factor of 0 that can't divide, the distance is returned unchanged.
float SettingsContainer::PanelToContent(float panelUnits) const {
    if (!mainContainer) return panelUnits;
    const auto& layout = GetWorld().Service<Engine::InterfaceLayout>();
    const float content = layout.ScaleFactorOf(*mainContainer);
    return content > 0.0f ? panelUnits * layout.ScaleFactorOf(Owner()) / content : panelUnits;
}

void SettingsContainer::MoveContent(float x, float duration) {
    if (Engine::GameObject* content = mainContainer.Get()) MoveLeft(*content, x, duration);
}

void SettingsContainer::SettingsOpen() {
    // A second request closes the panel, so one button can do both.
    if (_isSettingsOpened) {
        SettingsClose();
        return;
    }
    StopRoutine(closing_);
    GameManager::SafeTriggerMessage(SettingsStateChanged(true));
    // Has to be set before Place, which returns at once while the flag is false.
    _isSettingsOpened = true;
    ShowVersionForOrientation();
    Place(SlideSeconds);
}

// Exactly one version gets scale 1; every orientation other than the two landscape ones shows the
// portrait version.
void SettingsContainer::ShowVersionForOrientation() {
    const bool landscape = IsLandscape(deviceOrientation);
    SetScale(settingsLandscape, landscape ? 1.0f : 0.0f);
    SetScale(settingsPortrait, landscape ? 0.0f : 1.0f);
}

void SettingsContainer::Place(float duration) {
    if (!_isSettingsOpened) return;
    const bool landscape = IsLandscape(deviceOrientation);
    // The overlap is taken off the push, so the content moves a little less than the panel's
    // width: a portrait panel of 400 pushes by 375.
    const float width = landscape ? WidthOf(settingsLandscapeChild) - LandscapeOverlap
                                  : WidthOf(settingsPortraitChild) - PortraitOverlap;
    MoveContent(PanelToContent(width), duration >= ShortestMove ? duration : 0.0f);
    // The version not shown waits off the edge, so a later turn slides nothing across.
    const auto& shown = landscape ? settingsLandscape : settingsPortrait;
    const auto& hidden = landscape ? settingsPortrait : settingsLandscape;
    const auto& hiddenBackground = landscape ? settingsPortraitChild : settingsLandscapeChild;
    if (shown) MoveLeft(*shown, 0.0f, duration);
    if (hidden) MoveLeft(*hidden, -WidthOf(hiddenBackground), 0.0f);
}

// Both versions are sent out, each by its own width, whichever is shown. The flag stays true
// during the slide, so a repeated call gets past the first check and starts the slide and the wait
// afresh.
void SettingsContainer::SettingsClose() {
    if (!_isSettingsOpened) return;
    if (settingsLandscape)
        MoveLeft(*settingsLandscape, -WidthOf(settingsLandscapeChild), SlideSeconds);
    if (settingsPortrait)
        MoveLeft(*settingsPortrait, -WidthOf(settingsPortraitChild), SlideSeconds);
    MoveContent(0.0f, SlideSeconds);
    // Stops an earlier wait, so that FinishClosing runs once, after the latest slide.
    StopRoutine(closing_);
    closing_ = StartRoutine(FinishClosingAfterSlide());
}

Engine::Routine SettingsContainer::FinishClosingAfterSlide() {
    co_await Engine::WaitSeconds{SlideSeconds};
    FinishClosing();
}

// Runs only after the slide's 0.3 seconds: scaling to 0 any sooner would make the panel vanish
// instead of sliding out.
void SettingsContainer::FinishClosing() {
    _isSettingsOpened = false;
    SetScale(settingsLandscape, 0.0f);
    SetScale(settingsPortrait, 0.0f);
    GameManager::SafeTriggerMessage(SettingsStateChanged(false));
}

void SettingsContainer::MainMenu() {
    // Written before the scene load is requested, so the preference is already in place when the
    // next scene starts.
    PreferencesFactory::SetInt(Constants::KeyShowBannerOnMainMenuScreen, 1);
    GameManager::LoadSceneWithTransitions(MenuScene);
}

void SettingsContainer::Report(std::string_view event) const {
    GetWorld().Service<ProgramServices>().Analytics().Event(event, {});
}

void SettingsContainer::ToggleBackgroundAudio() {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    if (game->BackGroundAudioVolume() < kOffBelow) {
        game->SetBackGroundAudioVolume(Constants::DefaultAudioVolume);
        // Music switched off at start was stopped, not only silenced.
        if (Engine::AudioSource* music = game->BackGroundAudioSource.Get();
            music != nullptr && !music->IsPlaying())
            music->Play();
    } else {
        game->SetBackGroundAudioVolume(0.0f);
        Report("Sound_MusicOff");
    }
    PreferencesFactory::Save();
}

void SettingsContainer::ToggleEffectsAudio() {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    // This is the state after the press, not before it; only switching off is reported.
    const bool on = game->EffectAudioVolume() < kOffBelow;
    game->SetEffectAudioVolume(on ? Constants::DefaultAudioVolume : 0.0f);
    if (!on) Report("Sound_SFXOff");
    PreferencesFactory::Save();
}

void SettingsContainer::ToggleNotifications() {
    // A missing preference counts as allowed, so the first press switches notifications off. Any
    // stored value other than 1 counts as off and becomes 1.
    const bool enabled = PreferencesFactory::GetInt(Constants::KeyNotificationsAllowed, 1) != 1;
    PreferencesFactory::SetInt(Constants::KeyNotificationsAllowed, enabled ? 1 : 0);
    if (!enabled) Report("Notifications_Off");
    PreferencesFactory::Save();
    // Queued after the save, so a receiver that reads the preference finds the new value.
    GameManager::SafeQueueMessage(UserNotificationsChangedMessage(enabled));
}

void SettingsContainer::Language() {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show(LanguageDialog, {}, {}, DialogManager::DialogButtonsType::Ok);
    else
        Engine::Log().warn("SettingsContainer: no DialogManager to show the languages");
}

void SettingsContainer::Contact() {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show(ContactDialog, {}, {}, DialogManager::DialogButtonsType::Custom);
    else
        Engine::Log().warn("SettingsContainer: no DialogManager to show the contact form");
}

void SettingsContainer::SignIn() {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show(SignInDialogName, {}, {}, DialogManager::DialogButtonsType::Custom);
}

void SettingsContainer::SignUp() {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show(SignUpDialogName, {}, {}, DialogManager::DialogButtonsType::Custom);
}

void SettingsContainer::Leaderboard() {
    // The click is counted and saved before the dialog is looked up, so it counts even when none
    // can be shown.
    PreferencesFactory::SetInt(
        Constants::KeyCountLeaderboardClicks,
        PreferencesFactory::GetInt(Constants::KeyCountLeaderboardClicks) + 1);
    PreferencesFactory::Save();
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show(LeaderboardDialog, {}, {}, DialogManager::DialogButtonsType::Ok);
    else
        Engine::Log().warn("SettingsContainer: no DialogManager to show the leaderboards");
}

void SettingsContainer::Redirect(int redirect) {
    if (redirect == Constants::KeyRedirectLeaderboard) Leaderboard();
}

bool SettingsContainer::OnOpen(const Velmora::Messaging::BaseMessage& /*message*/) {
    SettingsOpen();
    return true;
}

bool SettingsContainer::OnClose(const Velmora::Messaging::BaseMessage& /*message*/) {
    SettingsClose();
    return true;
}

bool SettingsContainer::OnOrientation(const Velmora::Messaging::BaseMessage& message) {
    // The cast relies on this handler being subscribed to this one message type.
    const auto& turned = static_cast<const DeviceOrientationChangedMessage&>(message);
    deviceOrientation = turned.NewDeviceOrientation;
    StartRoutine(SwitchAfterTurn());
    return true;
}

Engine::Routine SettingsContainer::SwitchAfterTurn() {
    // The orientation is read after the wait, not passed in: when two turns come within 0.1
    // seconds, both routines place the version for the later one.
    co_await Engine::WaitSeconds{TurnSettleSeconds};
    // A closed panel needs no change here, since SettingsOpen picks the version by the stored
    // orientation.
    if (!_isSettingsOpened) co_return;
    ShowVersionForOrientation();
    Place(0.0f);
}
