#include "shell/leaderboard/spinner.h"

#include "platform/engine/game_object.h"

void Spinner::Start() {
    spinner_ = Owner().FindChild("Spinner");
    found_ = true;
}

// A list may ask before the first frame: the child is looked up then.
void Spinner::SetShown(bool shown) {
    if (!found_) Start();
    if (Engine::GameObject* child = spinner_.Get()) child->SetActive(shown);
}
