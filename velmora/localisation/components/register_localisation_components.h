/*
 * Declares the registration function; its reference parameter needs just a forward declaration.
 */
#pragma once
namespace Engine {
class ComponentRegistry;
}

namespace Velmora::Localisation::Components {

void RegisterLocalisationComponents(Engine::ComponentRegistry& registry);

}  // namespace Velmora::Localisation::Components
