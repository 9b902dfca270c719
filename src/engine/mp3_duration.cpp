/*
 * Works out how long an MP3 plays by adding up the samples its frames stand for and dividing by
 * the sample rate. The walk starts behind an ID3v2 tag, reads a header at the current offset, and
 * moves on by that frame's length, or by one byte where no valid header starts. The first frame is
 * also searched for encoder information; if it has some, it adds no samples itself, and the delay
 * and padding it names come off the total.
 */
#include "engine/mp3_duration.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

namespace {

struct FrameHeader {
    std::size_t length;
    int samples;
    int sampleRate;
};

std::size_t skipId3v2(const std::string& bytes) {
    if (bytes.size() < 10 || bytes.compare(0, 3, "ID3") != 0) return 0;
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]) & 0x7f); };
    // The size holds 7 bits in each of four bytes: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so the
    // sound starts at 267, or at 277 with a footer. An offset beyond the data simply ends the
    // caller's loop before it starts.
    std::size_t size = (b(6) << 21) | (b(7) << 14) | (b(8) << 7) | b(9);
    bool footer = (static_cast<unsigned char>(bytes[5]) & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

std::optional<FrameHeader> readHeader(const std::string& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return std::nullopt;
    auto u = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    if (u(0) != 0xff || (u(1) & 0xe0) != 0xe0) return std::nullopt;
    int version = (u(1) >> 3) & 3;  // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
    int layer = (u(1) >> 1) & 3;    // 1: layer III
    int bitrateIndex = (u(2) >> 4) & 15;
    int rateIndex = (u(2) >> 2) & 3;
    int padding = (u(2) >> 1) & 1;
    // Besides reserved values this turns away bitrate index 0, which names no bitrate to compute a
    // length from, and indexes 15 and 3, which lie beyond the ends of the tables below.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;

    static constexpr std::array<int, 15> mpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> mpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<int, 3> mpeg1Rates{44100, 48000, 32000};
    bool mpeg1 = version == 3;
    int divisor = version == 3 ? 1 : (version == 2 ? 2 : 4);
    int sampleRate = mpeg1Rates[static_cast<std::size_t>(rateIndex)] / divisor;
    int bitrate = (mpeg1 ? mpeg1Kbps : mpeg2Kbps)[static_cast<std::size_t>(bitrateIndex)] * 1000;
    int samples = mpeg1 ? 1152 : 576;
    // Whole-number division drops the fraction, and the padding bit adds one byte: 1152 / 8 *
    // 128000 / 44100 gives 417, or 418 with padding.
    auto length = static_cast<std::size_t>(samples / 8 * bitrate / sampleRate + padding);
    if (length < 4) return std::nullopt;
    return FrameHeader{length, samples, sampleRate};
}

// An encoder's information frame ("Xing" or "Info") carries no sound; a LAME tag inside it says how many
// samples of encoder delay and padding the first and last frames hold.
struct InfoFrame {
    bool found = false;
    int delayAndPadding = 0;
};

InfoFrame readInfoFrame(const std::string& bytes, std::size_t at, const FrameHeader& header) {
    std::string frame = bytes.substr(at, header.length);
    std::size_t tag = frame.find("Xing");
    if (tag == std::string::npos) tag = frame.find("Info");
    // A match further in than byte 40 is taken for chance bytes of sound, so the frame still
    // counts.
    if (tag == std::string::npos || tag > 40) return {};
    InfoFrame info{true, 0};
    std::size_t lame = frame.find("LAME", tag);
    if (lame != std::string::npos && lame + 24 <= frame.size()) {
        auto u = [&](std::size_t i) { return static_cast<unsigned char>(frame[lame + i]); };
        // Two 12-bit numbers share three bytes: 0x24, 0x04, 0x50 give a delay of 0x240 = 576 and a
        // padding of 0x450 = 1104.
        int delay = (u(21) << 4) | (u(22) >> 4);
        int padding = ((u(22) & 0x0f) << 8) | u(23);
        info.delayAndPadding = delay + padding;
    }
    return info;
}

}  // namespace

std::optional<double> mp3DurationMs(const std::string& bytes) {
    std::size_t at = skipId3v2(bytes);
    long long samples = 0;
    int sampleRate = 0;
    bool first = true;
    int trimmed = 0;
    while (at + 4 <= bytes.size()) {
        auto header = readHeader(bytes, at);
        if (!header) {
            ++at;  // resynchronise after junk
            continue;
        }
        InfoFrame info = first ? readInfoFrame(bytes, at, *header) : InfoFrame{};
        first = false;
        if (info.found) {
            trimmed = info.delayAndPadding;
        } else {
            samples += header->samples;
            sampleRate = header->sampleRate;
        }
        at += header->length;
    }
    // Only a frame counted as sound sets the rate, so data with no frames, or with an information
    // frame alone, ends here and the division below cannot be by zero.
    if (sampleRate == 0) return std::nullopt;
    // 100 frames of 1152 samples less 1680 trimmed leave 113520, which at 44100 Hz is about 2574
    // ms. The clamp keeps a trim larger than the sound from giving a negative time.
    return 1000.0 * static_cast<double>(std::max(0LL, samples - trimmed)) / sampleRate;
}

}  // namespace engine
