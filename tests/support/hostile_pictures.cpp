#include "support/hostile_pictures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace quorvale::test {
namespace {

void appendBigEndian(std::string& bytes, std::uint32_t value, int count) {
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
}

// ---- JPEG

constexpr int kBlockSide = 8;
constexpr int kLongestRunBits = 14;  // An end-of-band run of up to 2^15 - 1 blocks.
constexpr int kRunCodeBits = 4;      // Each of the 15 run lengths has a code of 4 bits: its own number.

// Entropy-coded data: the first bit in the highest place, and a zero after each 0xFF.
class ScanBits {
public:
    void put(std::uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            byte_ = static_cast<std::uint8_t>(byte_ << 1 | (value >> bit & 1));
            if (++filled_ == 8) flush();
        }
    }

    std::string finish() {
        while (filled_ != 0) put(1, 1);
        return std::move(bytes_);
    }

private:
    void flush() {
        bytes_ += static_cast<char>(byte_);
        if (byte_ == 0xFF) bytes_ += '\0';
        byte_ = 0;
        filled_ = 0;
    }

    std::string bytes_;
    std::uint8_t byte_ = 0;
    int filled_ = 0;
};

void appendSegment(std::string& jpeg, std::uint8_t marker, std::string_view content) {
    jpeg += '\xFF';
    jpeg += static_cast<char>(marker);
    appendBigEndian(jpeg, static_cast<std::uint32_t>(content.size() + 2), 2);
    jpeg += content;
}

std::string scanHeader(std::uint8_t first, std::uint8_t last) {
    return {'\x01', '\x01', '\x00', static_cast<char>(first), static_cast<char>(last), '\x00'};
}

// Every block of the band ends at once, in runs as long as the format allows.
std::string emptyBands(int blocks) {
    ScanBits bits;
    while (blocks > 0) {
        const int run = std::min(blocks, (2 << kLongestRunBits) - 1);
        const int run_bits = std::bit_width(static_cast<unsigned>(run)) - 1;
        bits.put(run_bits, kRunCodeBits);
        bits.put(run - (1 << run_bits), run_bits);
        blocks -= run;
    }
    return bits.finish();
}

// ---- PNG

constexpr std::uint32_t kRepeatLength = 258;  // The longest that one copy of deflate repeats.

std::uint32_t crc32(std::string_view bytes) {
    static const auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < table.size(); ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) crc = kTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFF;
}

std::uint32_t adler32(std::string_view bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

std::uint32_t adler32OfRepeats(char byte, std::size_t count) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t i = 0; i < count; ++i) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// Deflate's bits: the first in the lowest place; Huffman codes from their highest bit.
class DeflateBits {
public:
    void put(std::uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit) putBit(value >> bit & 1);
    }
    void putCode(std::uint32_t code, int length) {
        for (int bit = length - 1; bit >= 0; --bit) putBit(code >> bit & 1);
    }

    std::string finish() {
        if (filled_ != 0) bytes_ += static_cast<char>(byte_);
        return std::move(bytes_);
    }

private:
    void putBit(std::uint32_t bit) {
        byte_ = static_cast<std::uint8_t>(byte_ | bit << filled_);
        if (++filled_ == 8) {
            bytes_ += static_cast<char>(byte_);
            byte_ = 0;
            filled_ = 0;
        }
    }

    std::string bytes_;
    std::uint8_t byte_ = 0;
    int filled_ = 0;
};

// A zlib stream of one 'a' and `repeats` copies of 258 more, two bits each: one block of codes made for it.
std::string zlibOfRepeats(std::size_t repeats) {
    // Code lengths, in their code's own alphabet: 1 and 2, and runs of zeros (17: 3 to 10, 18: 11 to 138).
    enum : std::uint32_t { kOne = 0b00, kTwo = 0b01, kShortZeros = 0b10, kLongZeros = 0b11 };
    constexpr int kOrder[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

    DeflateBits bits;
    bits.put(1, 1);          // The last block,
    bits.put(2, 2);          // with codes of its own:
    bits.put(286 - 257, 5);  // literals and lengths up to 285 (258 bytes),
    bits.put(0, 5);          // one distance (1 byte back),
    bits.put(19 - 4, 4);     // and every code length's code length.
    for (const int symbol : kOrder) bits.put(symbol == 1 || symbol == 2 || symbol == 17 || symbol == 18 ? 2 : 0, 3);
    const auto zeros = [&](std::uint32_t count) {
        while (count >= 11) {
            const std::uint32_t run = std::min<std::uint32_t>(count, 138);
            bits.putCode(kLongZeros, 2);
            bits.put(run - 11, 7);
            count -= run;
        }
        if (count > 0) {
            bits.putCode(kShortZeros, 2);
            bits.put(count - 3, 3);
        }
    };
    zeros('a');
    bits.putCode(kTwo, 2);  // 'a'
    zeros(256 - 'a' - 1);
    bits.putCode(kTwo, 2);  // The end of the block.
    zeros(285 - 256 - 1);
    bits.putCode(kOne, 2);  // 258 bytes
    bits.putCode(kOne, 2);  // 1 byte back.

    // Then, by length and symbol: 285 is 0, 'a' 10 and the end 11; the one distance is 0.
    bits.putCode(0b10, 2);
    for (std::size_t i = 0; i < repeats; ++i) bits.putCode(0b00, 2);
    bits.putCode(0b11, 2);

    std::string stream = "\x78\xDA";
    stream += bits.finish();
    appendBigEndian(stream, adler32OfRepeats('a', 1 + repeats * kRepeatLength), 4);
    return stream;
}

std::string zlibStored(std::string_view bytes) {
    std::string stream = "\x78\x01\x01";
    const auto length = static_cast<std::uint16_t>(bytes.size());
    stream += static_cast<char>(length & 0xFF);
    stream += static_cast<char>(length >> 8);
    stream += static_cast<char>(~length & 0xFF);
    stream += static_cast<char>((~length >> 8) & 0xFF);
    stream += bytes;
    appendBigEndian(stream, adler32(bytes), 4);
    return stream;
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()), 4);
    std::string checked(type);
    checked += data;
    png += checked;
    appendBigEndian(png, crc32(checked), 4);
}

}  // namespace

std::string progressiveJpeg(int width, int height, int ac_scans) {
    const int blocks = (width / kBlockSide) * (height / kBlockSide);
    std::string jpeg = "\xFF\xD8";
    appendSegment(jpeg, 0xDB, '\0' + std::string(64, '\x01'));
    std::string frame = "\x08";
    appendBigEndian(frame, height, 2);
    appendBigEndian(frame, width, 2);
    frame += std::string("\x01\x01\x11\x00", 4);
    appendSegment(jpeg, 0xC2, frame);
    // The first coefficients: one code, of one bit, for "no change".
    appendSegment(jpeg, 0xC4, std::string("\x00\x01", 2) + std::string(15, '\0') + '\0');
    // The others: the 15 lengths of an end-of-band run.
    std::string runs = std::string("\x10\0\0\0\x0F", 5) + std::string(12, '\0');
    for (int r = 0; r <= kLongestRunBits; ++r) runs += static_cast<char>(r << 4);
    appendSegment(jpeg, 0xC4, runs);

    appendSegment(jpeg, 0xDA, scanHeader(0, 0));
    jpeg += std::string(static_cast<std::size_t>(blocks + 7) / 8, '\0');
    const std::string band = emptyBands(blocks);
    for (int i = 0; i < ac_scans; ++i) {
        appendSegment(jpeg, 0xDA, scanHeader(1, 63));
        jpeg += band;
    }
    return jpeg + "\xFF\xD9";
}

std::string pngWithTexts(int chunks, std::size_t text_bytes) {
    std::string png = "\x89PNG\r\n\x1A\n";
    std::string header;
    appendBigEndian(header, 1, 4);
    appendBigEndian(header, 1, 4);
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8 bits of grey, not interlaced.
    appendChunk(png, "IHDR", header);
    // Keyword, compressed by deflate, no language, no translated keyword.
    const std::string text = std::string("Comment\0\x01\x00\0\0", 12) + zlibOfRepeats(text_bytes / kRepeatLength);
    for (int i = 0; i < chunks; ++i) appendChunk(png, "iTXt", text);
    appendChunk(png, "IDAT", zlibStored(std::string("\x00\x80", 2)));
    appendChunk(png, "IEND", "");
    return png;
}

std::string withChunk(std::string png, std::string_view type, std::string_view data) {
    constexpr std::size_t kEndBytes = 12;
    std::string chunk;
    appendChunk(chunk, type, data);
    return png.insert(png.size() - kEndBytes, chunk);
}

}  // namespace quorvale::test
