#pragma once
// When a newly won star of the results lights up, and whether coins burst from it.
namespace StarDisplay {

// Seconds after the results open: the first star at 1.0, the second at 1.5, the third at 2.0.
[[nodiscard]] float DelaySeconds(int starBit);
inline constexpr float CoinEffectDelaySeconds = 0.25f;
inline constexpr float FadeInSeconds = 0.3f;
// A star without an animation of its own pops in from this many times its size.
inline constexpr float PopScale = 1.6f;

// Only the second and third star carry coins, and only when the play earned some.
[[nodiscard]] bool ShowsCoinEffect(int starBit, int starsWon, int coins);

}  // namespace StarDisplay
