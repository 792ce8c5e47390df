#pragma once
// Whether a text is an e-mail address the game accepts: the local part as dot-separated atoms
// (capitals only in the first) or a quoted string, then @, domain labels in lower case, and an
// optional final dot. Characters beyond ASCII (U+00A0 on, without surrogates and the
// non-characters U+FDD0-U+FDEF) count as letters. Invalid UTF-8 is not an address.
#include <cstddef>
#include <string_view>

namespace Contact {

[[nodiscard]] bool IsMailValid(std::string_view mail);

// The length of a UTF-8 text as the forms' name limits count it: in UTF-16 code units.
[[nodiscard]] std::size_t Utf16Length(std::string_view text);

}  // namespace Contact
