#pragma once
// The desktop's clipboard through SDL. Headless (the offscreen driver) SDL keeps the text to
// itself, so a test reads back what the game put there.
#include <string>
#include <string_view>

namespace Sdl {

// False (and a warning in the log) when SDL refuses it.
bool SetClipboardText(std::string_view text);
// Empty when the clipboard holds no text.
[[nodiscard]] std::string ClipboardText();

}  // namespace Sdl
