#pragma once
// Registers every concrete framework component under its class name for scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Velmora {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Velmora
