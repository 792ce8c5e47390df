#pragma once
// A button: a tap on it clicks it while it is interactable. Its state shows as a tint of its
// target graphic (by default the graphic on its own object): normal, pressed while the
// pointer is down on it, disabled while it is not interactable. A drag that starts on a
// button moves the scrolling view the button sits in (a paged view, a list of rows).
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/event.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/selectable.h"

namespace Engine {

class Button final : public Selectable {
public:
    static void DeclareSettings(Settings<Button>& s) {
        DeclareSelectableSettings(s);
        s.Field("TargetGraphic", &Button::targetGraphic_)
            .Field("NormalColor", &Button::normalColor_)
            .Field("PressedColor", &Button::pressedColor_)
            .Field("DisabledColor", &Button::disabledColor_);
    }

    [[nodiscard]] Event<>& OnClick() { return onClick_; }
    [[nodiscard]] Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    void SetColors(Color normal, Color pressed, Color disabled);
    void SetNormalColor(Color normal);
    [[nodiscard]] Color NormalColor() const { return normalColor_; }
    [[nodiscard]] Color PressedColor() const { return pressedColor_; }
    [[nodiscard]] Color DisabledColor() const { return disabledColor_; }
    [[nodiscard]] bool IsPressed() const { return pressed_; }

    void OnPress(const Gesture& gesture) override;
    void OnRelease(const Gesture& gesture) override;
    void OnTap(const Gesture& gesture) override;
    void OnTransform(const Gesture& gesture) override;
    void OnTransformCompleted(const Gesture& gesture) override;

protected:
    void Start() override;
    void LateUpdate() override { ShowState(); }
    void OnDisable() override;

private:
    void ShowState();
    [[nodiscard]] GestureReceiver* EnclosingView() const;

    Ref<Graphic> targetGraphic_;
    Color normalColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    Event<> onClick_;
    bool pressed_ = false;
};

}  // namespace Engine
