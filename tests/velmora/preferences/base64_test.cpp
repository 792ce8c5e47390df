/*
 * Checks EncodeBase64 and DecodeBase64 against known pairs in both directions, against each other
 * over all byte values, and on malformed text. Decoding returns an optional that is empty for text
 * it refuses.
 */
#include "velmora/preferences/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Preferences {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesTheStandardVectors) {
    // The last pair reaches the two symbols of the standard alphabet that are neither letters nor
    // digits: the bytes fb ff split into the six-bit values 62, 63 and 60, giving "+/8" and one
    // padding sign.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(EncodeBase64(Bytes(plain)), encoded);
        EXPECT_EQ(DecodeBase64(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, RoundTripsEveryByteValue) {
    std::vector<std::uint8_t> all;
    for (int value = 0; value < 256; ++value) all.push_back(static_cast<std::uint8_t>(value));
    // Dropping 0 to 4 bytes gives lengths from 256 down to 252, which covers each remainder by 3
    // and so each amount of padding.
    for (std::size_t length = 0; length <= 4; ++length) {
        std::vector<std::uint8_t> bytes(all.begin(), all.end() - static_cast<long>(length));
        EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
    }
}

TEST(Base64Test, RefusesTextThatIsNotPaddedStandardBase64) {
    for (std::string_view bad :
         {"Zg", "Zm9", "Zg=", "Z===", "Zm=v", "Zm9v-_==", "Zm 9v", "====", "Zm9v\n"}) {
        EXPECT_FALSE(DecodeBase64(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace Velmora::Preferences
