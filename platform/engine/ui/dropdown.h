#pragma once
// A choice among texts. Its caption text shows the chosen option; a tap opens the list of
// options below it (above it when there is no room below), drawn over everything on a
// full-window blocker: tapping an option picks it, tapping beside the list closes it.
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/event.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/text.h"

namespace Engine {

class Dropdown final : public Selectable {
public:
    static void DeclareSettings(Settings<Dropdown>& s) {
        DeclareSelectableSettings(s);
        s.Field("Options", &Dropdown::options_)
            .Field("Value", &Dropdown::value_)
            .Field("CaptionText", &Dropdown::captionText_)
            .Field("ItemHeight", &Dropdown::itemHeight_)
            .Field("FontSize", &Dropdown::fontSize_)
            .Field("ListColor", &Dropdown::listColor_)
            .Field("ItemTextColor", &Dropdown::itemTextColor_);
    }

    // Sorting order of the open list above the dropdown's own canvas.
    static constexpr int kListOrderAbove = 30000;

    [[nodiscard]] const std::vector<std::string>& Options() const { return options_; }
    // Keeps the value when it still names an option, else takes the first.
    void SetOptions(std::vector<std::string> options);
    [[nodiscard]] int Value() const { return value_; }
    // Clamped to the options; fires value-changed when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void SetCaptionText(Text* caption) { captionText_ = caption; }

    [[nodiscard]] Event<int>& OnValueChanged() { return onValueChanged_; }

    [[nodiscard]] bool IsOpen() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();
    // What tapping the option at this index does.
    void Pick(int index);

    void OnTap(const Gesture& gesture) override;

protected:
    void Start() override { SetValueWithoutNotify(value_); }
    void OnDisable() override { Hide(); }

private:
    [[nodiscard]] int Constrained(int value) const;
    void ShowCaption();
    void BuildItem(GameObject& list, int index, Vector2 size);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    float itemHeight_ = 0.0f;  // reference units; 0: the dropdown's own height
    float fontSize_ = 36.0f;
    Color listColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Color itemTextColor_{0.2f, 0.2f, 0.2f, 1.0f};
    Event<int> onValueChanged_;
    Ref<GameObject> list_;  // the blocker, with the list below it
};

}  // namespace Engine
