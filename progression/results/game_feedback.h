#pragma once
// Asks the player to rate the game ("GameFeedbackDialog"). A yes opens the store page and
// remembers the rating; the custom answer ("later") starts the count towards the next request
// again. The store page opens through the program's services; where the program gives no way
// to open a web address, it does not open.
#include <string_view>

namespace GameFeedback {

inline constexpr std::string_view TemplateName = "GameFeedbackDialog";
inline constexpr std::string_view KeyHasAskedToRate = "HasAskedToRate";
inline constexpr std::string_view KeyHasRated = "HasRated";

void ShowRatingRequest();

}  // namespace GameFeedback
