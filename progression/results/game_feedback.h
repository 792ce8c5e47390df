#pragma once
// Asks the player to rate the game ("GameFeedbackDialog"). A yes opens the store page and
// remembers the rating; the custom answer ("later") starts the count towards the next request
// again.
#include <functional>
#include <string_view>

namespace GameFeedback {

inline constexpr std::string_view TemplateName = "GameFeedbackDialog";
inline constexpr std::string_view KeyHasAskedToRate = "HasAskedToRate";
inline constexpr std::string_view KeyHasRated = "HasRated";

// Where the platform opens a web address; unset, the store page does not open.
void SetOpenUrl(std::function<void(std::string_view url)> openUrl);

void ShowRatingRequest();

}  // namespace GameFeedback
