#pragma once
// The daily prize's and the local notifications' components, the framework's and the game's.
#include "platform/engine/component_registry.h"

void RegisterFreePrizeComponents(Engine::ComponentRegistry& registry);
