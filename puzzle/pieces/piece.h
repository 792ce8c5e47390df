#pragma once
// A piece shape: a hint piece on the board, or a player piece that the player moves.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/settings.h"
#include "puzzle/pieces/piece_sprite.h"

class Draggable;

class Piece final : public Engine::Component {
public:
    static void DeclareSettings(Engine::Settings<Piece>& s);

    // Taken when created; a hint piece has no Draggable.
    Engine::Ref<Draggable> draggable;
    Engine::Ref<Engine::PolygonCollider> polygon;

    PieceSprite normalSprite;
    PieceSprite highlightSprite;

    // World position and z rotation at creation.
    Engine::Vector3 startPosition;
    float startRotation = 0.0f;

    // Glides back to where the piece was created.
    void Reset();

    void ShowNormal() const { Show(normalSprite); }
    void ShowHighlight() const { Show(highlightSprite); }

protected:
    void Awake() override;

private:
    void Show(const PieceSprite& look) const;
};
