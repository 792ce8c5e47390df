#pragma once
// Builds one button per item, in item order, under its own object, from a template that
// carries a button of the builder's button class; the builder's settings go into every button.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_button.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

class CreateGameItemButtonsBase : public Engine::Component {
public:
    using SelectionModeType = GameItemButtonBase::SelectionModeType;
    using Configure = std::function<void(GameItemButtonBase&)>;

    std::string ButtonTemplate;
    SelectionModeType SelectionMode = SelectionModeType::ClickThrough;
    std::string ClickUnlockedSceneToLoad;
    bool ClickToUnlock = false;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        s.Field("ButtonTemplate", &CreateGameItemButtonsBase::ButtonTemplate)
            .Field("SelectionMode", &CreateGameItemButtonsBase::SelectionMode)
            .Field("ClickUnlockedSceneToLoad", &CreateGameItemButtonsBase::ClickUnlockedSceneToLoad)
            .Field("ClickToUnlock", &CreateGameItemButtonsBase::ClickToUnlock);
    }

protected:
    explicit CreateGameItemButtonsBase(std::string clickUnlockedSceneToLoad = {})
        : ClickUnlockedSceneToLoad(std::move(clickUnlockedSceneToLoad)) {}

    void Awake() override;

    // The numbers of the items, in order.
    [[nodiscard]] virtual std::vector<int> ItemNumbers() const = 0;

    // A copy of the button template under the parent whose button has the number (and what
    // `configure` sets) before it first runs; none when the template is missing or carries no
    // item button.
    Engine::GameObject* InstantiateButton(int number, Engine::GameObject& parent,
                                          const Configure& configure = {});
};

template <class TButton, class TItem>
class CreateGameItemButtons : public CreateGameItemButtonsBase {
    static_assert(std::is_base_of_v<GameItemButton<TItem>, TButton>);

public:
    using ItemList = std::vector<std::unique_ptr<TItem>>;

    // None when there are no items of the kind.
    [[nodiscard]] virtual const ItemList* GetGameItems() const = 0;

protected:
    using CreateGameItemButtonsBase::CreateGameItemButtonsBase;

    [[nodiscard]] std::vector<int> ItemNumbers() const override {
        std::vector<int> numbers;
        if (const ItemList* items = GetGameItems())
            for (const std::unique_ptr<TItem>& item : *items) numbers.push_back(item->Number());
        return numbers;
    }
};

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
