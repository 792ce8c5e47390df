#pragma once
// Dialog components whose operations the template's buttons call by name ("DoneCancel",
// "Resume"); see OnButtonClickDialogAction.
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace Velmora::UI::Dialogs::Components {

class DialogActions {
public:
    virtual ~DialogActions() = default;

    [[nodiscard]] virtual bool HasAction(std::string_view action) const = 0;
    // customReturnCode is for "DoneCustom"; false when there is no action of that name.
    virtual bool RunAction(std::string_view action, int customReturnCode) = 0;

protected:
    DialogActions() = default;
    DialogActions(const DialogActions&) = default;
    DialogActions& operator=(const DialogActions&) = default;
};

// A table of named operations without arguments, for the simple cases.
template <class T, std::size_t N>
using NamedActions = std::array<std::pair<std::string_view, void (T::*)()>, N>;

template <class T, std::size_t N>
[[nodiscard]] bool HasNamedAction(const NamedActions<T, N>& actions, std::string_view action) {
    for (const auto& entry : actions)
        if (entry.first == action) return true;
    return false;
}

template <class T, std::size_t N>
bool RunNamedAction(T& target, const NamedActions<T, N>& actions, std::string_view action) {
    for (const auto& entry : actions)
        if (entry.first == action) {
            (target.*entry.second)();
            return true;
        }
    return false;
}

}  // namespace Velmora::UI::Dialogs::Components
