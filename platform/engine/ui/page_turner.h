#pragma once
// Ways through a paged view besides swiping, for a mouse or a finger that does not know pages
// can be swiped: a button that turns the view a page back or on (interactable only while there
// is a page that way), and a text showing which page is up ("2 / 6").
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/event.h"
#include "platform/engine/ui/scroll_snap.h"
#include "platform/engine/ui/text.h"

namespace Engine {

class PageTurner final : public Component {
public:
    static void DeclareSettings(Settings<PageTurner>& s) {
        s.Field("View", &PageTurner::view_).Field("Step", &PageTurner::step_);
    }

    void SetView(ScrollSnap* view, int step) {
        view_ = view;
        step_ = step;
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool CanTurn() const;
    void Turn();

    Ref<ScrollSnap> view_;
    int step_ = 1;  // -1: back
    Ref<Button> button_;
    ListenerToken token_ = ListenerToken::None;
};

class PageNumberText final : public Component {
public:
    static void DeclareSettings(Settings<PageNumberText>& s) {
        s.Field("View", &PageNumberText::view_);
    }

    void SetView(ScrollSnap* view) { view_ = view; }

protected:
    void LateUpdate() override;

private:
    Ref<ScrollSnap> view_;
};

}  // namespace Engine
