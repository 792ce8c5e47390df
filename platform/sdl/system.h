#pragma once
// SDL with its image and font libraries, started once for the program's life.
#include <memory>

namespace Sdl {

class System {
public:
    // Headless uses the offscreen video driver, so no display is needed; drawing then goes
    // through the same software renderer code as on screen. Null (and an error in the log)
    // when SDL cannot start.
    [[nodiscard]] static std::unique_ptr<System> Start(bool headless);

    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    [[nodiscard]] bool Headless() const { return headless_; }

private:
    explicit System(bool headless) : headless_(headless) {}

    bool headless_;
};

}  // namespace Sdl
