#pragma once
// Base of every behaviour attached to a scene object.
//
// Life moments, in the order the engine calls them:
//   Awake        once, when the component first exists on an object active in the hierarchy
//                (for a loaded scene or template: after the whole tree and its settings are built)
//   OnEnable     each time the component becomes enabled and its object active in the hierarchy
//   Start        once, before the component's first Update: at the beginning of the next frame
//                step, so a component created during a frame is started before its first Update
//   Update       every frame, from the frame of its Start on (a component created during a
//                frame gets its first frame steps on the next frame)
//   LateUpdate   every frame, after every Update and after the routines of the frame resumed
//   OnDisable    when it stops being enabled and active, and before OnDestroy
//   OnDestroy    at the end of the frame in which Destroy was called (children before parents);
//                from the Destroy call on, the component gets no more Start or frame steps
//   OnApplicationPause(true/false), OnApplicationQuit: application life moments, in component order
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace Engine {

class GameObject;
class World;

class Component : public Object {
public:
    ~Component() override = default;

    [[nodiscard]] GameObject& Owner() const { return *owner_; }
    [[nodiscard]] World& GetWorld() const;

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // Runs the routine at once until its first wait; it stops when this component is destroyed
    // or its object becomes inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // The registered type name (set when created through the registry or AddComponent).
    [[nodiscard]] const std::string& TypeName() const { return typeName_; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;
    friend class ComponentRegistry;
    friend class SceneBuilder;

    GameObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyRequested_ = false;
    bool tornDown_ = false;
};

}  // namespace Engine
