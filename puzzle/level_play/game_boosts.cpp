// Boosts bought with coins, applied to the board.
#include <array>
#include <functional>
#include <span>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "progression/boosts/add_boost_animated.h"
#include "progression/boosts/boost_controller.h"
#include "puzzle/level_play/game_controller.h"

namespace {

// Pairs a boost's name with the board method that carries it out; the method's result tells
// whether it succeeded.
struct BoostAction {
    std::string_view name;
    bool (DragController::*run)();
};

constexpr std::array<BoostAction, 4> kBoostActions{{
    {"scrab", &DragController::MoveOutAndRotateCorrectPieces},
    {"time-machine", &DragController::TimeMachine},
    {"pyramid", &DragController::ResolvePuzzle},
    {"ra", &DragController::SetUnusedPieceInCorrectPlace},
}};

const BoostAction* FindAction(std::string_view name) {
    for (const BoostAction& action : kBoostActions)
        if (action.name == name) return &action;
    return nullptr;
}

}  // namespace

// Runs a boost the player owns, or opens the shop when none is left. Nothing is deducted here:
// BoostCompleted takes the boost only after the board method reports success.
void GameController::UseBoost(std::string_view name) {
    if (paused_) return;
    BoostController* shop = BoostController::Instance();
    if (shop == nullptr) return;
    const BoostItem* item =
        BoostController::GetBoostItemWithKey<const BoostItem>(name, std::span(shop->PlayerItems()));
    if (item == nullptr) return;
    // The count is checked before the action is looked up, so an item at zero opens the shop
    // whether or not it has an action.
    if (item->NumberItems <= 0) {
        paused_ = true;  // until the shop's closing message
        shop->Show();
        return;
    }
    const BoostAction* action = FindAction(name);
    if (action == nullptr) return;
    const Engine::Ref<GameController> self(this);
    // The call may run later, so the name is copied into a string that outlives the caller's view,
    // and both the controller and the board are checked when it runs.
    std::function<void()> run = [self, boost = std::string(name), method = action->run] {
        DragController* board = DragController::Instance();
        if (!self || board == nullptr) return;
        self->BoostCompleted(boost, (board->*method)());
    };
    // With ShowBooster set, that hook receives the call and decides when it runs; otherwise the
    // boost acts at once.
    if (seams.ShowBooster)
        seams.ShowBooster(name, std::move(run));
    else
        run();
}

void GameController::BoostCompleted(std::string_view boost, bool success) {
    if (!success) return;
    BoostController* shop = BoostController::Instance();
    // Taking the boost announces it (BoostUsedMessage), once.
    if (shop == nullptr || !shop->ConsumeBoost(boost))
        Engine::Log().warn("GameController: boost \"{}\" ran but none could be taken", boost);
}

void GameController::AnimateBoostAdding(const BoostItem& boost) {
    StartRoutine(AnimateBoostAddingLater(boost));
}

// The boost is taken by value because the routine resumes after the delay, when a reference to the
// caller's item might no longer be valid.
Engine::Routine GameController::AnimateBoostAddingLater(BoostItem boost) {
    co_await Engine::WaitSeconds{kBoostAddingDelay};
    // Inactive objects are included in the search, so the animation object is found even while it
    // is switched off.
    Engine::GameObject* flying = GetWorld().Find("AddBoostAnimated", Engine::Inactive::Include);
    if (auto* animation = flying != nullptr ? flying->GetComponent<AddBoostAnimated>() : nullptr)
        animation->AnimateBoostAdding(boost, 1, {0.0f, 0.0f, 0.0f}, {0.0f, -150.0f, 0.0f});
}
