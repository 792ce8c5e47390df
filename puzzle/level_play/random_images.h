#pragma once
// A background that shows one of several pictures, chosen by the level. Each picture is an
// object of its own (flat shapes, sprites), so that large backgrounds need no single huge image.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"

class RandomImages final : public Engine::Component {
public:
    static void DeclareSettings(Engine::Settings<RandomImages>& s) {
        s.Field("Images", &RandomImages::Images);
    }

    std::vector<Engine::Ref<Engine::GameObject>> Images;

    // Shows picture `index` and hides the others; an index outside the list is a warning and
    // changes nothing.
    void SetImageIndex(int index);
};
