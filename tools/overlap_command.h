#pragma once
#include <CLI/CLI.hpp>

// `overlap`: two polygons from standard input (as `clip` reads them); prints whether they
// overlap by the game's overlap test and the area that decides it, {"overlap": …, "area": …}.
void AddOverlapCommand(CLI::App& app, int& exitCode);
