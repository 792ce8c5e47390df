#pragma once
// A text in its rectangle: font size in reference units, so it scales with the canvas.
// Not a raycast target unless set, so that labels over the board let touches through.
#include <string>

#include "platform/engine/settings.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/text_anchor.h"

namespace Engine {

class Text final : public Graphic {
public:
    Text() : Graphic(false) { color_ = {0.2f, 0.2f, 0.2f, 1.0f}; }

    static void DeclareSettings(Settings<Text>& s) {
        DeclareGraphicSettings(s);
        s.Field("Text", &Text::text_)
            .Field("FontSize", &Text::fontSize_)
            .Field("Bold", &Text::bold_)
            .Field("Alignment", &Text::alignment_)
            .Field("Wrap", &Text::wrap_)
            .Field("ShrinkToFit", &Text::shrinkToFit_);
    }

    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    void SetBold(bool bold) { bold_ = bold; }
    [[nodiscard]] TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // A text too large for its box is drawn smaller until it fits, never larger: a counter
    // keeps every digit on its line however high it climbs.
    void SetShrinkToFit(bool shrink) { shrinkToFit_ = shrink; }

    [[nodiscard]] std::optional<std::string> ShownText() const override { return text_; }

private:
    void DrawIn(DrawContext& context, const Rect& window, Color colour) override;

    std::string text_;
    float fontSize_ = 36.0f;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool shrinkToFit_ = false;
};

}  // namespace Engine
