#pragma once
// The scene singleton that builds dialogs from templates by name and opens the messages the
// rest of the game shows. Dialogs it opens are destroyed when they close.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/settings.h"
#include "velmora/scene_objects/singleton.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/object_model/dialog_template.h"
#include "velmora/ui/dialogs/object_model/dialog_texts.h"

namespace Velmora::UI::Dialogs::Components {

class DialogManager final : public SceneObjects::Singleton<DialogManager> {
public:
    static constexpr std::string_view TypeNameFull =
        "Velmora::UI::Dialogs::Components::DialogManager";
    static constexpr std::string_view kDefaultTemplate = "GeneralMessage";

    using DialogTemplate = ObjectModel::DialogTemplate;
    using DialogTexts = ObjectModel::DialogTexts;
    using DoneCallbackType = DialogInstance::DoneCallbackType;
    using DialogButtonsType = DialogInstance::DialogButtonsType;

    std::vector<ObjectModel::DialogTemplateOverride> DialogTemplateOverrides;
    // Dialogs open now; while above 0 the scene's tap components ignore taps.
    int Count = 0;

    static void DeclareSettings(Engine::Settings<DialogManager>& s) {
        s.Field("DialogTemplateOverrides", &DialogManager::DialogTemplateOverrides);
    }

    // Each returns the new dialog, or none when not even the default template can be built.
    DialogInstance* Show(std::string_view templateName, const DialogTexts& texts = {},
                         DoneCallbackType doneCallback = {},
                         DialogButtonsType dialogButtons = DialogButtonsType::Ok);
    DialogInstance* ShowInfo(DialogTexts texts = {}, DoneCallbackType doneCallback = {});
    DialogInstance* ShowError(DialogTexts texts = {}, DoneCallbackType doneCallback = {});
    // None, showing nothing, when a dialog with this key was shown before.
    DialogInstance* ShowOnce(std::string_view dialogKey, std::string_view templateName,
                             const DialogTexts& texts = {}, DoneCallbackType doneCallback = {},
                             DialogButtonsType dialogButtons = DialogButtonsType::Ok);

    // Not yet shown. An empty name, or one that no template answers, builds "GeneralMessage".
    DialogInstance* Create(std::string_view templateName);
    DialogInstance* Create(const std::optional<DialogTemplate>& dialogTemplate);
    // With custom content below the dialog's "Content": the content template, else the one
    // named "Content/" + contentTemplateName; moved to contentSiblingIndex unless it is -1.
    DialogInstance* Create(const std::optional<DialogTemplate>& dialogTemplate,
                           std::string_view templateName,
                           const std::optional<DialogTemplate>& contentTemplate,
                           std::string_view contentTemplateName, int contentSiblingIndex = -1,
                           std::string_view contentAnimatorController = {});

    // The first override for the name that has a template, else the resource "Dialog/" + name.
    [[nodiscard]] std::optional<DialogTemplate> LoadTemplate(std::string_view name) const;

    // A dialog opened or closed (called by DialogInstance once per showing).
    void CountOpen(DialogInstance& dialog, bool open);
    // While a dialog is open, or once one took this frame's back key, the key is not the
    // scene's to use.
    [[nodiscard]] bool HoldsBackKey() const;

protected:
    // The level run of each scene gets its pause window and game-over dialog from here; the
    // back key goes to the dialog opened last.
    void Update() override;

private:
    void AddContent(DialogInstance& dialog, const DialogTemplate& contentTemplate,
                    int contentSiblingIndex) const;
    void ConnectLevelRun() const;
    void GoBack();

    // In the order they were opened.
    std::vector<Engine::Ref<DialogInstance>> open_;
    std::optional<std::uint64_t> backTakenFrame_;
};

}  // namespace Velmora::UI::Dialogs::Components
