/*
 * Prints as JSON the angle PlacedAngle makes of the number given, so that a definition's turn can
 * be looked up without building a level; the shared float holds the argument until the callback
 * runs.
 */
#include "tools/level_angle_command.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "puzzle/level_definition/level_definition.h"
#include "tools/exit_codes.h"

void AddLevelAngleCommand(CLI::App& app, int& exitCode) {
    auto angle = std::make_shared<float>(0.0f);
    CLI::App* command = app.add_subcommand(
        "level-angle", "The angle a level definition's \"angle\" places its pivot at");
    command->add_option("angle", *angle, "Degrees, as written in the definition")->required();
    command->callback([angle, &exitCode] {
        std::cout << nlohmann::json{{"angle", PlacedAngle(*angle)}}.dump() << '\n';
        exitCode = kExitSuccess;
    });
}
