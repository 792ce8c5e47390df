/*
 * Checks the index against the list, then sets every referenced picture active or inactive in one
 * pass, skipping empty references.
 */
#include "puzzle/level_play/random_images.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

void RandomImages::SetImageIndex(int index) {
    if (index < 0 || index >= static_cast<int>(Images.size())) {
        Engine::Log().warn("RandomImages on '{}': no image {} to show", Owner().Name(), index);
        return;
    }
    for (std::size_t i = 0; i < Images.size(); ++i)
        if (Images[i]) Images[i]->SetActive(static_cast<int>(i) == index);
}
