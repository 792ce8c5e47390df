/*
 * Checks the length in seconds worked out from a sound file's bytes, which is an empty optional
 * when the bytes give none.
 */
#include <gtest/gtest.h>

#include "platform/sdl/clip_length.h"
#include "tests/platform/sdl/sound_files.h"

namespace Sdl {
namespace {

TEST(ClipSeconds, WavLengthComesFromItsDataAndFormat) {
    EXPECT_DOUBLE_EQ(*ClipSeconds(SilentWav(22050, 1, 0.5)), 0.5);
    EXPECT_DOUBLE_EQ(*ClipSeconds(SilentWav(44100, 2, 1.25)), 1.25);
    EXPECT_DOUBLE_EQ(*ClipSeconds(SilentWav(8000, 1, 0.25, "odd")), 0.25);
}

TEST(ClipSeconds, VorbisLengthComesFromTheLastPage) {
    // 96000 samples at 48000 a second make 2 seconds.
    EXPECT_DOUBLE_EQ(*ClipSeconds(VorbisHeaders(48000, 96000)), 2.0);
}

TEST(ClipSeconds, OtherOrDamagedFilesHaveNoLength) {
    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(ClipSeconds(text));
    EXPECT_FALSE(ClipSeconds({}));

    auto cut = SilentWav(8000, 1, 0.1);
    cut.resize(40);  // ends inside the format chunk
    EXPECT_FALSE(ClipSeconds(cut));

    // A rate of zero must give no length, as the sample count cannot be divided by it.
    auto noRate = VorbisHeaders(0, 1000);
    EXPECT_FALSE(ClipSeconds(noRate));
    const auto vorbis = VorbisHeaders(48000, 96000);
    EXPECT_FALSE(ClipSeconds(std::span(vorbis).first(30)));
}

}  // namespace
}  // namespace Sdl
