#include "progression/register_progression.h"

#include "platform/engine/component_registry.h"
#include "progression/boosts/boost_controller.h"
#include "progression/levels/level_controller.h"
#include "progression/lives/lifes_controller.h"

void RegisterProgressionComponents(Engine::ComponentRegistry& registry) {
    registry.Register<LevelController>("LevelController");
    registry.Register<BoostController>("BoostController");
    registry.Register<LifesController>("LifesController");
}
