#pragma once
// Visits components of active objects in tree order (parents before children, siblings in
// order), which is the order in which the interface is drawn and hit.
#include "platform/engine/world.h"

namespace Engine {

template <class T, class Visit>
void ForEachInTreeOrder(GameObject& object, Visit&& visit) {
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (auto* typed = dynamic_cast<T*>(&component);
            typed != nullptr && component.IsActiveAndEnabled())
            visit(*typed);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        ForEachInTreeOrder<T>(*object.Child(i), visit);
}

template <class T, class Visit>
void ForEachInTreeOrder(World& world, Visit&& visit) {
    for (std::size_t i = 0; i < world.RootCount(); ++i)
        ForEachInTreeOrder<T>(world.RootAt(i), visit);
}

}  // namespace Engine
