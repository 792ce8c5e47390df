#pragma once
// A granted boost flies to its button before it is counted: the icon appears at the given
// point with "+ n", moves to the boost button of the current orientation, and 1.5 s after the
// start the boost is added and the icon hidden. A scene that ends during the flight still
// hands the boost over.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "progression/boosts/boost_item.h"

class AddBoostAnimated : public Engine::Component {
public:
    static constexpr std::string_view TypeNameFull = "AddBoostAnimated";
    static constexpr float MoveDelaySeconds = 0.5f;
    static constexpr float MoveSeconds = 0.5f;
    static constexpr float GrantSeconds = 1.5f;

    // The flying icon, with a child text "Boost".
    Engine::Ref<Engine::GameObject> bonusBoost;
    Engine::Ref<Engine::GameObject> landscapeImage;
    Engine::Ref<Engine::GameObject> portraitImage;

    static void DeclareSettings(Engine::Settings<AddBoostAnimated>& s) {
        s.Field("bonusBoost", &AddBoostAnimated::bonusBoost)
            .Field("landscapeImage", &AddBoostAnimated::landscapeImage)
            .Field("portraitImage", &AddBoostAnimated::portraitImage);
    }

    void AnimateBoostAdding(const BoostItem& item, int number, Engine::Vector3 position,
                            Engine::Vector3 offset);

protected:
    void OnDestroy() override;

private:
    struct Grant {
        std::string key;
        int number = 0;
    };

    [[nodiscard]] Engine::Vector3 Destination(Engine::Vector3 start) const;
    Engine::Routine GrantLater();
    void GrantWaiting();

    std::vector<Grant> waiting_;
};
