#pragma once
namespace Engine {
class ComponentRegistry;
}

namespace Velmora::UI {

// The dialog framework's components and the localisation components its templates use.
void RegisterDialogComponents(Engine::ComponentRegistry& registry);

}  // namespace Velmora::UI
