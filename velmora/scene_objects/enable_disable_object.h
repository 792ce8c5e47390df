#pragma once
// Shows one scene object and hides another by a condition evaluated at the moment its `Run`
// setting chooses; the twin of the messaging form for state that announces no change.
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "velmora/scene_objects/condition_objects.h"
#include "velmora/scene_objects/run_on_state.h"

namespace Velmora::SceneObjects {

class EnableDisableObject : public RunOnState {
public:
    Engine::Ref<Engine::GameObject> ConditionMetObject;
    Engine::Ref<Engine::GameObject> ConditionNotMetObject;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        RunOnState::DeclareSettings(s);
        s.Field("ConditionMetObject", &EnableDisableObject::ConditionMetObject)
            .Field("ConditionNotMetObject", &EnableDisableObject::ConditionNotMetObject);
    }

    void RunMethod() override {
        ShowByCondition(IsConditionMet(), ConditionMetObject, ConditionNotMetObject);
    }

protected:
    [[nodiscard]] virtual bool IsConditionMet() const = 0;
};

}  // namespace Velmora::SceneObjects
