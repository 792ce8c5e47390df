/*
 * Keeps an image's fill and tint in step with health: Start paints the present value, and later
 * messages repaint through the same ShowHealth.
 */
#include "velmora/game_structure/players/components/show_health_image.h"

#include <algorithm>

#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/ui/colours/hsv_colour.h"

namespace Velmora::GameStructure::Players::Components {

void ShowHealthImage::Awake() {
    // An image chosen in the settings wins over the one on this object.
    if (!Image) Image = Owner().GetComponent<Engine::Image>();
    RunOnMessage::Awake();
}

void ShowHealthImage::Start() {
    RunOnMessage::Start();
    if (const ObjectModel::Player* player = GameItems::Components::CurrentPlayer())
        ShowHealth(player->Health());
}

bool ShowHealthImage::RunMethod(const Messages::HealthChangedMessage& message) {
    ShowHealth(message.NewHealth);
    return true;
}

void ShowHealthImage::ShowHealth(float health) const {
    Engine::Image* image = Image.Get();
    if (image == nullptr) return;
    // One clamped number drives both fill and tint, so 1.3 shows as full and -0.2 as empty.
    health = std::clamp(health, 0.0f, 1.0f);
    image->SetFillAmount(health);
    image->SetColor(UI::Colours::LerpHsv(HealthTintEmpty, HealthTintFull, health));
}

}  // namespace Velmora::GameStructure::Players::Components
