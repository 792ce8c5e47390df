#pragma once
// The contact dialog's form: the player's name, e-mail address and message, checked and sent as
// a form to the game's contact endpoint. Every answer the endpoint gives counts as delivered and
// clears the message; no answer at all (no connection, a timeout, playing offline) keeps every
// field and says the message could not be sent.
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/input_field.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"

class ContactController final : public Engine::Component,
                                public Velmora::UI::Dialogs::Components::DialogActions {
public:
    static constexpr std::string_view TypeNameFull = "ContactController";
    static constexpr std::string_view MessageDialog = "GeneralMessageOkButton";

    // A path ("/contact") is taken below the game's backend address.
    std::string ContactUrl = "/contact";

    static void DeclareSettings(Engine::Settings<ContactController>& s) {
        s.Field("ContactUrl", &ContactController::ContactUrl);
    }

    // 4 to 99 UTF-16 code units.
    [[nodiscard]] static bool IsUsernameValid(std::string_view username);

    void Send();
    void ShowInfoDialogWithText(const std::string& message) const;
    [[nodiscard]] bool Sending() const { return sending_; }

    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

protected:
    void Start() override;

private:
    [[nodiscard]] Engine::InputField* Field(std::string_view name) const;
    [[nodiscard]] std::string Text(std::string_view field) const;
    // The first failing check's text key; empty when the form may go.
    [[nodiscard]] std::string Refusal() const;
    [[nodiscard]] std::string Address() const;
    void Sent(bool answered);

    bool sending_ = false;
};
