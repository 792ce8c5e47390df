/*
 * Runs the invitation panel from opening to the paid reward. Show subscribes to finished
 * invitations and asks the social network for the player's code, which ShowCode turns into the
 * link that CopyLink puts on the clipboard. AcceptCode sends a friend's code; on success it queues
 * the same app-request message that OnAppRequest listens for, so the reward is paid in one place,
 * InvitationFinished. Closing is delayed by a routine, and the subscription outlives the panel
 * while a sent code is unanswered. The balloon shares the stored date with the panel: opening the
 * panel also counts as having shown it.
 */
#include "shell/social/invite/invite_controller.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>
#include <vector>

#include "online/social/social_network.h"
#include "platform/engine/animation/tweens.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/transitions.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/world.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "progression/market/add_coins_animated.h"
#include "velmora/facebook/messages/facebook_app_request_message.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::Facebook::Messages::FacebookAppRequestMessage;
using Velmora::Facebook::Messages::FacebookResult;
using Velmora::GameStructure::GameManager;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogManager;

// HasAction and RunAction both read this table, so a new action needs one row here and a larger
// array size.
constexpr Velmora::UI::Dialogs::Components::NamedActions<InviteController, 6> kActions{{
    {"Show", &InviteController::Show},
    {"Close", &InviteController::Close},
    {"CopyLink", &InviteController::CopyLink},
    {"AcceptCode", &InviteController::AcceptCode},
    {"FacebookInvite", &InviteController::FacebookInvite},
    {"MessengerInvite", &InviteController::MessengerInvite},
}};

constexpr Engine::Vector3 kNoScale{0.0f, 0.0f, 0.0f};

// A key without a translation is shown as it is, so a missing text stays visible instead of
// leaving a blank.
std::string Text(std::string_view key) {
    return LocaliseText::Get(key).value_or(std::string(key));
}

// Drops the time of day, so that two moments compare by calendar date.
std::chrono::local_days Day(Services::LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

}  // namespace

bool InviteController::WillRewardInvite(Services::LocalTime now) {
    return Quota.WillReward(now);
}

// The use is recorded and saved before the coins are granted, and a refused use counts too. Call
// it once per finished invitation; to look without using up the quota, call WillRewardInvite.
bool InviteController::InviteBonusCoins(Engine::World& world) {
    if (!Quota.Use(world.Service<ProgramServices>().Clock().Now())) return false;
    AddCoinsAnimated::GrantCoins(world, Constants::InviteAwardCoins);
    return true;
}

// Trailing blanks and slashes go first, so that a link ending in a slash still has its code as the
// last part. " host/invite/ab 12/ " is cut to " host/invite/ab 12", then to "ab 12", and ends as
// "AB12". An entry of nothing but blanks and slashes gives an empty code.
std::string InviteController::CodeFromEntry(std::string_view entry) {
    const auto end = entry.find_last_not_of(" \t\r\n/");
    if (end == std::string_view::npos) return {};
    entry = entry.substr(0, end + 1);
    if (const auto slash = entry.rfind('/'); slash != std::string_view::npos)
        entry = entry.substr(slash + 1);
    std::string code;
    // The casts to unsigned char are needed: the cctype functions are undefined for negative
    // values, which a plain char can hold in pasted non-ASCII text.
    for (const char c : entry)
        if (std::isspace(static_cast<unsigned char>(c)) == 0)
            code.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return code;
}

// The slash is added where the base lacks one: "host/invite" and "host/invite/" both give
// "host/invite/AB12" for the code AB12.
std::string InviteController::LinkFor(std::string_view base, std::string_view code) {
    if (base.empty() || code.empty()) return {};
    std::string link(base);
    if (!link.ends_with('/')) link.push_back('/');
    return link + std::string(code);
}

Services::LocalTime InviteController::Now() const {
    return GetWorld().Service<ProgramServices>().Clock().Now();
}

void InviteController::Start() {
    // Inactive objects are searched too, because the balloon may wait hidden in the scene until
    // ShowBalloon activates it.
    if (!balloon) balloon = GetWorld().Find(BalloonName, Engine::Inactive::Include);
    if (balloon) PrepareAndShowInviteBalloon();
}

void InviteController::ShowPanel(Engine::World& world) {
    if (Instance() == nullptr) world.Instantiate(PanelTemplate);
    // Instance is asked again because the panel may have just been built; if the template gave
    // none, nothing opens.
    if (InviteController* invite = Instance()) invite->Show();
}

// A missing child or one without a Text component is passed over, so a layout may leave out parts
// of the panel.
void InviteController::SetText(std::string_view child, const std::string& text) const {
    Engine::GameObject* object = Owner().FindInChildren(child, Engine::Inactive::Include);
    if (auto* shown = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr)
        shown->SetText(text);
}

void InviteController::SetRewardText(std::string_view key) const {
    Engine::GameObject* text = ItemsContainer ? ItemsContainer->FindChild("Text") : nullptr;
    if (auto* shown = text != nullptr ? text->GetComponent<Engine::Text>() : nullptr)
        shown->SetText(LocaliseText::FormatValues(key, Constants::InviteAwardCoins));
}

void InviteController::Show() {
    if (active) return;
    // Without this, the routine of an earlier Close would wake up and deactivate the panel that
    // has just been opened again.
    StopRoutine(closing_);
    closing_ = {};
    active = true;
    // Opened again while going out: the way out stops where it is and the panel comes back
    // from its own place.
    auto& tweens = GetWorld().Service<Engine::Tweens>();
    if (Engine::GameObject* background = Owner().FindChild("Background")) {
        tweens.Kill(*background);
        background->SetActive(true);
        Engine::FadeIn(*background, TransitionSeconds);
    }
    if (Engine::GameObject* dialog = Owner().FindChild("Dialog")) {
        tweens.Kill(*dialog);
        // The first opening remembers where the layout put the dialog. Later ones put it back
        // there, since a stopped slide may have left it anywhere on its way out. This has to come
        // before MoveIn, which animates from the dialog's place.
        if (dialogPlace_)
            dialog->AddRect().SetAnchoredPosition(*dialogPlace_);
        else
            dialogPlace_ = dialog->AddRect().AnchoredPosition();
        dialog->SetActive(true);
        Engine::FadeIn(*dialog, TransitionSeconds);
        Engine::MoveIn(*dialog, Engine::OffscreenOffset(*dialog, Engine::Edge::Bottom),
                       TransitionSeconds);
    }
    // Assigning replaces a subscription still held from an earlier opening, for example one kept
    // for a code that was awaiting its answer.
    appRequests_ = GameManager::SafeSubscribe<FacebookAppRequestMessage>(
        this, &InviteController::OnAppRequest);
    GetWorld().Service<ProgramServices>().Analytics().ScreenView(ScreenName, "Dialog");
    // This asks about the quota without using it; InvitationFinished changes the text once the
    // day's reward is gone.
    SetRewardText(WillRewardInvite(Now()) ? "Invite.AwardText" : "Invite.AwardTextCoinsOnly");
    // PrepareAndShowInviteBalloon reads this date, so after the panel has been opened the balloon
    // stays away for the rest of the day.
    PreferencesFactory::SetString(Constants::KeyInviteBalloonShowedDate,
                                  Services::FormatDateText(Now()));
    PreferencesFactory::Save();
    HideBalloon();
    // Clears the link of an earlier opening and shows the no-code note. With a network, the next
    // step replaces that note by the one saying the code is coming; without one it stays.
    ShowCode(std::nullopt);
    if (SocialNetwork* network = SocialNetwork::Instance()) {
        ShowCodeNote(Text("Invite.CodeComing"));
        // The answer may come after the panel has been destroyed, so the callback holds a Ref and
        // checks it instead of using a bare this.
        const Engine::Ref<InviteController> self(this);
        network->InvitationCode([self](const std::optional<std::string>& code) {
            if (self) self->ShowCode(code);
        });
    }
}

// Without a code (offline, no account yet) there is no link to copy; a note says why.
void InviteController::ShowCode(const std::optional<std::string>& code) {
    ShowCodeNote(code ? std::string() : Text("Invite.NoCode"));
    if (!code) {
        AndroidLinkAddress.clear();
        return;
    }
    std::string base = URL;
    // A base such as "/invite/" is put behind the backend's address. With no backend the base
    // becomes empty, LinkFor returns an empty link and CopyLink reports that there is none, while
    // the code itself is still shown.
    if (base.starts_with('/')) {
        const std::string& backend = GetWorld().Service<ProgramServices>().BackendUrl();
        base = backend.empty() ? std::string() : backend + base;
    }
    AndroidLinkAddress = LinkFor(base, *code);
    SetText("Code", *code);
}

// The code's box, or in its place the note when there is one.
void InviteController::ShowCodeNote(const std::string& note) const {
    if (Engine::GameObject* box = Owner().FindInChildren("CodeBox", Engine::Inactive::Include))
        box->SetActive(note.empty());
    if (Engine::GameObject* shown = Owner().FindInChildren("CodeNote", Engine::Inactive::Include))
        shown->SetActive(!note.empty());
    SetText("CodeNote", note);
}

// Marks the panel closed at once, so a second call does nothing and Show can reopen it during the
// slide. The objects stay active until DeactivateLater has waited for the slide to end.
void InviteController::Close() {
    if (!active) return;
    active = false;
    Engine::SlidePanelOut(Owner(), TransitionSeconds);
    closing_ = StartRoutine(DeactivateLater());
}

// Real seconds: the game clock may stand still under the panel.
Engine::Routine InviteController::DeactivateLater() {
    co_await Engine::WaitRealSeconds{CloseSeconds};
    // An empty handle means that closing is finished; StopListeningWhenClosed relies on it, so it
    // must be cleared here.
    closing_ = {};
    for (const char* part : {"Dialog", "Background"})
        if (Engine::GameObject* object = Owner().FindChild(part)) object->SetActive(false);
    // A code sent before the panel closed may still make a friend: its invitation is heard.
    if (!awaitingInvitation_) appRequests_.Reset();
}

// While the closing routine still runs, the subscription is left alone: clearing the flag is
// enough, because DeactivateLater then drops it at its end.
void InviteController::StopListeningWhenClosed() {
    awaitingInvitation_ = false;
    if (!active && closing_ == Engine::RoutineHandle{}) appRequests_.Reset();
}

void InviteController::ShowMessage(std::string_view titleKey, const std::string& text) const {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show(CopyLinkDialog, {.Title = Text(titleKey), .Text = text});
}

void InviteController::CopyLink() {
    ProgramServices& services = GetWorld().Service<ProgramServices>();
    // The link is empty until ShowCode has received a code and found a base to put it under.
    if (AndroidLinkAddress.empty()) {
        ShowMessage("Invite.Title", Text("Invite.NoCode"));
        return;
    }
    if (!services.SetClipboardText(AndroidLinkAddress))
        Engine::Log().warn("InviteController: the program gave no clipboard for the link");
    services.Analytics().Event("Share_CopyLink", {});
    services.Analytics().TextEvent("Invite", {{"method", "CopyLink"}});
    ShowMessage("Invite.CopyLinkTitle", Text("Invite.CopyLinkText"));
}

// Sends the typed code and handles the answer in a callback. Entries without a code and a missing
// network are answered with a message before any flag is set, so the player can try again at once.
void InviteController::AcceptCode() {
    if (accepting_) return;  // one answer at a time
    Engine::GameObject* field = Owner().FindInChildren("CodeField", Engine::Inactive::Include);
    auto* input = field != nullptr ? field->GetComponent<Engine::InputField>() : nullptr;
    const std::string code = CodeFromEntry(input != nullptr ? input->GetText() : std::string());
    if (code.empty()) {
        ShowMessage("Invite.Title", Text("Invite.EnterCode"));
        return;
    }
    SocialNetwork* network = SocialNetwork::Instance();
    if (network == nullptr) {
        ShowMessage("Invite.Title", Text("GeneralMessage.NoInternet"));
        return;
    }
    // The two flags end at different times: accepting_ when the network answers,
    // awaitingInvitation_ when the queued invitation message has been heard or the code has
    // failed.
    accepting_ = true;
    awaitingInvitation_ = true;
    const Engine::Ref<InviteController> self(this);
    network->AcceptCode(code, [self](const SocialNetwork::AcceptResult& result) {
        if (!self) return;
        self->accepting_ = false;
        // A failed code queues no invitation message, so the wait ends here. After a success it
        // must go on, or a panel closed meanwhile would drop the subscription before OnAppRequest
        // could pay the reward.
        if (result.outcome != SocialNetwork::AcceptOutcome::Friends)
            self->StopListeningWhenClosed();
        switch (result.outcome) {
            case SocialNetwork::AcceptOutcome::Friends: {
                Engine::GameObject* entry =
                    self->Owner().FindInChildren("CodeField", Engine::Inactive::Include);
                if (auto* typed =
                        entry != nullptr ? entry->GetComponent<Engine::InputField>() : nullptr)
                    typed->SetText({});
                const std::string& name = result.newFriend.displayName;
                self->ShowMessage("Invite.FriendAddedTitle",
                                  name.empty()
                                      ? Text("Invite.NewFriend")
                                      : LocaliseText::FormatValues("Invite.FriendAdded", name));
                // A friend made through a code is this network's finished invitation.
                GameManager::SafeQueueMessage(FacebookAppRequestMessage(
                    FacebookResult::OK, {result.newFriend.id}, std::string()));
                break;
            }
            case SocialNetwork::AcceptOutcome::UnknownCode:
                self->ShowMessage("Invite.Title", Text("Invite.CodeUnknown"));
                break;
            case SocialNetwork::AcceptOutcome::OwnCode:
                self->ShowMessage("Invite.Title", Text("Invite.CodeOwn"));
                break;
            case SocialNetwork::AcceptOutcome::Failed:
                self->ShowMessage("Invite.Title", Text("GeneralMessage.NoInternet"));
                break;
        }
    });
}

// Pays for a successful request that names at least one friend. Whatever the result, the wait for
// an invitation ends here, and a panel already closed stops listening.
bool InviteController::OnAppRequest(const FacebookAppRequestMessage& message) {
    if (message.Result == FacebookResult::OK && !message.InvitedFriends.empty())
        InvitationFinished("Facebook");
    StopListeningWhenClosed();
    return true;
}

void InviteController::MessengerInviteCallback() {
    InvitationFinished("Messenger");
}

// The bonus comes first because it uses up the quota that the last line checks. The analytics
// events are sent whether or not coins were paid.
void InviteController::InvitationFinished(std::string_view method) {
    InviteBonusCoins(GetWorld());
    Services::Analytics& analytics = GetWorld().Service<ProgramServices>().Analytics();
    analytics.Event("Share_" + std::string(method), {});
    analytics.TextEvent("Invite", {{"method", std::string(method)}});
    if (!WillRewardInvite(Now())) SetRewardText("Invite.AwardTextCoinsOnly");
}

void InviteController::PrepareAndShowInviteBalloon() {
    const Services::LocalTime now = Now();
    // Without a readable date the balloon counts as shown yesterday, so a new player sees it at
    // the first start.
    const Services::LocalTime shown =
        Services::ParseDateText(
            PreferencesFactory::GetString(Constants::KeyInviteBalloonShowedDate))
            .value_or(now - std::chrono::days{1});
    if (Day(shown) < Day(now)) ShowBalloon();
}

void InviteController::ShowBalloon() {
    if (!balloon) return;
    // A hide still waiting to finish would otherwise deactivate the balloon after it has been
    // shown again.
    StopRoutine(balloonHiding_);
    balloonHiding_ = {};
    auto& tweens = GetWorld().Service<Engine::Tweens>();
    tweens.Kill(*balloon);
    // The full size is read once, before the scale is set to zero. Reading it again after a hide
    // would give zero or a size from the middle of the tween, and the balloon would no longer grow
    // back.
    if (!balloonScale_) balloonScale_ = balloon->LocalScale();
    balloon->SetLocalScale(kNoScale);
    balloon->SetActive(true);
    tweens.Play(*balloon, Engine::Tracks::ScaleTo(*balloon, *balloonScale_, BalloonSeconds,
                                                  Tween::Ease::OutElastic));
}

void InviteController::HideBalloon() {
    if (!balloon || !balloon->ActiveInHierarchy()) return;
    // The balloon may be hidden without ShowBalloon having run, so its size is remembered here as
    // well before it shrinks.
    if (!balloonScale_) balloonScale_ = balloon->LocalScale();
    auto& tweens = GetWorld().Service<Engine::Tweens>();
    tweens.Kill(*balloon);
    tweens.Play(*balloon, Engine::Tracks::ScaleTo(*balloon, kNoScale, BalloonSeconds,
                                                  Tween::Ease::OutElastic));
    StopRoutine(balloonHiding_);
    balloonHiding_ = StartRoutine(DeactivateBalloonLater());
}

Engine::Routine InviteController::DeactivateBalloonLater() {
    // The 1.5 seconds are longer than the 1 second of the shrinking tween, which leaves it time to
    // finish before the object is switched off.
    co_await Engine::WaitSeconds{BalloonHideSeconds};
    balloonHiding_ = {};
    if (balloon) balloon->SetActive(false);
}

// A dialog over the panel (the copied link's message) takes the back key first.
void InviteController::Update() {
    if (!active || !GetWorld().Service<Engine::GestureSystem>().BackPressed()) return;
    const DialogManager* dialogs = DialogManager::Instance();
    if (dialogs == nullptr || !dialogs->HoldsBackKey()) Close();
}

void InviteController::OnDestroy() {
    // The subscription points at this object's method, so it is dropped before the object goes
    // away.
    appRequests_.Reset();
    Singleton::OnDestroy();
}

bool InviteController::HasAction(std::string_view action) const {
    return Velmora::UI::Dialogs::Components::HasNamedAction(kActions, action);
}

bool InviteController::RunAction(std::string_view action, int /*customReturnCode*/) {
    return Velmora::UI::Dialogs::Components::RunNamedAction(*this, kActions, action);
}

void OnButtonClickShowInvite::OnClick() {
    InviteController::ShowPanel(GetWorld());
}
