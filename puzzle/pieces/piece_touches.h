#pragma once
// Where the touches on a piece go: the board's controller, which picks pieces up, moves, turns
// and judges them. It installs itself in the world's `PieceTouches` while it lives; until then
// touches on pieces do nothing and pieces take the default scale.
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

class PieceTouchHandler {
public:
    static constexpr int kDefaultPieceZoomLevel = 200;

    virtual ~PieceTouchHandler() = default;
    virtual void PieceTouchBegan(Engine::GameObject& piece, Engine::Vector2 screenPosition) = 0;
    virtual void PieceTouchMoved(Engine::GameObject& piece, Engine::Vector2 screenPosition) = 0;
    virtual void PieceTouchEnded(Engine::GameObject& piece, Engine::Vector2 screenPosition) = 0;
    virtual void PieceTapped(Engine::GameObject& piece, Engine::Vector2 screenPosition) = 0;
    // A twist by this many degrees, counter-clockwise for positive ones.
    virtual void PieceTwisted(Engine::GameObject& piece, float degrees) = 0;
    // The uniform local scale of pieces on the board.
    [[nodiscard]] virtual int PieceZoomLevel() const = 0;

protected:
    PieceTouchHandler() = default;
    PieceTouchHandler(const PieceTouchHandler&) = default;
    PieceTouchHandler& operator=(const PieceTouchHandler&) = default;
};

class PieceTouches final : public Engine::WorldService {
public:
    explicit PieceTouches(Engine::World& /*world*/) {}

    [[nodiscard]] PieceTouchHandler* Handler() const { return handler_; }
    void Install(PieceTouchHandler& handler) { handler_ = &handler; }
    // Only the installed handler takes itself out.
    void Remove(const PieceTouchHandler& handler) {
        if (handler_ == &handler) handler_ = nullptr;
    }

private:
    PieceTouchHandler* handler_ = nullptr;
};
