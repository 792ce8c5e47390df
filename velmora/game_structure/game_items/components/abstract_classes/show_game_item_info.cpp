/*
 * Fills the object's text from the selected item as the object awakes; nothing here follows a
 * later change of selection.
 */
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_info.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/text.h"
#include "velmora/localisation/composite_format.h"
#include "velmora/localisation/localise_text.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

void ShowGameItemInfoBase::Awake() {
    const ObjectModel::GameItem* item = SelectedItem();
    // Checked before the text is looked for, so without an item a missing text goes unreported.
    if (item == nullptr) return;
    auto* text = Owner().GetComponent<Engine::Text>();
    if (text == nullptr) {
        Engine::Log().warn("{} on '{}': the object has no text", TypeName(),
                           Owner().PathFromRoot());
        return;
    }
    // A key without a localised text serves as the format itself: "{1}" with no entry gives just
    // the item's name.
    const std::string format =
        Localisation::LocaliseText::Get(Key, std::nullopt, true).value_or(Key);
    text->SetText(Localisation::CompositeFormatValues(format, item->Number(), item->Name(),
                                                      item->Description()));
}

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
