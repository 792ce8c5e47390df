#pragma once
#include <CLI/CLI.hpp>

// `level-angle A`: the angle a level definition's "angle" A turns its pivot to (rounded up,
// then snapped to 45 degrees), {"angle": …}.
void AddLevelAngleCommand(CLI::App& app, int& exitCode);
