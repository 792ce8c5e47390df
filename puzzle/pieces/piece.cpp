/*
 * Records a piece's components and starting pose when it is created, then switches its look and
 * passes a reset on to its Draggable.
 */
#include "puzzle/pieces/piece.h"

#include "platform/engine/game_object.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "puzzle/pieces/draggable.h"

void Piece::DeclareSettings(Engine::Settings<Piece>& s) {
    s.Field("normalSprite", &Piece::normalSprite).Field("highlightSprite", &Piece::highlightSprite);
}

void Piece::Awake() {
    ShowNormal();
    draggable = Owner().GetComponent<Draggable>();
    polygon = Owner().GetComponent<Engine::PolygonCollider>();
    startPosition = Owner().Position();
    startRotation = Owner().Rotation();
}

void Piece::Reset() {
    // Without a Draggable there is nothing to glide, so a hint piece stays put.
    if (!draggable) return;
    draggable->SetPosition(startPosition);
    draggable->ResetRotation(startRotation);
}

void Piece::Show(const PieceSprite& look) const {
    if (auto* renderer = Owner().GetComponent<Engine::SpriteRenderer>()) look.ShowOn(*renderer);
}
