/*
 * Builds the level pages from the list of item numbers, starting a page at every multiple of
 * itemsPerPage and covering the pages of locked packs. Refresh runs in Awake and again from
 * LevelsListController once the level list may have grown. It recognises finished pages by their
 * name and passes over them, so a repeated call only appends. The buttons made are kept in order
 * in buttons_, where the unlock message later finds them by level number.
 */
#include "progression/level_selection/create_custom_level_buttons.h"

#include "platform/engine/log.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "progression/level_selection/custom_scroll_snap.h"
#include "progression/level_selection/unlock_levels_pack.h"
#include "progression/level_selection/unlock_pack_on_message.h"
#include "progression/levels/level_controller.h"
#include "progression/levels/messages/level_unlocked_message.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"

using Velmora::GameStructure::GameManager;

namespace {

void SetChildText(Engine::GameObject& parent, std::string_view path, std::string text) {
    Engine::GameObject* child = parent.FindChild(path);
    if (auto* label = child != nullptr ? child->GetComponent<Engine::Text>() : nullptr)
        label->SetText(std::move(text));
}

// A page without a canvas group keeps its look.
void SetPageAlpha(Engine::GameObject& page, float alpha) {
    if (auto* group = page.GetComponent<Engine::CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace

void CreateCustomLevelButtons::Awake() {
    // With false the new pages become children of this object without being announced to the
    // scroll view; only a later refresh with true does that.
    Refresh(false);
    levelUnlocked_ = GameManager::SafeSubscribe<LevelUnlockedMessage>(
        this, &CreateCustomLevelButtons::OnLevelUnlocked);
}

void CreateCustomLevelButtons::OnDestroy() {
    // The subscription calls a member function of this component, so it ends with it.
    levelUnlocked_.Reset();
}

void CreateCustomLevelButtons::Refresh(bool updating) {
    // The value is a divisor below: zero would make the remainder undefined, and a negative one
    // would turn into a huge unsigned number.
    if (itemsPerPage <= 0) {
        Engine::Log().warn("CreateCustomLevelButtons on '{}': itemsPerPage must be above 0",
                           Owner().PathFromRoot());
        return;
    }
    const std::vector<int> numbers = ItemNumbers();
    Engine::GameObject* page = nullptr;  // a page made by this refresh, else none
    int pack = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // With 16 items per page, index 0 opens pack 1, index 16 pack 2 and index 32 pack 3. The
        // pack is counted for existing pages too, so that the names stay in step.
        if (i % static_cast<std::size_t>(itemsPerPage) == 0) {
            ++pack;
            const bool exists =
                Owner().FindChild(std::string(PagePrefix) + std::to_string(pack)) != nullptr;
            page = exists ? nullptr : CreatePage(pack, updating);
        }
        // Also skips the rest of a page that exists or could not be made, until the next multiple
        // resets the pointer.
        if (page == nullptr) continue;
        if (Engine::GameObject* button = InstantiateButton(numbers[i], ButtonsParent(*page)))
            buttons_.emplace_back(button);
        // The overlay stays on top of every button of its page.
        if (Engine::GameObject* overlay = page->FindChild(OverlayName)) overlay->SetAsLastSibling();
    }
}

Engine::GameObject* CreateCustomLevelButtons::CreatePage(int pack, bool updating) {
    Engine::GameObject* page = GetWorld().Instantiate(LevelsPageTemplate, &Owner());
    if (page == nullptr) {
        Engine::Log().warn("CreateCustomLevelButtons on '{}': no page template '{}'",
                           Owner().PathFromRoot(), LevelsPageTemplate);
        return nullptr;
    }
    // The next Refresh looks for exactly this name; a page named otherwise would be built a second
    // time.
    page->SetName(std::string(PagePrefix) + std::to_string(pack));
    page->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (updating)
        if (auto* view = Owner().GetComponentInParent<CustomHorizontalScrollSnap>())
            view->AddChild(*page);
    // The first pack is never covered. The overlay is made before the page has its buttons, which
    // is why Refresh moves it to the end again after each one.
    if (pack >= 2) CoverIfLocked(*page, pack);
    return page;
}

void CreateCustomLevelButtons::CoverIfLocked(Engine::GameObject& page, int pack) {
    const LevelController* levels = LevelController::Instance();
    // Without a level controller the page stays uncovered.
    if (levels == nullptr || levels->PackUnlocked(pack)) return;
    // A page template may bring its own overlay; otherwise the overlay template gives one.
    Engine::GameObject* overlay = page.FindChild(OverlayName);
    if (overlay == nullptr) overlay = GetWorld().Instantiate(UnlockLevelsPackTemplate, &page);
    if (overlay == nullptr) return;
    // Refresh finds the overlay by this name to keep it on top, so an instance of the template
    // must take it as well.
    overlay->SetName(std::string(OverlayName));
    overlay->SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::RectTransform& rect = overlay->AddRect();
    // Anchors in opposite corners with zero offsets stretch the overlay over the whole page,
    // whatever its size.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.offsetMin = {0.0f, 0.0f};
    rect.offsetMax = {0.0f, 0.0f};
    SetPageAlpha(page, LockedPageAlpha);
    SetChildText(*overlay, "Coin/Text", std::to_string(LevelController::PackCoins(pack)));
    const GameManager* game = GameManager::Instance();
    // Without a player the text shows 0 stars against the score the pack needs.
    const int stars = game != nullptr && game->Player() != nullptr ? game->Player()->Score() : 0;
    SetChildText(*overlay, "Content/Text",
                 Velmora::Localisation::LocaliseText::FormatValues(
                     "LevelPack.Text", stars, LevelController::PackScore(pack)));
    // The pack number must reach both components even when they sit on inactive objects, hence the
    // wider search.
    if (auto* unlock = overlay->GetComponentInChildren<UnlockLevelsPack>(Engine::Inactive::Include))
        unlock->PackNumber = pack;
    if (auto* remover =
            overlay->GetComponentInChildren<UnlockPackOnMessage>(Engine::Inactive::Include))
        remover->PackNumber = pack;
}

Engine::GameObject& CreateCustomLevelButtons::ButtonsParent(Engine::GameObject& page) {
    Engine::GameObject* buttons = page.FindChild(ButtonsChildName);
    return buttons != nullptr ? *buttons : page;
}

void CreateCustomLevelButtons::RefreshButton(int levelNumber) {
    // Level 1 is at index 0. For level 0 the cast wraps to a huge index, but the test of
    // levelNumber comes first and keeps it from being used.
    const auto index = static_cast<std::size_t>(levelNumber - 1);
    auto* button = levelNumber >= 1 && index < buttons_.size() && buttons_[index]
                       ? buttons_[index]
                             ->GetComponent<Velmora::GameStructure::GameItems::Components::
                                                AbstractClasses::GameItemButtonBase>()
                       : nullptr;
    if (button == nullptr) {
        Engine::Log().warn("CreateCustomLevelButtons: no button for level {}", levelNumber);
        return;
    }
    button->Unlock();
}

bool CreateCustomLevelButtons::OnLevelUnlocked(const LevelUnlockedMessage& message) {
    RefreshButton(message.level);
    return true;
}
