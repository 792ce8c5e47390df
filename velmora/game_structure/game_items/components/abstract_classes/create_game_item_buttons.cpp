/*
 * Creates item buttons from a template in two stages: a copy is first made and configured under an
 * inactive holder, then moved to its real parent. At wake-up the builder does this for the numbers
 * its subclass reports, in their order.
 */
#include "velmora/game_structure/game_items/components/abstract_classes/create_game_item_buttons.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

void CreateGameItemButtonsBase::Awake() {
    for (const int number : ItemNumbers())
        InstantiateButton(number, Owner(), [this](GameItemButtonBase& button) {
            // These assignments replace whatever the template's own button had for the three
            // settings.
            button.SelectionMode = SelectionMode;
            button.ClickUnlockedSceneToLoad = ClickUnlockedSceneToLoad;
            button.ClickToUnlock = ClickToUnlock;
        });
}

Engine::GameObject* CreateGameItemButtonsBase::InstantiateButton(int number,
                                                                 Engine::GameObject& parent,
                                                                 const Configure& configure) {
    // Built below an inactive holder, so that the button wakes up with its number already set.
    Engine::World& world = GetWorld();
    Engine::GameObject& holder = world.CreateObject("ButtonHolder");
    holder.SetActive(false);
    Engine::GameObject* copy = world.Instantiate(ButtonTemplate, &holder);
    GameItemButtonBase* button =
        copy != nullptr ? copy->GetComponent<GameItemButtonBase>() : nullptr;
    if (button == nullptr) {
        Engine::Log().warn("{} on '{}': the template '{}' has no item button", TypeName(),
                           Owner().PathFromRoot(), ButtonTemplate);
        // The holder owns the rejected copy as its child, so destroying it removes both.
        world.Destroy(holder);
        return nullptr;
    }
    button->Number = number;
    // Runs after the number is set, so the callback can read it.
    if (configure) configure(*button);
    // The copy has to leave the holder before the holder is destroyed, or it would go with it.
    copy->SetParent(&parent, false);
    world.Destroy(holder);
    return copy;
}

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
