#pragma once
// A dialog that a controller asks for by template name and text keys. It opens through the
// scene's dialog manager unless a handler takes it (tests, another front end).
#include <functional>
#include <string>

struct DialogRequest {
    std::string Template;
    std::string TitleKey;
    std::string TextKey;
    // Shown when there is no text key: a text already formatted with its values.
    std::string Text{};

    friend bool operator==(const DialogRequest&, const DialogRequest&) = default;
};

using ShowDialogHandler = std::function<void(const DialogRequest&)>;

inline const std::string GeneralMessageOkButton = "GeneralMessageOkButton";
