/*
 * Builds dialogs from templates, tracks the open ones and hands the back key to the newest. The
 * Show methods and the other Create overloads all lead to the one Create that instantiates a
 * template below the manager's object, with the default template as fallback. CountOpen keeps
 * Count and open_ up to date; GoBack walks open_ from its end, and HoldsBackKey answers from Count
 * and the frame in which a dialog last took the key.
 */
#include "velmora/ui/dialogs/components/dialog_manager.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/world.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/level_run_windows.h"

namespace Velmora::UI::Dialogs::Components {

namespace {

using Preferences::PreferencesFactory;

constexpr std::string_view kInfoTitleKey = "GeneralMessage.Info.Title";
constexpr std::string_view kErrorTitleKey = "GeneralMessage.Error.Title";
constexpr std::string_view kClone = "(Clone)";

// Removes one trailing suffix: "Shop(Clone)" becomes "Shop", while a name without it comes back
// unchanged.
std::string WithoutCloneSuffix(std::string name) {
    if (name.ends_with(kClone)) name.resize(name.size() - kClone.size());
    return name;
}

}  // namespace

void DialogManager::Update() {
    ConnectLevelRun();
    if (GetWorld().Service<Engine::GestureSystem>().BackPressed()) GoBack();
}

// The manager outlives the scenes, whose level run managers come and go.
void DialogManager::ConnectLevelRun() const {
    // A run that already has a pause handler is left alone, so calling this every frame does not
    // connect it again.
    auto* run = GameStructure::Levels::LevelManager::Instance();
    if (run != nullptr && !run->ShowPauseWindowHandler) ConnectLevelRunWindows(*run);
}

// The dialog opened last that is not already closing; one press closes one dialog.
void DialogManager::GoBack() {
    for (auto dialog = open_.rbegin(); dialog != open_.rend(); ++dialog) {
        DialogInstance* shown = dialog->Get();
        // Dead references, hidden dialogs and those playing their hide transition are passed over,
        // so a second press during a close reaches the dialog beneath.
        if (shown == nullptr || !shown->IsShown || shown->IsClosing()) continue;
        // The search ends here even when Back returns false: a dialog that cannot be closed this
        // way still shields those under it. Returning at once also matters because closing can
        // change open_ through CountOpen and invalidate the iterator.
        if (shown->Back()) backTakenFrame_ = GetWorld().Clock().FrameCount();
        return;
    }
}

void DialogManager::CountOpen(DialogInstance& dialog, bool open) {
    Count += open ? 1 : -1;
    // Drops dead references along with this dialog's old entry, so a dialog is listed at most once
    // and one that reopens moves to the end, where GoBack looks first.
    std::erase_if(open_, [&dialog](const Engine::Ref<DialogInstance>& entry) {
        return !entry || entry.Get() == &dialog;
    });
    if (open) open_.emplace_back(dialog);
}

bool DialogManager::HoldsBackKey() const {
    // Count may already be back at 0 when the press closed the last dialog; the frame number keeps
    // that same press from also acting on the scene. Before the first press the optional is empty
    // and equals no frame.
    return Count > 0 || backTakenFrame_ == GetWorld().Clock().FrameCount();
}

DialogInstance* DialogManager::Show(std::string_view templateName, const DialogTexts& texts,
                                    DoneCallbackType doneCallback,
                                    DialogButtonsType dialogButtons) {
    DialogInstance* dialog = Create(templateName);
    // The `true` has the dialog destroyed once it closes, so callers should not keep the returned
    // pointer beyond that.
    if (dialog != nullptr) dialog->Show(texts, std::move(doneCallback), true, dialogButtons);
    return dialog;
}

DialogInstance* DialogManager::ShowInfo(DialogTexts texts, DoneCallbackType doneCallback) {
    // The caller's title gives way to the standard key, while its other texts pass through. The
    // empty template name below selects the default template.
    texts.Title.reset();
    texts.TitleKey = std::string(kInfoTitleKey);
    return Show({}, texts, std::move(doneCallback), DialogButtonsType::Ok);
}

DialogInstance* DialogManager::ShowError(DialogTexts texts, DoneCallbackType doneCallback) {
    texts.Title.reset();
    texts.TitleKey = std::string(kErrorTitleKey);
    return Show({}, texts, std::move(doneCallback), DialogButtonsType::Ok);
}

DialogInstance* DialogManager::ShowOnce(std::string_view dialogKey, std::string_view templateName,
                                        const DialogTexts& texts, DoneCallbackType doneCallback,
                                        DialogButtonsType dialogButtons) {
    const std::string key = "GeneralMessage." + std::string(dialogKey);
    if (PreferencesFactory::GetInt(key, 0) != 0) return nullptr;
    // The mark is stored before the dialog is built, so the key counts as used even if the game
    // ends while the message is still open. Key "Tips" is stored as "GeneralMessage.Tips".
    PreferencesFactory::SetInt(key, 1);
    PreferencesFactory::Save();
    return Show(templateName, texts, std::move(doneCallback), dialogButtons);
}

DialogInstance* DialogManager::Create(std::string_view templateName) {
    return Create(templateName.empty() ? std::nullopt : LoadTemplate(templateName));
}

DialogInstance* DialogManager::Create(const std::optional<DialogTemplate>& dialogTemplate) {
    // An empty optional means either no name was given or no template answered to it; both end at
    // the default.
    const std::optional<DialogTemplate> chosen =
        dialogTemplate ? dialogTemplate : LoadTemplate(kDefaultTemplate);
    if (!chosen) {
        Engine::Log().warn("DialogManager: no dialog template, not even \"{}\"", kDefaultTemplate);
        return nullptr;
    }
    Engine::GameObject* built = GetWorld().Instantiate(chosen->Resource, &Owner());
    if (built == nullptr) return nullptr;
    built->SetLocalPosition({});
    auto* dialog = built->GetComponent<DialogInstance>();
    if (dialog == nullptr) {
        Engine::Log().warn("DialogManager: template '{}' has no DialogInstance on its root",
                           chosen->Resource);
        // Without the component nothing could show or close the object, so it is removed and the
        // caller gets null.
        GetWorld().Destroy(*built);
    }
    return dialog;
}

DialogInstance* DialogManager::Create(const std::optional<DialogTemplate>& dialogTemplate,
                                      std::string_view templateName,
                                      const std::optional<DialogTemplate>& contentTemplate,
                                      std::string_view contentTemplateName, int contentSiblingIndex,
                                      std::string_view contentAnimatorController) {
    // A template passed directly wins over the name; content is chosen the same way below. Missing
    // content is no failure: the dialog is still returned without it.
    DialogInstance* dialog = dialogTemplate ? Create(dialogTemplate) : Create(templateName);
    if (dialog == nullptr) return nullptr;
    std::optional<DialogTemplate> content = contentTemplate;
    if (!content && !contentTemplateName.empty())
        content = LoadTemplate("Content/" + std::string(contentTemplateName));
    if (content) AddContent(*dialog, *content, contentSiblingIndex);
    if (!contentAnimatorController.empty() && dialog->ContentAnimator)
        dialog->ContentAnimator->SetController(std::string(contentAnimatorController));
    return dialog;
}

void DialogManager::AddContent(DialogInstance& dialog, const DialogTemplate& contentTemplate,
                               int contentSiblingIndex) const {
    Engine::GameObject* area = dialog.Content.Get();
    if (area == nullptr) {
        Engine::Log().warn("DialogManager: dialog '{}' has no \"Content\" for '{}'",
                           dialog.Owner().Name(), contentTemplate.Resource);
        return;
    }
    Engine::GameObject* item = GetWorld().Instantiate(contentTemplate.Resource, area);
    if (item == nullptr) return;
    item->SetName(WithoutCloneSuffix(item->Name()));
    item->SetLocalPosition({});
    // -1 keeps the place Instantiate gave the item. Other negatives become 0, since casting -2 to
    // an unsigned size would give a huge index.
    if (contentSiblingIndex != -1)
        item->SetSiblingIndex(static_cast<std::size_t>(std::max(contentSiblingIndex, 0)));
    dialog.CustomContentItem = item;
}

std::optional<ObjectModel::DialogTemplate> DialogManager::LoadTemplate(
    std::string_view name) const {
    // Overrides are tried in list order, and a matching entry without a template is skipped.
    // Content names pass through here too: "Content/Shop" is compared as it stands, then loaded
    // from "Dialog/Content/Shop".
    for (const ObjectModel::DialogTemplateOverride& entry : DialogTemplateOverrides)
        if (entry.Path == name && entry.Template) return entry.Template;
    return GameStructure::GameManager::LoadResource<DialogTemplate>("Dialog/" + std::string(name),
                                                                    true);
}

}  // namespace Velmora::UI::Dialogs::Components
