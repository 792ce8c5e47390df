#pragma once
// The game's real dialog templates over a game manager and a dialog manager, with helpers to
// read what a dialog shows.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "tests/velmora/localisation/components/localised_game_fixture.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace VelmoraTest {

class DialogTest : public LocalisedGameTest {
protected:
    using DialogManager = Velmora::UI::Dialogs::Components::DialogManager;
    using DialogInstance = Velmora::UI::Dialogs::Components::DialogInstance;
    using Buttons = DialogInstance::DialogButtonsType;
    using Result = DialogInstance::DialogResultType;

    static inline const std::vector<std::string> kStandardButtons{"OkButton", "CancelButton",
                                                                  "YesButton", "NoButton"};

    void SetUp() override {
        LocalisedGameTest::SetUp();
        manager = &world->CreateObject("Dialogs").AddComponent<DialogManager>();
    }

    [[nodiscard]] static Engine::GameObject& Part(const DialogInstance& dialog,
                                                  std::string_view name) {
        Engine::GameObject* part = dialog.Owner().FindInChildren(name);
        if (part == nullptr) throw std::runtime_error("no part " + std::string(name));
        return *part;
    }
    [[nodiscard]] static std::string TextOf(const DialogInstance& dialog, std::string_view name) {
        return Part(dialog, name).GetComponent<Engine::Text>()->GetText();
    }
    [[nodiscard]] static bool Shows(const DialogInstance& dialog, std::string_view name) {
        return Part(dialog, name).ActiveInHierarchy();
    }
    [[nodiscard]] static std::vector<std::string> ShownButtons(const DialogInstance& dialog) {
        std::vector<std::string> shown;
        for (const std::string& name : kStandardButtons)
            if (Shows(dialog, name)) shown.push_back(name);
        return shown;
    }
    // What a player's tap on the button does.
    void Press(const DialogInstance& dialog, std::string_view button) {
        Frames(1);  // buttons listen from just before their first frame
        Part(dialog, button).GetComponent<Engine::Button>()->OnClick().Invoke();
    }
    // Long enough for every show or hide transition of the templates.
    void Settle() { Frames(40); }

    DialogManager* manager = nullptr;
};

}  // namespace VelmoraTest
