#pragma once
// The size of a piece shape, by which equal shapes recognise each other (a hint piece and a
// player piece of the same shape, or the two large triangles), and where the shape sits inside
// its pivot in the template.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/settings.h"

class Area final : public Engine::Component {
public:
    static void DeclareSettings(Engine::Settings<Area>& s);

    // Compared exactly: equal shapes carry the same value.
    float area = 0.0f;
    Engine::Vector2 originalLocalPosition;
};
