#pragma once
// The engine's log is the game's one log (platform/log/log.h).
#include "platform/log/log.h"  // IWYU pragma: export
