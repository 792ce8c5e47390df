#pragma once
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace Velmora::SceneObjects {

// Shows the first object exactly when the condition holds and the second exactly when it does
// not; either may be none.
inline void ShowByCondition(bool isConditionMet, const Engine::Ref<Engine::GameObject>& metObject,
                            const Engine::Ref<Engine::GameObject>& notMetObject) {
    if (metObject) metObject->SetActive(isConditionMet);
    if (notMetObject) notMetObject->SetActive(!isConditionMet);
}

}  // namespace Velmora::SceneObjects
