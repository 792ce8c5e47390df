#pragma once
// A dialog that a controller asks for by template name and text keys. The dialog framework
// attaches the handler that opens it; until then nothing opens and play goes on.
#include <functional>
#include <string>

struct DialogRequest {
    std::string Template;
    std::string TitleKey;
    std::string TextKey;

    friend bool operator==(const DialogRequest&, const DialogRequest&) = default;
};

using ShowDialogHandler = std::function<void(const DialogRequest&)>;

inline const std::string GeneralMessageOkButton = "GeneralMessageOkButton";
