#pragma once
// Keeps the image shown by a graphic on its object in the current language: LocaliseImage for
// an interface image, LocaliseSpriteRenderer for a sprite renderer in the world.
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/image.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/localisation/object_model/localisable_sprite.h"
#include "velmora/messaging/components/abstract_classes/run_on_message.h"

namespace Velmora::Localisation::Components {

template <class Shown>
class LocaliseSprite final : public Messaging::Components::AbstractClasses::RunOnMessage<
                                 Messages::LocalisationChangedMessage> {
public:
    ObjectModel::LocalisableSprite Sprite;

    static void DeclareSettings(Engine::Settings<LocaliseSprite>& s) {
        RunOnMessage::DeclareSettings(s);
        s.Field("Sprite", &LocaliseSprite::Sprite);
    }

    bool RunMethod(const Messages::LocalisationChangedMessage& /*message*/) override {
        Localise();
        return true;
    }

protected:
    void Awake() override {
        shown_ = Owner().template GetComponent<Shown>();
        if (!shown_)
            Engine::Log().warn("{} on '{}': the object has nothing that shows an image", TypeName(),
                               Owner().PathFromRoot());
        Localise();
        RunOnMessage::Awake();
    }

private:
    void Localise() {
        // No sprite for the language (and no default) shows the graphic without an image.
        if (Shown* shown = shown_.Get()) shown->SetSprite(Sprite.GetSprite(true).value_or(""));
    }

    Engine::Ref<Shown> shown_;
};

using LocaliseImage = LocaliseSprite<Engine::Image>;
using LocaliseSpriteRenderer = LocaliseSprite<Engine::SpriteRenderer>;

}  // namespace Velmora::Localisation::Components
