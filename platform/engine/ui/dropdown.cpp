/*
 * Keeps a chosen index within the options and builds the open list on demand. Show creates a
 * blocker under the root canvas, the list below it and one item with a label per option. A tap on
 * an item goes to Pick, which closes the list and then sets the value; a tap on the blocker only
 * closes it. The reference to the blocker doubles as the open state.
 */
#include "platform/engine/ui/dropdown.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/ui/layout_controller.h"
#include "platform/engine/world.h"

namespace Engine {

namespace {

class DropdownItem final : public Component, public GestureReceiver {
public:
    DropdownItem(Dropdown& dropdown, int index) : dropdown_(dropdown), index_(index) {}
    void OnTap(const Gesture& /*gesture*/) override {
        // The reference is resolved at the tap, so an item whose dropdown is gone does nothing.
        if (Dropdown* dropdown = dropdown_.Get()) dropdown->Pick(index_);
    }

private:
    Ref<Dropdown> dropdown_;
    int index_;
};

class DropdownBlocker final : public Component, public GestureReceiver {
public:
    explicit DropdownBlocker(Dropdown& dropdown) : dropdown_(dropdown) {}
    void OnTap(const Gesture& /*gesture*/) override {
        if (Dropdown* dropdown = dropdown_.Get()) dropdown->Hide();
    }

private:
    Ref<Dropdown> dropdown_;
};

// Insets count inwards from the parent's edges, hence the negated maximum: 20 left and 20 right in
// a parent 300 wide leave 260.
void Stretch(RectTransform& rect, Vector2 insetMin = {}, Vector2 insetMax = {}) {
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.offsetMin = insetMin;
    rect.offsetMax = {-insetMax.x, -insetMax.y};
}

}  // namespace

int Dropdown::Constrained(int value) const {
    // The empty case comes first because clamp must not get an upper bound of -1 below its lower
    // bound 0. The 0 returned then is not a valid index, so ShowCaption tests for emptiness again.
    return options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Fits the old value to the new list and refreshes the caption; listeners are not told, even
    // if the value changes.
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    // Compares the value after clamping: with three options and value 2, a request for 9 ends at 2
    // again and fires nothing.
    if (value_ != before) onValueChanged_.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Constrained(value);
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (Text* caption = captionText_.Get())
        caption->SetText(options_.empty() ? std::string()
                                          : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::OnTap(const Gesture& /*gesture*/) {
    if (IsInteractable() && !IsOpen()) Show();
}

void Dropdown::Pick(int index) {
    // Closing first means that value-changed listeners already find the dropdown closed.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) GetWorld().Destroy(*list);
    list_.Reset();
}

void Dropdown::Show() {
    const Canvas* root = Canvas::RootOf(Owner());
    const auto own = Layout().CanvasRectOf(Owner());
    if (IsOpen() || root == nullptr || !own || options_.empty()) return;
    World& world = GetWorld();

    GameObject& blocker = world.CreateObject("Blocker", &root->Owner());
    Stretch(blocker.AddRect());
    const Canvas* nearest = Canvas::NearestOf(Owner());
    // Puts the list above the dropdown's own canvas: order 5 there gives 30005 here.
    blocker.AddComponent<Canvas>().SetSortingOrder(nearest->SortingOrder() + kListOrderAbove);
    // With alpha 0, Graphic::Draw paints nothing, yet the image remains a raycast target and
    // catches taps beside the list.
    blocker.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    blocker.AddComponent<DropdownBlocker>(*this);
    list_ = blocker;

    // The blocker covers the root canvas, so its frame is the canvas's own.
    const Vector2 item{own->width, itemHeight_ > 0.0f ? itemHeight_ : own->height};
    const float height = item.y * static_cast<float>(options_.size());
    // Here y grows upwards. Three items of 100 need 300: a dropdown at y 400 gets its list from
    // 100 to 400, while one at y 250 with height 100 would reach -50, so the list starts at its
    // top edge, 350.
    const float bottom = own->y - height >= 0.0f ? own->y - height : own->y + own->height;
    GameObject& list = world.CreateObject("Dropdown List", &blocker);
    RectTransform& rect = list.AddRect();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {0.0f, 0.0f};
    rect.offsetMin = {own->x, bottom};
    rect.offsetMax = {own->x + own->width, bottom + height};
    list.AddComponent<Image>().SetColor(listColor_);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) BuildItem(list, i, item);
}

void Dropdown::BuildItem(GameObject& list, int index, Vector2 size) {
    const std::string& option = options_[static_cast<std::size_t>(index)];
    GameObject& item =
        GetWorld().CreateObject("Item " + std::to_string(index) + ": " + option, &list);
    // Item 2 with a height of 100 starts 200 below the list's top.
    PlaceFromTopLeft(item.AddRect(), {0.0f, size.y * static_cast<float>(index)}, size);
    item.AddComponent<Image>().SetColor(listColor_);
    item.AddComponent<DropdownItem>(*this, index);

    GameObject& label = GetWorld().CreateObject("Item Label", &item);
    Stretch(label.AddRect(), {20.0f, 0.0f}, {20.0f, 0.0f});
    Text& text = label.AddComponent<Text>();
    text.SetText(option);
    text.SetFontSize(fontSize_);
    text.SetColor(itemTextColor_);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetWrap(false);
}

}  // namespace Engine
