#pragma once
// The authoring operation of development builds: writes the board as the selected level's
// definition, with a screenshot beside it, into the resources folder the program runs from.
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

class LevelAuthoring final : public Engine::Component {
public:
    static constexpr int kScreenshotWidth = 740;
    static constexpr int kScreenshotHeight = 1300;

    // Off unless the program runs as a development build (--dev).
    static void SetAvailable(bool available) { available_ = available; }
    [[nodiscard]] static bool IsAvailable() { return available_; }

    // Saves the selected level; nothing happens outside development builds.
    void SaveLevelToJSON();
    // Takes the screenshot at the end of the frame, then writes the definition.
    Engine::Routine TakeScreenShot(int level);
    // Writes the definition of `level` from the board; false when there is no board or the
    // file could not be written.
    bool ProcessSaveLevel(int level);

private:
    void SaveScreenshot(int level);

    inline static bool available_ = false;
};
