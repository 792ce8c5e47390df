#pragma once
// Registers the item buttons, their builders, the value displays and the small item displays
// under their class names for scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Velmora::UI::Buttons {

void RegisterItemComponents(Engine::ComponentRegistry& registry);

}  // namespace Velmora::UI::Buttons
