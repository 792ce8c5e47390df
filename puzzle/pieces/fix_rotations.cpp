/*
 * LateUpdate writes back the angle Awake captured, overriding rotations set in Update.
 */
#include "puzzle/pieces/fix_rotations.h"

#include "platform/engine/game_object.h"

void FixRotations::Awake() {
    rotation = Owner().LocalRotation();
}

void FixRotations::LateUpdate() {
    Owner().SetLocalRotation(rotation);
}
