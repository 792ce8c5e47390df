/*
 * Saves the board as the selected level in two steps, a screenshot and then the definition, once
 * the availability and selection checks pass. Both steps run in one routine started by
 * SaveLevelToJSON. A failed screenshot is only logged, so the definition is still written.
 */
#include "puzzle/level_definition/level_authoring.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/sdl/frame.h"
#include "puzzle/level_definition/board_object.h"
#include "puzzle/level_definition/level_writer.h"
#include "puzzle/level_definition/screen_capture.h"
#include "velmora/game_structure/levels/selected_level.h"

void LevelAuthoring::SaveLevelToJSON() {
    if (!available_) {
        Engine::Log().warn("levels are saved only in development builds (--dev)");
        return;
    }
    const auto* level = Velmora::GameStructure::Levels::SelectedLevel();
    if (level == nullptr) {
        Engine::Log().warn("no selected level to save");
        return;
    }
    // The number is passed by value, so the routine saves under it even if the selection changes
    // before the frame ends.
    StartRoutine(TakeScreenShot(level->Number()));
}

Engine::Routine LevelAuthoring::TakeScreenShot(int level) {
    co_await Engine::EndOfFrame{};
    SaveScreenshot(level);
    ProcessSaveLevel(level);
}

void LevelAuthoring::SaveScreenshot(int level) {
    const std::filesystem::path path = LevelScreenshotPath(GetWorld().GetResources().Root(), level);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // With the old image removed first, a failed capture leaves no screenshot rather than one of
    // an earlier layout.
    std::filesystem::remove(path, error);
    const Sdl::Frame frame = CaptureScreen(GetWorld(), kScreenshotWidth, kScreenshotHeight);
    if (frame.pixels.empty() || !Sdl::SavePng(frame, path.string())) {
        Engine::Log().warn("no screenshot saved for level {}", level);
    }
}

bool LevelAuthoring::ProcessSaveLevel(int level) {
    Engine::GameObject* board = GetWorld().Find(kBoardObjectName);
    if (board == nullptr) {
        Engine::Log().warn("no board object \"{}\" to save as level {}", kBoardObjectName, level);
        return false;
    }
    const std::filesystem::path path = LevelDefinitionPath(GetWorld().GetResources().Root(), level);
    // The figure name is read from the existing file before the write replaces it.
    return WriteLevelDefinition(path, WithFigureNameOf(path, DefinitionFromBoard(level, *board)));
}
