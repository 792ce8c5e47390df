#pragma once
// Form bodies (application/x-www-form-urlencoded): field=value pairs joined by &, reserved
// characters percent-encoded, + for a space.
#include <map>
#include <string>
#include <string_view>

namespace TangramServer {

// The fields of a form body; throws RequestError (400) for a malformed escape, a field named
// twice or text that is not UTF-8.
std::map<std::string, std::string, std::less<>> ParseForm(std::string_view body);

// Text made safe to stand in HTML, inside elements and quoted attributes.
std::string EscapeHtml(std::string_view text);

}  // namespace TangramServer
