#pragma once
// What a dialog shows when it opens. A key, when given, wins over the literal text beside it;
// a text left out keeps the template's title, or hides the template's text field.
#include <optional>
#include <string>

namespace Velmora::UI::Dialogs::ObjectModel {

struct DialogTexts {
    std::optional<std::string> Title{};
    std::optional<std::string> TitleKey{};
    std::optional<std::string> Text{};
    std::optional<std::string> TextKey{};
    std::optional<std::string> Text2{};
    std::optional<std::string> Text2Key{};
    // An image resource; none hides the template's image.
    std::optional<std::string> Sprite{};
};

}  // namespace Velmora::UI::Dialogs::ObjectModel
