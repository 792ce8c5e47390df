#pragma once
// When a newly won star of the results lights up, and whether coins burst from it.
namespace StarDisplay {

// Seconds after the results open: the first star at 1.0, the second at 1.5, the third at 2.0.
[[nodiscard]] float DelaySeconds(int starBit);
inline constexpr float CoinEffectDelaySeconds = 0.25f;
inline constexpr float FadeInSeconds = 0.3f;

// Only the second and third star carry coins, and only when the play earned some.
[[nodiscard]] bool ShowsCoinEffect(int starBit, int starsWon, int coins);

}  // namespace StarDisplay
