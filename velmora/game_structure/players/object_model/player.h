#pragma once
// A local player. Its inherited score and coins are the player's total score and coin purse.
#include <string>
#include <string_view>

#include "velmora/game_structure/game_items/object_model/game_item.h"

namespace Velmora::GameStructure::Players::ObjectModel {

class Player : public GameItems::ObjectModel::GameItem {
public:
    static constexpr std::string_view TypeName = "Player";
    static constexpr std::string_view TypeNameFull =
        "Velmora::GameStructure::Players::ObjectModel::Player";

    [[nodiscard]] std::string IdentifierBase() const override { return "Player"; }
    [[nodiscard]] std::string IdentifierBasePrefs() const override { return "P"; }

    int MaximumWorld = 0;
    int MaximumLevel = 0;
    int SelectedWorld = 0;
    int SelectedLevel = 0;

    [[nodiscard]] const std::string& CustomName() const { return customName_; }
    void SetCustomName(std::string value);
    [[nodiscard]] int Lives() const { return lives_; }
    void SetLives(int value);
    [[nodiscard]] float Health() const { return health_; }
    void SetHealth(float value);
    [[nodiscard]] bool IsGameWon() const { return isGameWon_; }
    // Winning is delivered at once, and only on the change to won.
    void SetIsGameWon(bool value);

    void UpdatePlayerPrefs() override;
    // Back to a fresh player: no progress, full health, the game manager's default lives.
    virtual void Reset();

    static constexpr float FullHealth = 1.0f;
    // More lives than any player gathers by refills and purchases; stored counts are held below
    // it, so that no sum of lives can overflow.
    static constexpr int MostLives = 9999;

protected:
    void CustomInitialisation() override;
    void SendScoreChangedMessage(int newScore, int oldScore) override;
    void SendHighScoreChangedMessage(int newHighScore, int oldHighScore) override;
    void SendCoinsChangedMessage(int newCoins, int oldCoins) override;

private:
    std::string customName_;
    int lives_ = 0;
    float health_ = FullHealth;
    bool isGameWon_ = false;
};

}  // namespace Velmora::GameStructure::Players::ObjectModel
