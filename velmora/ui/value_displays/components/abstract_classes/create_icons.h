#pragma once
// Builds one copy of an icon template per unit of a count (stars, lives) under its own object
// when created, and tells each copy the number it stands for.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/settings.h"

namespace Velmora::UI::ValueDisplays::Components::AbstractClasses {

class CreateIcons : public Engine::Component {
public:
    // An object template resource.
    std::string Template;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        s.Field("Template", &CreateIcons::Template);
    }

protected:
    CreateIcons() = default;

    void Awake() override;
    [[nodiscard]] virtual int Count() const = 0;
    // number counts from 1.
    virtual void Number(Engine::GameObject& copy, int number) = 0;

    // Sets the field of the copy's component C (on it or below it) to the number.
    template <class C>
    void NumberWith(Engine::GameObject& copy, int C::*field, int number) const {
        if (C* counter = copy.GetComponentInChildren<C>(Engine::Inactive::Include))
            counter->*field = number;
        else
            WarnNoCounter();
    }

private:
    void WarnNoCounter() const;
};

}  // namespace Velmora::UI::ValueDisplays::Components::AbstractClasses
