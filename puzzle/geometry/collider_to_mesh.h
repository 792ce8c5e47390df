#pragma once
// Fills the board's polygon outline with a mesh on the same object.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/rendering/polygon_collider.h"

class ColliderToMesh final : public Engine::Component {
public:
    // Triangulates the outline's first path into the mesh of the object's MeshRenderer; the
    // outline's local coordinates serve as texture coordinates.
    void Draw();

    Engine::Ref<Engine::PolygonCollider> pc2;

protected:
    void Awake() override;
};
