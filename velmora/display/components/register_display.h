#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Velmora::Display::Components {

// The orientation and layout helpers.
void RegisterDisplayComponents(Engine::ComponentRegistry& registry);

}  // namespace Velmora::Display::Components
