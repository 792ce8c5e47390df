#pragma once
// Opens a web address in the desktop's browser through xdg-open. The address goes to it as one
// argument of its own, never through a shell, and only web addresses are handed on, so a
// setting cannot start a program or open a local file.
#include <string_view>

namespace Services {

[[nodiscard]] bool IsWebAddress(std::string_view address);

// False when the address is refused or xdg-open cannot be started; the browser itself is not
// waited for.
bool OpenWebPage(std::string_view address);

}  // namespace Services
