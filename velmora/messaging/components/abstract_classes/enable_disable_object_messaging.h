#pragma once
// Shows one scene object and hides another depending on a condition on the latest message. Each
// concrete member also sets the objects right once, just before its first frame, from the
// current state (InitialMessage), so they are right before any change happens.
#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/messaging/components/abstract_classes/run_on_message.h"
#include "velmora/scene_objects/condition_objects.h"

namespace Velmora::Messaging::Components::AbstractClasses {

template <class T>
class EnableDisableObjectMessaging : public RunOnMessage<T> {
public:
    Engine::Ref<Engine::GameObject> ConditionMetObject;
    Engine::Ref<Engine::GameObject> ConditionNotMetObject;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        RunOnMessage<T>::DeclareSettings(s);
        s.Field("ConditionMetObject", &EnableDisableObjectMessaging::ConditionMetObject)
            .Field("ConditionNotMetObject", &EnableDisableObjectMessaging::ConditionNotMetObject);
    }

    bool RunMethod(const T& message) override {
        SceneObjects::ShowByCondition(IsConditionMet(message), ConditionMetObject,
                                      ConditionNotMetObject);
        return true;
    }

protected:
    [[nodiscard]] virtual bool IsConditionMet(const T& message) const = 0;
    // A message carrying the current state as both old and new value; none when there is no
    // state to show yet (no game manager, no player).
    [[nodiscard]] virtual std::optional<T> InitialMessage() const = 0;

    void Start() override {
        RunOnMessage<T>::Start();
        if (std::optional<T> current = InitialMessage()) RunMethod(*current);
    }
};

}  // namespace Velmora::Messaging::Components::AbstractClasses
