/*
 * Runs one dialog from showing to closing. Show fills in the texts and buttons, activates Target
 * and starts the transitions; the Done methods record a result, play the hiding transitions and
 * end in DoneFinished, at once or after a wait. DoneFinished calls the callback, hides the dialog
 * and starts a dialog waiting to be swapped in. IsShown and the _closing routine guard the way:
 * most closing calls do nothing on a hidden dialog or one already closing.
 */
#include "velmora/ui/dialogs/components/dialog_instance.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"
#include "velmora/ui/dialogs/components/dialog_transition.h"

namespace Velmora::UI::Dialogs::Components {

namespace {

// Only operations without arguments fit this table; DoneCustom takes a code, so HasAction and
// RunAction treat it on its own.
constexpr NamedActions<DialogInstance, 6> kActions{{
    {"Done", &DialogInstance::Done},
    {"DoneOk", &DialogInstance::DoneOk},
    {"DoneCancel", &DialogInstance::DoneCancel},
    {"DoneYes", &DialogInstance::DoneYes},
    {"DoneNo", &DialogInstance::DoneNo},
    {"DoneFinished", &DialogInstance::DoneFinished},
}};
constexpr std::string_view kDoneCustom = "DoneCustom";
constexpr std::string_view kBackAction = "Back";

// The named button below the dialog while it shows; none for an empty name.
Engine::Button* ShownButton(const Engine::GameObject& dialog, std::string_view name) {
    if (name.empty()) return nullptr;
    const Engine::GameObject* object = dialog.FindInChildren(name);
    if (object == nullptr || !object->ActiveInHierarchy()) return nullptr;
    return object->GetComponent<Engine::Button>();
}

// A key's text in the current language; the key itself when the tables give none.
std::optional<std::string> Resolve(const std::optional<std::string>& text,
                                   const std::optional<std::string>& key) {
    // A key wins over a plain text when both are given.
    if (!key) return text;
    return Localisation::LocaliseText::Get(*key).value_or(*key);
}

}  // namespace

void DialogInstance::Awake() {
    Engine::GameObject& root = Owner();
    // A Target from the settings is kept. Otherwise an only child is taken whatever its name, and
    // with several children the one named "Dialog".
    if (!Target) Target = root.ChildCount() == 1 ? root.Child(0) : root.FindChild("Dialog");
    if (!Content && Target) Content = Target->FindInChildren("Content");
    if (Content) ContentAnimator = Content->GetComponent<Engine::Animator>();
    // A Target active from the start counts as shown, so it can be closed without a Show before
    // it.
    IsShown = Target && Target->ActiveSelf();
}

void DialogInstance::Start() {
    if (ShowOnStart) Show({}, {}, false, DialogButtonsType::Custom);
}

void DialogInstance::OnDestroy() {
    // Gone while open (its scene ended): it no longer holds taps back.
    CountOpen(false);
    IsShown = false;
}

void DialogInstance::Show(const ObjectModel::DialogTexts& texts, DoneCallbackType doneCallback,
                          bool destroyOnClose, DialogButtonsType dialogButtons) {
    // A close under way completes first, so its callback and the count stay in step.
    if (IsClosing()) DoneFinished();
    _dialogButtons = dialogButtons;
    DoneCallback = std::move(doneCallback);
    _destroyOnClose = destroyOnClose;
    CountOpen(true);
    IsShown = true;
    // The starting result, so a plain Done reports Ok.
    DialogResult = DialogResultType::Ok;
    ShowTexts(texts);
    ShowButtons(dialogButtons);
    if (Target) Target->SetActive(true);
    PlayTransitions(true);
}

void DialogInstance::ShowTexts(const ObjectModel::DialogTexts& texts) {
    // Without a title the part keeps the text it has, whereas the image and body parts below are
    // hidden when they have nothing to show.
    if (auto title = Resolve(texts.Title, texts.TitleKey)) {
        if (Engine::GameObject* part = Owner().FindInChildren("ph_Title"))
            if (auto* text = part->GetComponent<Engine::Text>()) text->SetText(std::move(*title));
    }
    if (Engine::GameObject* part = Owner().FindInChildren("ph_Image")) {
        part->SetActive(texts.Sprite.has_value());
        if (auto* image = part->GetComponent<Engine::Image>(); image != nullptr && texts.Sprite)
            image->SetSprite(*texts.Sprite);
    }
    const std::pair<const char*, std::optional<std::string>> bodies[] = {
        {"ph_Text", Resolve(texts.Text, texts.TextKey)},
        {"ph_Text2", Resolve(texts.Text2, texts.Text2Key)},
    };
    for (const auto& body : bodies) {
        Engine::GameObject* part = Owner().FindInChildren(body.first);
        if (part == nullptr) continue;
        part->SetActive(body.second.has_value());
        if (auto* text = part->GetComponent<Engine::Text>(); text != nullptr && body.second)
            text->SetText(*body.second);
    }
}

void DialogInstance::ShowButtons(DialogButtonsType buttons) {
    // Custom leaves the template's own buttons as they are.
    if (buttons == DialogButtonsType::Custom) return;
    // OkCancel sets both ok and cancel; a choice named in none of these tests hides all four
    // buttons.
    const bool ok = buttons == DialogButtonsType::Ok || buttons == DialogButtonsType::OkCancel;
    const bool cancel =
        buttons == DialogButtonsType::OkCancel || buttons == DialogButtonsType::Cancel;
    const bool yesNo = buttons == DialogButtonsType::YesNo;
    // Set both ways: a dialog shown again keeps no button of its last showing.
    SetPartActive("OkButton", ok);
    SetPartActive("CancelButton", cancel);
    SetPartActive("YesButton", yesNo);
    SetPartActive("NoButton", yesNo);
}

void DialogInstance::SetPartActive(std::string_view name, bool active) const {
    if (Engine::GameObject* part = Owner().FindInChildren(name)) part->SetActive(active);
}

void DialogInstance::Done() {
    if (!IsShown || IsClosing()) return;
    const float seconds = PlayTransitions(false);
    // No transition takes time, so the dialog finishes within this call and no routine is started.
    if (seconds <= 0.0f) {
        DoneFinished();
        return;
    }
    _closing = StartRoutine(FinishAfter(seconds));
}

// Real time: a dialog opened over a paused game (the clock stopped) must still close.
Engine::Routine DialogInstance::FinishAfter(float seconds) {
    co_await Engine::WaitRealSeconds{seconds};
    // Cleared first, so that DoneFinished does not stop the very routine that is calling it.
    _closing = {};
    DoneFinished();
}

void DialogInstance::DoneOk() {
    // Tested here as well as in DoneWith, so a second tap during the close requests no second
    // video.
    if (!IsShown || IsClosing()) return;
    if (VideoAds::IRewardedVideoAds* ads = GetWorld().Service<ProgramServices>().RewardedVideoAds())
        ads->RequestRewardedVideo("DFC", 0);
    DoneWith(DialogResultType::Ok);
}

void DialogInstance::DoneCustom(int customReturnCode) {
    // Keeps a late call from overwriting the code of a close already under way.
    if (!IsShown || IsClosing()) return;
    DialogResultCustom = customReturnCode;
    DoneWith(DialogResultType::Custom);
}

void DialogInstance::DoneWith(DialogResultType result) {
    if (!IsShown || IsClosing()) return;
    // Stored before Done, which may run the callback before it returns.
    DialogResult = result;
    Done();
}

void DialogInstance::DoneFinished() {
    if (!IsShown) return;
    // A direct call, such as the "DoneFinished" action, can come before the wait is over; stopping
    // the routine keeps it from finishing the dialog a second time.
    StopRoutine(_closing);
    _closing = {};
    StopTransitions();
    if (DoneCallback) {
        const DoneCallbackType callback = DoneCallback;  // the callback may replace it
        callback(*this);
    }
    if (Target) Target->SetActive(false);
    if (_destroyOnClose) GetWorld().Destroy(Owner());
    // Only after the callback, so a dialog opened there is counted before this one is released.
    CountOpen(false);
    IsShown = false;
    // The reference is emptied before the next dialog shows, so a later close does not swap again.
    if (DialogInstance* next = _swapToDialogInstance.Get()) {
        _swapToDialogInstance.Reset();
        next->Show({}, {}, false, DialogButtonsType::Custom);
    }
}

void DialogInstance::SwapTo(DialogInstance& other) {
    if (!IsShown || IsClosing() || &other == this) return;
    // Set before Done, which may finish at once and look for it.
    _swapToDialogInstance = other;
    Done();
}

// Returns whether the press was used. Another component's "Back" action on this object comes
// first, then the button named by BackButton, then the standard buttons; a hidden or closing
// dialog leaves the press unused.
bool DialogInstance::Back() {
    if (!IsShown || IsClosing()) return false;
    for (DialogActions* actions : Owner().GetComponents<DialogActions>())
        if (actions != this && actions->HasAction(kBackAction))
            return actions->RunAction(kBackAction, 0);
    if (Engine::Button* button = ShownButton(Owner(), BackButton)) {
        // Runs the button's own click listeners, so back does what a tap on it would.
        button->OnClick().Invoke();
        return true;
    }
    // The order is the priority: with Cancel and Ok both showing, back cancels. Ok goes to Done
    // and not DoneOk, so back requests no video and the result stays as Show set it.
    const std::pair<std::string_view, void (DialogInstance::*)()> buttons[] = {
        {"CancelButton", &DialogInstance::DoneCancel},
        {"NoButton", &DialogInstance::DoneNo},
        {"OkButton", &DialogInstance::Done},
    };
    for (const auto& [name, close] : buttons) {
        const Engine::GameObject* button = Owner().FindInChildren(name);
        if (button == nullptr || !button->ActiveInHierarchy()) continue;
        (this->*close)();
        return true;
    }
    return false;
}

// Starts every transition below the dialog and returns the longest time: 0.2 and 0.5 seconds give
// 0.5, so Done waits for the slowest. With none it is 0.
float DialogInstance::PlayTransitions(bool show) const {
    float longest = 0.0f;
    for (DialogTransition* transition :
         Owner().GetComponentsInChildren<DialogTransition>(Engine::Inactive::Include))
        longest = std::max(longest, show ? transition->PlayShow() : transition->PlayHide());
    return longest;
}

void DialogInstance::StopTransitions() const {
    for (DialogTransition* transition :
         Owner().GetComponentsInChildren<DialogTransition>(Engine::Inactive::Include))
        transition->Stop();
}

// Counted once per showing, however often Show or a close is called meanwhile.
void DialogInstance::CountOpen(bool open) {
    if (_isCounted == open) return;
    _isCounted = open;
    if (DialogManager* manager = DialogManager::Instance()) manager->CountOpen(*this, open);
}

bool DialogInstance::HasAction(std::string_view action) const {
    return action == kDoneCustom || HasNamedAction(kActions, action);
}

// The return code matters to "DoneCustom" alone. True means the name was known, even if the
// operation did nothing because the dialog was hidden.
bool DialogInstance::RunAction(std::string_view action, int customReturnCode) {
    if (action == kDoneCustom) {
        DoneCustom(customReturnCode);
        return true;
    }
    return RunNamedAction(*this, kActions, action);
}

}  // namespace Velmora::UI::Dialogs::Components
