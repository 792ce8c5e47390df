#pragma once
#include <CLI/CLI.hpp>

// `check-level FILE`: reads a level definition and builds it headless as the game will; prints
// what was found as JSON and exits with 1 when the level has problems.
void AddCheckLevelCommand(CLI::App& app, int& exitCode);
