/*
 * Adds the camera and the audio source to the given registry under fixed names, then passes the
 * same registry on for the rendering and interface components.
 */
#include "platform/engine/register_components.h"

#include "platform/engine/audio/audio_source.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/rendering/register_rendering.h"
#include "platform/engine/ui/register_interface.h"
#include "platform/engine/view/camera.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<AudioSource>("AudioSource");
    RegisterRenderingComponents(registry);
    RegisterInterfaceComponents(registry);
}

}  // namespace Engine
