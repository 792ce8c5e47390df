#pragma once
// A coin reward flies to the coin counter before it is counted: the icon appears at the given
// point with "+ n", moves to the counter of the current orientation, and 1.5 s after the start
// the coins are added, the coin sound plays and the icon is hidden. A scene that ends during the
// flight still hands the coins over.
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"

class AddCoinsAnimated : public Engine::Component {
public:
    static constexpr std::string_view TypeNameFull = "AddCoinsAnimated";
    static constexpr std::string_view CoinsSound = "Audio/Effects/Coins";
    static constexpr float MoveDelaySeconds = 0.5f;
    static constexpr float MoveSeconds = 0.5f;
    static constexpr float GrantSeconds = 1.5f;

    // The flying icon, with a child text "Coin" and an animation.
    Engine::Ref<Engine::GameObject> bonusCoins;
    // The coin counters the icon flies to.
    Engine::Ref<Engine::GameObject> landscapeImage;
    Engine::Ref<Engine::GameObject> portraitImage;

    static void DeclareSettings(Engine::Settings<AddCoinsAnimated>& s) {
        s.Field("bonusCoins", &AddCoinsAnimated::bonusCoins)
            .Field("landscapeImage", &AddCoinsAnimated::landscapeImage)
            .Field("portraitImage", &AddCoinsAnimated::portraitImage);
    }

    // position is the icon's starting point in its parent's space.
    void AnimateCoinsAdding(int coins, Engine::Vector3 position);
    // Through the scene's object named "AddCoinsAnimated", from the icon's own place; a scene
    // without one adds the coins to the player at once and saves them.
    static void GrantCoins(Engine::World& world, int coins);

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] Engine::Vector3 Destination() const;
    Engine::Routine GrantLater();

    std::vector<int> waiting_;
};
