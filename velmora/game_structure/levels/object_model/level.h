/*
 * Describes one level as a game item: its targets, its progress, its bests and the stars won in
 * it. Stars are held as a bit field that changes through SetStarsWon, while the other values are
 * open fields set directly. CustomInitialisation loads the persisted part and UpdatePlayerPrefs
 * writes it back.
 */
#pragma once
#include <string>
#include <string_view>

#include "velmora/game_structure/game_items/object_model/game_item.h"

namespace Velmora::GameStructure::Levels::ObjectModel {

class Level : public GameItems::ObjectModel::GameItem {
public:
    static constexpr std::string_view TypeName = "Level";
    static constexpr std::string_view TypeNameFull =
        "Velmora::GameStructure::Levels::ObjectModel::Level";

    [[nodiscard]] std::string IdentifierBase() const override { return "Level"; }
    [[nodiscard]] std::string IdentifierBasePrefs() const override { return "L"; }

    // Limits which stars StarsWonCount counts; IsStarWon and StarWon do not look at it.
    int StarTotalCount = 3;
    float Star1Target = 10.0f;
    float Star2Target = 10.0f;
    float Star3Target = 10.0f;
    float Star4Target = 10.0f;
    float TimeTarget = 0.0f;
    int ScoreTarget = 0;
    int CoinTarget = 0;
    float Progress = 0.0f;  // of the current run, not persisted
    float ProgressBest = 0.0f;
    float TimeBest = 0.0f;  // seconds; 0 = none yet

    // Bit n - 1 is set when star n is won.
    [[nodiscard]] int StarsWon() const { return starsWon_; }
    // Replaces the whole bit field; StarWon changes a single star and leaves the others.
    void SetStarsWon(int value);
    [[nodiscard]] bool IsStarWon(int starNumber) const;
    void StarWon(int starNumber, bool isWon);
    [[nodiscard]] int StarsWonCount() const;

    // Star changes stay in memory until this writes them to the settings.
    void UpdatePlayerPrefs() override;

protected:
    void CustomInitialisation() override;
    void SendScoreChangedMessage(int newScore, int oldScore) override;
    void SendHighScoreChangedMessage(int newHighScore, int oldHighScore) override;
    void SendCoinsChangedMessage(int newCoins, int oldCoins) override;

private:
    // Written only by SetStarsWon, so that no change skips its message check.
    int starsWon_ = 0;
};

}  // namespace Velmora::GameStructure::Levels::ObjectModel
