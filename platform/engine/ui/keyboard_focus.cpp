/*
 * Routes typed text and edit keys to the one focused input field and drops them when there is
 * none.
 */
#include "platform/engine/ui/keyboard_focus.h"

#include "platform/engine/ui/input_field.h"

namespace Engine {

void KeyboardFocus::Focus(InputField& field) {
    // Tapping the focused field again must not end its edit.
    if (focused_.Get() == &field) return;
    Release();
    focused_ = field;
}

void KeyboardFocus::Release() {
    InputField* field = focused_.Get();
    // Cleared before EndEdit, which would otherwise find itself focused and call Release again
    // without end.
    focused_.Reset();
    if (field != nullptr) field->EndEdit();
}

void KeyboardFocus::HandleText(std::string_view utf8) {
    if (InputField* field = focused_.Get()) field->Insert(utf8);
}

void KeyboardFocus::HandleKey(EditKey key) {
    InputField* field = focused_.Get();
    if (field == nullptr) return;
    switch (key) {
        case EditKey::Backspace:
            field->Backspace();
            break;
        case EditKey::Enter:
            Release();
            break;
    }
}

}  // namespace Engine
