/*
 * Registers both fields as settings under their own member names.
 */
#include "puzzle/pieces/area.h"

void Area::DeclareSettings(Engine::Settings<Area>& s) {
    s.Field("area", &Area::area).Field("originalLocalPosition", &Area::originalLocalPosition);
}
