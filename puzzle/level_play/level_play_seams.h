#pragma once
// Where the parts of the game that a level calls but that are built elsewhere attach: the
// tutorial, the results dialog, friends' results, the ask-friends reward and analytics. A seam
// left empty does nothing, except where its comment says what happens instead.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

struct LevelPlaySeams {
    // The tutorial's step on a piece, 1 s after the puzzle is ready.
    std::function<void(Engine::GameObject& piece)> TutorialStep2;
    // The tutorial explains a boost once before running its action. Empty: the action runs at once.
    std::function<void(std::string_view boost, std::function<void()> action)> ShowBooster;
    // The solved puzzle, first offered to the tutorial: true when it shows a step and ends the
    // level itself once the player continues. Empty or false: the level ends at once.
    std::function<bool()> TutorialPuzzleSolved;
    // The results dialog of a finished level.
    std::function<void(bool won, float time)> ShowLevelResults;
    // Friends' results on this level, asked for when the player has a social account.
    std::function<void(int level, float time)> RequestFriendsResults;
    // The reward text of asking friends for help; none when asking pays nothing (the dialog
    // stays hidden).
    std::function<std::optional<std::string>()> AskFriendsRewardText;
    // The ask-friends bonus.
    std::function<void()> GrantAskFriendsReward;
    // Usage analytics: "Level" with its bucketed name, "LevelStart", "LevelEnd" and "AskFriends".
    // Empty: they go to the program's analytics.
    std::function<void(std::string_view event, const std::string& value)> Analytics;
};
