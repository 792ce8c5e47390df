#pragma once
// Shows the object template of the item its context refers to, and follows the selection.
// Each item's copy is made once and kept (hidden while another shows); switching plays the
// outgoing copy's transitions out and shows the new copy once they have run.
#include <map>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_template.h"
#include "velmora/game_structure/game_items/components/abstract_classes/item_callbacks.h"
#include "velmora/game_structure/game_items/components/game_item_context_setting.h"
#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_items/object_model/game_item_context.h"
#include "velmora/game_structure/game_items/object_model/game_item_manager.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

class ShowGameItemTemplateBase : public GameItemTemplateBase {
public:
    ObjectModel::GameItemContext Context;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        GameItemTemplateBase::DeclareSettings(s);
        s.Field("Context", &ShowGameItemTemplateBase::Context);
    }

    // Switches to the item's copy; none changes nothing.
    void Show(ObjectModel::GameItem* item);
    // The copy showing, or coming in once the outgoing one has left.
    [[nodiscard]] Engine::GameObject* Shown() const { return shown_.Get(); }

protected:
    ShowGameItemTemplateBase() = default;

    void Start() override;
    void OnDestroy() override;

    [[nodiscard]] virtual ObjectModel::GameItem* ReferencedItem() = 0;
    virtual void SubscribeToManager() = 0;
    virtual void UnsubscribeFromManager() = 0;
    void SelectionChanged(ObjectModel::GameItem* newItem);

private:
    [[nodiscard]] Engine::GameObject* CopyFor(const ObjectModel::GameItem& item);
    void SwitchTo(Engine::GameObject& next);
    void FinishSwitch();
    Engine::Routine SwitchAfter(float seconds);

    std::map<int, Engine::Ref<Engine::GameObject>> copies_;
    Engine::Ref<ObjectModel::GameItem> shownItem_;
    Engine::Ref<Engine::GameObject> shown_;
    Engine::Ref<Engine::GameObject> leaving_;
    Engine::RoutineHandle switching_;
};

template <class T>
class ShowGameItemTemplate : public ShowGameItemTemplateBase {
public:
    using Manager = ObjectModel::GameItemManager<T>;

    // The game's manager of the kind; a member may name another.
    [[nodiscard]] virtual Manager* GetGameItemManager() const { return ManagerOf<T>(); }

protected:
    [[nodiscard]] ObjectModel::GameItem* ReferencedItem() override {
        const Manager* manager = GetGameItemManager();
        return manager != nullptr ? manager->GetReferencedGameItem(Context) : nullptr;
    }
    void SubscribeToManager() override {
        if (Manager* manager = GetGameItemManager())
            selectedChanged_ = {manager->SelectedChanged,
                                [this](T* /*oldItem*/, T* newItem) { SelectionChanged(newItem); }};
    }
    void UnsubscribeFromManager() override { selectedChanged_.Reset(); }

private:
    CallbackSubscription<T*, T*> selectedChanged_;
};

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
