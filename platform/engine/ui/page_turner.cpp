/*
 * Ties a button and a page label to a paged view. PageTurner hooks its button's click in Start,
 * refreshes whether the button can be pressed in Update, and unhooks in OnDestroy; PageNumberText
 * rewrites its label in LateUpdate.
 */
#include "platform/engine/ui/page_turner.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace Engine {

void PageTurner::Start() {
    button_ = Owner().GetComponent<Button>();
    if (!button_ || !view_) {
        Log().warn("PageTurner on '{}': needs a button on its object and a view",
                   Owner().PathFromRoot());
        return;
    }
    // The listener holds a Ref rather than the raw pointer, so a click after the turner is gone
    // finds null and does nothing.
    Ref<PageTurner> self = this;
    token_ = button_->OnClick().Add([self] {
        if (PageTurner* turner = self.Get()) turner->Turn();
    });
}

void PageTurner::OnDestroy() {
    if (Button* button = button_.Get()) button->OnClick().Remove(token_);
}

// With six pages and a step of 1, page 4 can turn (target 5) but page 5 cannot (target 6).
bool PageTurner::CanTurn() const {
    const ScrollSnap* view = view_.Get();
    if (view == nullptr) return false;
    const int target = view->CurrentPage() + step_;
    return target >= 0 && target < view->PageCount();
}

void PageTurner::Update() {
    if (Button* button = button_.Get()) button->SetInteractable(CanTurn());
}

void PageTurner::Turn() {
    if (CanTurn()) view_->GoToPage(view_->CurrentPage() + step_, true);
}

void PageNumberText::LateUpdate() {
    const ScrollSnap* view = view_.Get();
    Text* text = Owner().GetComponent<Text>();
    if (view == nullptr || text == nullptr) return;
    text->SetText(std::to_string(view->CurrentPage() + 1) + " / " +
                  std::to_string(view->PageCount()));
}

}  // namespace Engine
