/*
 * Holds the settings of a component that asks for a dialog in Start. DeclareSettings ties each
 * string to a setting of the same name, so the values are expected to be in place before Start
 * reads them.
 */
#pragma once
// Shows a dialog when it starts, the first time only (for the key `DialogKey`).
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/settings.h"

namespace Velmora::UI::Dialogs::Components {

class ShowDialogOnce final : public Engine::Component {
public:
    std::string DialogKey;
    // Handed on as it is, even when empty, unlike the text keys and the sprite.
    std::string TemplateName;
    std::string TitleKey;
    std::string TextKey;
    std::string Text2Key;
    // Left empty, it counts as no image, which hides the template's own.
    std::string Sprite;

    static void DeclareSettings(Engine::Settings<ShowDialogOnce>& s) {
        s.Field("DialogKey", &ShowDialogOnce::DialogKey)
            .Field("TemplateName", &ShowDialogOnce::TemplateName)
            .Field("TitleKey", &ShowDialogOnce::TitleKey)
            .Field("TextKey", &ShowDialogOnce::TextKey)
            .Field("Text2Key", &ShowDialogOnce::Text2Key)
            .Field("Sprite", &ShowDialogOnce::Sprite);
    }

protected:
    void Start() override;
};

}  // namespace Velmora::UI::Dialogs::Components
