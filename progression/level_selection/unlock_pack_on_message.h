#pragma once
// Takes a locked pack's overlay away, and the dimming off its page, once the pack unlocks.
#include "platform/engine/settings.h"
#include "progression/levels/messages/pack_unlocked_message.h"
#include "velmora/messaging/components/abstract_classes/run_on_message.h"

class UnlockPackOnMessage final
    : public Velmora::Messaging::Components::AbstractClasses::RunOnMessage<PackUnlockedMessage> {
public:
    int PackNumber = 0;

    static void DeclareSettings(Engine::Settings<UnlockPackOnMessage>& s) {
        RunOnMessage::DeclareSettings(s);
        s.Field("PackNumber", &UnlockPackOnMessage::PackNumber);
    }

    bool RunMethod(const PackUnlockedMessage& message) override;
};
