#include "shell/leaderboard/spinner.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/world.h"

void Spinner::Start() {
    spinner_ = Owner().FindChild("Spinner");
    if (Engine::GameObject* child = spinner_.Get()) image_ = child->GetComponent<Engine::Image>();
    found_ = true;
}

// Unscaled time: the wait is for the network, which a paused game clock does not stop.
void Spinner::Update() {
    Engine::GameObject* child = spinner_.Get();
    Engine::Image* image = image_.Get();
    if (child == nullptr || image == nullptr || !child->ActiveInHierarchy()) return;
    const float turn = image->Turn() + kDegreesPerSecond * GetWorld().Clock().UnscaledDeltaTime();
    image->SetTurn(std::fmod(turn, 360.0f));
}

// A list may ask before the first frame: the child is looked up then.
void Spinner::SetShown(bool shown) {
    if (!found_) Start();
    if (Engine::GameObject* child = spinner_.Get()) child->SetActive(shown);
}
