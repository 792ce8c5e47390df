#pragma once

namespace Velmora::Messaging::Components::AbstractClasses {

struct RunOnMessageAttribute {
    // When a subscriber component subscribes and unsubscribes.
    enum class SubscribeTypeOptions {
        CreateDestroy = 0,      // when created / when destroyed
        FirstFrameDestroy = 1,  // just before the first frame / when destroyed
        EnableDisable = 2,      // every time it becomes enabled / disabled
    };
};

}  // namespace Velmora::Messaging::Components::AbstractClasses
