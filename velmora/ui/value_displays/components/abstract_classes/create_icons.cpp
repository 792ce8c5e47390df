/*
 * Instantiates Count() copies of the template under the owner and has each numbered from 1: a
 * count of 3 gives copies 1, 2 and 3, a count of 0 or less gives none. Awake calls the derived
 * class's Count and Number, so both must be able to work that early.
 */
#include "velmora/ui/value_displays/components/abstract_classes/create_icons.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace Velmora::UI::ValueDisplays::Components::AbstractClasses {

void CreateIcons::Awake() {
    const int count = Count();
    for (int number = 1; number <= count; ++number) {
        Engine::GameObject* copy = GetWorld().Instantiate(Template, &Owner());
        if (copy == nullptr) {
            Engine::Log().warn("{} on '{}': no template '{}'", TypeName(), Owner().PathFromRoot(),
                               Template);
            // Stops at the first failure, since each remaining copy would ask for the same
            // template name and repeat the warning.
            return;
        }
        Number(*copy, number);
    }
}

void CreateIcons::WarnNoCounter() const {
    Engine::Log().warn("{} on '{}': the template '{}' has nothing to number", TypeName(),
                       Owner().PathFromRoot(), Template);
}

}  // namespace Velmora::UI::ValueDisplays::Components::AbstractClasses
