#pragma once
// Which input field the keyboard types into. The window's text and key events are handed
// here; the window shows its text input (a phone its keyboard) while WantsText.
#include <string_view>

#include "platform/engine/object.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/world.h"

namespace Engine {

class InputField;

enum class EditKey { Backspace, Enter };

class KeyboardFocus final : public WorldService {
public:
    explicit KeyboardFocus(World& /*world*/) {}

    // Ends the edit of the field focused before, if another.
    void Focus(InputField& field);
    // Ends the edit of the focused field, if any.
    void Release();
    [[nodiscard]] InputField* Focused() const { return focused_.Get(); }
    [[nodiscard]] bool WantsText() const { return focused_.Get() != nullptr; }

    void HandleText(std::string_view utf8);
    // Enter ends the edit.
    void HandleKey(EditKey key);

private:
    Ref<InputField> focused_;
};

}  // namespace Engine
