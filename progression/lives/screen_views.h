#pragma once
// Screen views for the analytics. The analytics attach their sink here and leave development
// builds out; until one attaches nothing is reported.
#include <functional>
#include <string_view>

namespace ScreenViews {

using Sink = std::function<void(std::string_view screen, std::string_view kind)>;

// None (an empty function) detaches.
void SetSink(Sink sink);
void Report(std::string_view screen, std::string_view kind);

}  // namespace ScreenViews
