#pragma once
// Keeps the text on its object in the current language, with the key's placeholders filled by
// its arguments.
#include <string>
#include <vector>

#include "velmora/localisation/components/localise_text.h"

namespace Velmora::Localisation::Components {

class LocaliseTextFormat final : public LocalisedTextComponent {
public:
    std::vector<std::string> Format;

    static void DeclareSettings(Engine::Settings<LocaliseTextFormat>& s) {
        LocalisedTextComponent::DeclareSettings(s);
        s.Field("format", &LocaliseTextFormat::Format);
    }

protected:
    [[nodiscard]] std::optional<std::string> Localised() const override;
};

}  // namespace Velmora::Localisation::Components
