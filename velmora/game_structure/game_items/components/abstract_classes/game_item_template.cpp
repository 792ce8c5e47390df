/*
 * Places a copy of an item's template in the scene: Start() asks for the selected item and, if
 * there is one, CreateCopy() resolves the template name and instantiates it.
 */
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_template.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

Engine::GameObject* GameItemTemplateBase::CreateCopy(const ObjectModel::GameItem& item) {
    // Name takes part in the lookup only for the Custom type; other types go by the enum value.
    const std::optional<std::string> name =
        Type == TemplateType::Custom ? item.GetTemplate(Name) : item.GetTemplate(Type);
    Engine::GameObject* copy = nullptr;
    if (name) copy = GetWorld().Instantiate(*name, Parent ? Parent.Get() : &Owner());
    // Covers both an item without such a template and a named one that could not be instantiated;
    // the warning gives the resolved name if there is one.
    if (copy == nullptr)
        Engine::Log().warn("{} on '{}': {} has no template {}", TypeName(), Owner().PathFromRoot(),
                           item.ToString(), name.value_or(Name.empty() ? "of that type" : Name));
    return copy;
}

void InstantiateGameItemTemplateBase::Start() {
    if (const ObjectModel::GameItem* item = SelectedItem()) CreateCopy(*item);
}

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
