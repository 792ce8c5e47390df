#pragma once
// Small sound files made by the tests: silent PCM WAV and the headers of an Ogg Vorbis file.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Sdl {

inline void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

inline void PutText(std::vector<std::uint8_t>& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// listData fills a chunk before the format, which readers skip; an odd size is padded.
inline std::vector<std::uint8_t> SilentWav(int rate, int channels, double seconds,
                                           const std::string& listData = "abcd") {
    const int blockAlign = channels * 2;
    const auto dataSize =
        static_cast<std::uint32_t>(seconds * rate) * static_cast<std::uint32_t>(blockAlign);
    std::vector<std::uint8_t> bytes;
    PutText(bytes, "RIFF");
    const std::uint32_t listSize = static_cast<std::uint32_t>(listData.size());
    PutLittleEndian(bytes, 36 + 8 + listSize + listSize % 2 + dataSize, 4);
    PutText(bytes, "WAVE");
    PutText(bytes, "LIST");
    PutLittleEndian(bytes, listSize, 4);
    PutText(bytes, listData);
    if (listSize % 2 != 0) {
        bytes.push_back(0);
    }
    PutText(bytes, "fmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, static_cast<std::uint64_t>(channels), 2);
    PutLittleEndian(bytes, static_cast<std::uint64_t>(rate), 4);
    PutLittleEndian(bytes, static_cast<std::uint64_t>(rate * blockAlign), 4);
    PutLittleEndian(bytes, static_cast<std::uint64_t>(blockAlign), 2);
    PutLittleEndian(bytes, 16, 2);
    PutText(bytes, "data");
    PutLittleEndian(bytes, dataSize, 4);
    bytes.resize(bytes.size() + dataSize, 0);
    return bytes;
}

inline void OggPage(std::vector<std::uint8_t>& bytes, std::uint64_t granule,
                    const std::vector<std::uint8_t>& packet) {
    PutText(bytes, "OggS");
    bytes.push_back(0);  // version
    bytes.push_back(0);  // flags
    PutLittleEndian(bytes, granule, 8);
    PutLittleEndian(bytes, 1, 4);  // stream
    PutLittleEndian(bytes, 0, 4);  // page number
    PutLittleEndian(bytes, 0, 4);  // checksum (not checked by a length reader)
    bytes.push_back(1);            // one segment
    bytes.push_back(static_cast<std::uint8_t>(packet.size()));
    bytes.insert(bytes.end(), packet.begin(), packet.end());
}

// Only what a length reader looks at: the identification packet and a last page.
inline std::vector<std::uint8_t> VorbisHeaders(int rate, std::uint64_t samples) {
    std::vector<std::uint8_t> identification{1};
    PutText(identification, "vorbis");
    PutLittleEndian(identification, 0, 4);  // version
    identification.push_back(2);            // channels
    PutLittleEndian(identification, static_cast<std::uint64_t>(rate), 4);
    identification.resize(identification.size() + 12, 0);  // bitrates
    identification.push_back(0xb8);
    identification.push_back(1);
    std::vector<std::uint8_t> bytes;
    OggPage(bytes, 0, identification);
    OggPage(bytes, samples / 2, {1, 2, 3});
    OggPage(bytes, samples, {4, 5, 6});
    return bytes;
}

inline void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace Sdl
