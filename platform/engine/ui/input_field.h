#pragma once
// A one-line text entry. A tap focuses it and typing goes into it through the keyboard focus
// (keyboard_focus.h) until Enter, another field's focus or its own disabling ends the edit.
// Its text component shows the text, or a bullet per character in password mode; the
// placeholder object is shown while the text is empty. The character limit counts UTF-8
// characters (0: none).
#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/event.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/text.h"

namespace Engine {

class InputField final : public Selectable {
public:
    static void DeclareSettings(Settings<InputField>& s) {
        DeclareSelectableSettings(s);
        s.Field("Text", &InputField::text_)
            .Field("TextComponent", &InputField::textComponent_)
            .Field("Placeholder", &InputField::placeholder_)
            .Field("CharacterLimit", &InputField::characterLimit_)
            .Field("Password", &InputField::password_);
    }

    [[nodiscard]] const std::string& GetText() const { return text_; }
    // Cut to the character limit; fires no event.
    void SetText(std::string text);
    void SetTextComponent(Text* text) { textComponent_ = text; }
    void SetPlaceholder(GameObject* placeholder) { placeholder_ = placeholder; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }
    void SetPassword(bool password) { password_ = password; }
    [[nodiscard]] bool IsFocused() const;

    // After every change by typing, with the new text.
    [[nodiscard]] Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    // When the edit ends, with the text.
    [[nodiscard]] Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    // From the keyboard focus.
    void Insert(std::string_view utf8);
    void Backspace();
    void EndEdit();

    void OnTap(const Gesture& gesture) override;

protected:
    void Start() override { ShowText(); }
    void OnDisable() override;

private:
    void Changed();
    void ShowText();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<GameObject> placeholder_;
    int characterLimit_ = 0;
    bool password_ = false;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace Engine
