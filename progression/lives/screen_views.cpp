/*
 * Passes screen views to the sink set last and drops them while there is none.
 */
#include "progression/lives/screen_views.h"

#include <utility>

namespace ScreenViews {

namespace {
Sink registered;
}  // namespace

void SetSink(Sink sink) {
    registered = std::move(sink);
}

void Report(std::string_view screen, std::string_view kind) {
    if (registered) registered(screen, kind);
}

}  // namespace ScreenViews
