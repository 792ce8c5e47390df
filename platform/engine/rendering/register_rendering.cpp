/*
 * Ties each component class here to the string that SceneBuilder::AddComponent looks up from an
 * entry's "type". Changing a string leaves scene files that still use the old one with an
 * unknown-type warning and without that component.
 */
#include "platform/engine/rendering/register_rendering.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/rendering/circle_collider.h"
#include "platform/engine/rendering/line_renderer.h"
#include "platform/engine/rendering/mesh_renderer.h"
#include "platform/engine/rendering/particle_system.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/rendering/sprite_renderer.h"

namespace Engine {

void RegisterRenderingComponents(ComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<PolygonCollider>("PolygonCollider");
    registry.Register<CircleCollider>("CircleCollider");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<Animator>("Animator");
}

}  // namespace Engine
