/*
 * Fetches the world's InterfaceLayout service for derived controls, afresh on each call.
 */
#include "platform/engine/ui/selectable.h"

#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/world.h"

namespace Engine {

InterfaceLayout& Selectable::Layout() const {
    return GetWorld().Service<InterfaceLayout>();
}

}  // namespace Engine
