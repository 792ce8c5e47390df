#pragma once
// Components told when a trigger collider of their object starts or stops overlapping another
// collider (see trigger_system.h).
namespace Engine {

class CircleCollider;

class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter(CircleCollider& /*other*/) {}
    virtual void OnTriggerExit(CircleCollider& /*other*/) {}
};

}  // namespace Engine
