#pragma once
// The component on the root of every dialog: fills in its texts, shows the requested standard
// buttons, plays the show and hide transitions and reports how the dialog was closed.
//
// Parts the template names (anywhere below the root): the panel "Dialog" (or the root's only
// child), "Content" inside it, the texts "ph_Title", "ph_Text", "ph_Text2", the image
// "ph_Image" and the buttons "OkButton", "CancelButton", "YesButton", "NoButton".
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"
#include "velmora/ui/dialogs/object_model/dialog_texts.h"

namespace Velmora::UI::Dialogs::Components {

class DialogInstance final : public Engine::Component, public DialogActions {
public:
    enum class DialogButtonsType { Custom = 0, Ok = 1, OkCancel = 2, Cancel = 3, YesNo = 4 };
    enum class DialogResultType { Ok = 0, Cancel = 1, Yes = 2, No = 3, Custom = 4 };
    using DoneCallbackType = std::function<void(DialogInstance&)>;

    // Settings.
    bool ShowOnStart = false;
    Engine::Ref<Engine::GameObject> Target;
    Engine::Ref<Engine::GameObject> Content;

    Engine::Ref<Engine::Animator> ContentAnimator;
    Engine::Ref<Engine::GameObject> CustomContentItem;
    bool IsShown = false;
    DoneCallbackType DoneCallback;
    DialogResultType DialogResult = DialogResultType::Ok;
    int DialogResultCustom = 0;
    // The button the back key clicks, for a dialog whose buttons are none of Cancel, No and OK.
    std::string BackButton;

    static void DeclareSettings(Engine::Settings<DialogInstance>& s) {
        s.Field("ShowOnStart", &DialogInstance::ShowOnStart)
            .Field("Target", &DialogInstance::Target)
            .Field("Content", &DialogInstance::Content)
            .Field("BackButton", &DialogInstance::BackButton);
    }

    void Show(const ObjectModel::DialogTexts& texts = {}, DoneCallbackType doneCallback = {},
              bool destroyOnClose = false, DialogButtonsType dialogButtons = DialogButtonsType::Ok);

    // Closes with the current result (Ok unless something set another).
    void Done();
    // Asks the advertising for the free-coins video, then closes with Ok.
    void DoneOk();
    void DoneCancel() { DoneWith(DialogResultType::Cancel); }
    void DoneYes() { DoneWith(DialogResultType::Yes); }
    void DoneNo() { DoneWith(DialogResultType::No); }
    void DoneCustom(int customReturnCode);
    // Completes the close at once, without the hide transition.
    void DoneFinished();
    // Closes this dialog and opens the other once this one has closed.
    void SwapTo(DialogInstance& other);
    // The back key: what a component of the dialog does for "Back" (the pause window resumes),
    // else a click of its back button, else Cancel or No when the dialog shows that button, else
    // a plain close when it shows OK (without the video that DoneOk asks for). False when the
    // dialog has none of these.
    bool Back();

    [[nodiscard]] DialogButtonsType DialogButtons() const { return _dialogButtons; }
    [[nodiscard]] bool IsClosing() const { return !_closing.IsNone(); }

    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DoneWith(DialogResultType result);
    void ShowTexts(const ObjectModel::DialogTexts& texts);
    void ShowButtons(DialogButtonsType buttons);
    void SetPartActive(std::string_view name, bool active) const;
    // Starts the transitions below the root; returns how long the longest runs.
    float PlayTransitions(bool show) const;
    void StopTransitions() const;
    void CountOpen(bool open);
    Engine::Routine FinishAfter(float seconds);

    DialogButtonsType _dialogButtons = DialogButtonsType::Ok;
    Engine::Ref<DialogInstance> _swapToDialogInstance;
    bool _destroyOnClose = false;
    bool _isCounted = false;
    Engine::RoutineHandle _closing;
};

}  // namespace Velmora::UI::Dialogs::Components
