#pragma once
// The level pages: one page of `itemsPerPage` buttons per pack, named "LevelsPage-<pack>",
// and over every page of a locked pack a dimming overlay with the pack's coin price and the
// stars it needs. Refreshing adds pages only for levels that have none yet.
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/levels/components/create_level_buttons.h"
#include "velmora/messaging/subscription.h"

class LevelUnlockedMessage;

class CreateCustomLevelButtons final
    : public Velmora::GameStructure::Levels::Components::CreateLevelButtons {
public:
    static constexpr std::string_view PagePrefix = "LevelsPage-";
    static constexpr std::string_view OverlayName = "UnlockLevelsPack";
    // A page may keep its buttons in a child of this name, apart from its overlay.
    static constexpr std::string_view ButtonsChildName = "Buttons";
    static constexpr float LockedPageAlpha = 0.5f;

    int itemsPerPage = 16;
    std::string LevelsPageTemplate;
    std::string UnlockLevelsPackTemplate;

    static void DeclareSettings(Engine::Settings<CreateCustomLevelButtons>& s) {
        CreateGameItemButtonsBase::DeclareSettings(s);
        s.Field("itemsPerPage", &CreateCustomLevelButtons::itemsPerPage)
            .Field("LevelsPageTemplate", &CreateCustomLevelButtons::LevelsPageTemplate)
            .Field("UnlockLevelsPackTemplate", &CreateCustomLevelButtons::UnlockLevelsPackTemplate);
    }

    void Refresh(bool updating);
    // Plays the unlock of the level's button.
    void RefreshButton(int levelNumber);
    [[nodiscard]] const std::vector<Engine::Ref<Engine::GameObject>>& Buttons() const {
        return buttons_;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::GameObject* CreatePage(int pack, bool updating);
    [[nodiscard]] static Engine::GameObject& ButtonsParent(Engine::GameObject& page);
    void CoverIfLocked(Engine::GameObject& page, int pack);
    bool OnLevelUnlocked(const LevelUnlockedMessage& message);

    std::vector<Engine::Ref<Engine::GameObject>> buttons_;
    Velmora::Messaging::Subscription levelUnlocked_;
};
