#pragma once
// tangram-tool gallery: every designed figure's silhouette with its number and name on one sheet.
#include <CLI/CLI.hpp>

void AddGalleryCommand(CLI::App& app, int& exitCode);
