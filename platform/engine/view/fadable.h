#pragma once
// Something whose opacity can be changed: renderers, interface graphics, canvas groups.
namespace Engine {

class Fadable {
public:
    virtual ~Fadable() = default;
    [[nodiscard]] virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Engine
