#pragma once
// What a level run needs from the game around it: the clocks, the selected level's stars, the
// game manager's play counters and the windows it opens.
#include <chrono>
#include <optional>

namespace Velmora::GameStructure::Levels {

class ILevelRunHost {
public:
    virtual ~ILevelRunHost() = default;

    [[nodiscard]] virtual std::chrono::system_clock::time_point Now() const = 0;
    [[nodiscard]] virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float timeScale) = 0;
    // The stars-won bit field of the selected level; none when no level is selected.
    [[nodiscard]] virtual std::optional<int> SelectedLevelStarsWon() const = 0;
    // Adds one to the game manager's levels played and plays before the rating prompt.
    virtual void CountLevelPlayed() = 0;
    virtual void ShowPauseWindow() = 0;
    virtual void ShowGameOverDialog(bool isWon) = 0;

protected:
    ILevelRunHost() = default;
    ILevelRunHost(const ILevelRunHost&) = default;
    ILevelRunHost& operator=(const ILevelRunHost&) = default;
};

}  // namespace Velmora::GameStructure::Levels
