#pragma once
#include <string_view>

namespace Velmora::Facebook::Messages {

// Outcome of a request to the social network; the names are what the text forms show.
enum class FacebookResult { ERROR = 0, CANCELLED = 1, OK = 2 };

[[nodiscard]] constexpr std::string_view FacebookResultName(FacebookResult result) {
    switch (result) {
        case FacebookResult::ERROR:
            return "ERROR";
        case FacebookResult::CANCELLED:
            return "CANCELLED";
        case FacebookResult::OK:
            return "OK";
    }
    return "UNKNOWN";
}

}  // namespace Velmora::Facebook::Messages
