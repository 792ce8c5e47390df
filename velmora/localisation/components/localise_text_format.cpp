#include "velmora/localisation/components/localise_text_format.h"

#include "velmora/localisation/localise_text.h"

namespace Velmora::Localisation::Components {

using Store = Velmora::Localisation::LocaliseText;

std::optional<std::string> LocaliseTextFormat::Localised() const {
    // Formatting falls back to the key itself; without a text to format, the built one stays.
    if (!Store::Get(Key)) return std::nullopt;
    return Store::Format(Key, Format);
}

}  // namespace Velmora::Localisation::Components
