#pragma once
// What happens to a player piece, for whoever shows or counts it (the tutorial, sounds). Each
// carries the player piece's scene object.
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "velmora/messaging/base_message.h"

template <class Derived>
class PieceMessage : public Velmora::Messaging::NamedMessage<Derived> {
public:
    Engine::Ref<Engine::GameObject> piece;

    [[nodiscard]] std::string ToString() const override {
        return "Piece " + (piece ? piece->Name() : std::string("(gone)"));
    }

protected:
    explicit PieceMessage(Engine::GameObject& movedPiece) : piece(movedPiece) {}
};

// Released anywhere outside the tray's drop area.
class PieceMovedMessage final : public PieceMessage<PieceMovedMessage> {
public:
    static constexpr std::string_view MessageName = "PieceMovedMessage";
    explicit PieceMovedMessage(Engine::GameObject& movedPiece) : PieceMessage(movedPiece) {}
};

// The selected piece was turned by a tap on it or on the board.
class PieceRotatedMessage final : public PieceMessage<PieceRotatedMessage> {
public:
    static constexpr std::string_view MessageName = "PieceRotatedMessage";
    explicit PieceRotatedMessage(Engine::GameObject& turnedPiece) : PieceMessage(turnedPiece) {}
};

// The piece became correctly placed.
class PieceCorrectPositionMessage final : public PieceMessage<PieceCorrectPositionMessage> {
public:
    static constexpr std::string_view MessageName = "PieceCorrectPositionMessage";
    explicit PieceCorrectPositionMessage(Engine::GameObject& placedPiece)
        : PieceMessage(placedPiece) {}
};
