/*
 * Keeps one object copy per item number and swaps which of them is active. Start subscribes to the
 * manager and shows the referenced item; later selections arrive through SelectionChanged and take
 * the same path, Show to CopyFor to SwitchTo. While a switch waits for transitions, shown_ already
 * names the incoming copy, which is still inactive, and leaving_ the outgoing one. FinishSwitch
 * ends both the immediate and the delayed switch.
 */
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_template.h"

#include <algorithm>
#include <vector>

#include "velmora/ui/dialogs/components/dialog_transition.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

namespace {

using UI::Dialogs::Components::DialogTransition;

std::vector<DialogTransition*> TransitionsOf(const Engine::GameObject& copy) {
    return copy.GetComponentsInChildren<DialogTransition>(Engine::Inactive::Include);
}

// How long the longest of them runs; 0 without any.
float PlayTransitionsOut(const Engine::GameObject& copy) {
    float seconds = 0.0f;
    // The transitions are started together, so the wait is the longest and not the sum: 0.2 and
    // 0.5 seconds give 0.5.
    for (DialogTransition* transition : TransitionsOf(copy))
        seconds = std::max(seconds, transition->PlayHide());
    return seconds;
}

}  // namespace

void ShowGameItemTemplateBase::Start() {
    SubscribeToManager();
    Show(ReferencedItem());
}

void ShowGameItemTemplateBase::OnDestroy() {
    UnsubscribeFromManager();
}

void ShowGameItemTemplateBase::SelectionChanged(ObjectModel::GameItem* newItem) {
    // A context that ignores selection changes still takes the first item when none has been shown
    // yet, for instance when nothing was selected at Start.
    if (Context.ReactToSelectionChanges() || !shownItem_) Show(newItem);
}

void ShowGameItemTemplateBase::Show(ObjectModel::GameItem* item) {
    if (item == nullptr) return;
    shownItem_ = item;
    if (Engine::GameObject* copy = CopyFor(*item)) SwitchTo(*copy);
}

Engine::GameObject* ShowGameItemTemplateBase::CopyFor(const ObjectModel::GameItem& item) {
    // Looking up a new number adds an empty entry; if no copy can be made it stays empty, and the
    // next Show of the item tries again.
    if (Engine::GameObject* cached = copies_[item.Number()].Get()) return cached;
    Engine::GameObject* copy = CreateCopy(item);
    if (copy == nullptr) return nullptr;
    copy->SetActive(false);
    copies_[item.Number()] = copy;
    return copy;
}

void ShowGameItemTemplateBase::SwitchTo(Engine::GameObject& next) {
    // A switch still running ends at once: its outgoing copy goes, the one it brought in leaves.
    if (!switching_.IsNone()) {
        StopRoutine(switching_);
        FinishSwitch();
    }
    Engine::GameObject* previous = shown_.Get();
    shown_ = &next;
    // Showing the same copy again needs no transition. After an interrupted switch from A to B,
    // asking for B ends here with B active, while asking for C plays B out first.
    if (previous == &next) {
        next.SetActive(true);
        return;
    }
    leaving_ = previous;
    const float seconds = previous != nullptr ? PlayTransitionsOut(*previous) : 0.0f;
    if (seconds > 0.0f)
        switching_ = StartRoutine(SwitchAfter(seconds));
    else
        FinishSwitch();
}

void ShowGameItemTemplateBase::FinishSwitch() {
    // Cleared first, so that the next SwitchTo does not take this switch for one still running.
    switching_ = {};
    if (Engine::GameObject* leaving = leaving_.Get()) {
        for (DialogTransition* transition : TransitionsOf(*leaving)) transition->Stop();
        leaving->SetActive(false);
    }
    leaving_.Reset();
    if (Engine::GameObject* shown = shown_.Get()) shown->SetActive(true);
}

Engine::Routine ShowGameItemTemplateBase::SwitchAfter(float seconds) {
    // The transitions run on unscaled time.
    co_await Engine::WaitRealSeconds{seconds};
    FinishSwitch();
}

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
