#pragma once
#include <CLI/CLI.hpp>

// `generate LEVEL --seed S`: builds the level's silhouette headless with the game's generator
// and prints its pivots, outline and board scale as JSON; `--png` also draws the board.
void AddGenerateCommand(CLI::App& app, int& exitCode);
