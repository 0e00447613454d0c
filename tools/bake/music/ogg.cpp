/*
 * Encodes and decodes Ogg Vorbis by giving libsndfile a byte vector in place of a file. The five
 * callbacks get the MemoryFile as their user pointer and share its bytes and position. Encoding
 * closes the stream first and then rewrites the serial number and checksum of each page, since the
 * bytes are complete only after the close.
 */
#include "bake/music/ogg.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace bake::music {
namespace {

// A growable byte file for libsndfile's virtual I/O.
struct MemoryFile {
    std::vector<std::uint8_t> bytes;
    // Seek keeps it from 0 to the size, so Read and Write start inside the bytes or at their end.
    sf_count_t position = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->position : Length(user);
    file->position = std::clamp<sf_count_t>(base + offset, 0, Length(user));
    return file->position;
}

sf_count_t Read(void* to, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    // Gives what is left when less than asked: at position 8 of 10, a request for 4 yields 2, and
    // at the end 0.
    const sf_count_t n = std::clamp<sf_count_t>(Length(user) - file->position, 0, count);
    std::memcpy(to, file->bytes.data() + file->position, static_cast<size_t>(n));
    file->position += n;
    return n;
}

sf_count_t Write(const void* from, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const auto end = static_cast<size_t>(file->position + count);
    // Grows only when the write passes the end, so a write after seeking back replaces bytes in
    // place.
    if (end > file->bytes.size()) file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->position, from, static_cast<size_t>(count));
    file->position += count;
    return count;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

SF_VIRTUAL_IO VirtualIo() {
    return {Length, Seek, Read, Write, Tell};
}

// The page checksum of Ogg: CRC-32, polynomial 0x04C11DB7, no reflection, zero start.
std::uint32_t OggCrc(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    // Takes in one byte per step: the table holds the effect of the eight shifts for the top byte.
    for (std::uint8_t b : bytes) crc = (crc << 8) ^ table[((crc >> 24) ^ b) & 0xFF];
    return crc;
}

// Walks the pages from one header to the next and returns false if one is cut short or lacks the
// "OggS" mark.
bool SetSerial(std::vector<std::uint8_t>& ogg, std::uint32_t serial) {
    size_t at = 0;
    while (at < ogg.size()) {
        if (ogg.size() - at < 27 || std::memcmp(ogg.data() + at, "OggS", 4) != 0) return false;
        const size_t segments = ogg[at + 26];
        if (ogg.size() - at < 27 + segments) return false;
        size_t body = 0;
        // The segment table gives the body's length: two segments of 255 and 10 make a body of 265
        // and a page of 27 + 2 + 265 = 294 bytes.
        for (size_t s = 0; s < segments; ++s) body += ogg[at + 27 + s];
        const size_t page = 27 + segments + body;
        if (ogg.size() - at < page) return false;
        // The serial number is at bytes 14 to 17, low byte first.
        for (int i = 0; i < 4; ++i) ogg[at + 14 + i] = static_cast<std::uint8_t>(serial >> (8 * i));
        // The checksum is defined over the page with its own field set to zero.
        std::memset(ogg.data() + at + 22, 0, 4);
        const std::uint32_t crc = OggCrc(std::span(ogg.data() + at, page));
        for (int i = 0; i < 4; ++i) ogg[at + 22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
        at += page;
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeOgg(std::span<const float> interleaved, int channels, int sampleRate,
                                    double quality, std::uint32_t serial, std::string& error) {
    MemoryFile file;
    SF_VIRTUAL_IO io = VirtualIo();
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* sound = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!sound) {
        error = sf_strerror(nullptr);
        return {};
    }
    sf_command(sound, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The Vorbis writer fails on very large writes, so the samples go in blocks.
    constexpr sf_count_t kBlock = 4096;
    // Counts whole frames; samples that do not fill a last frame are left out.
    const auto frames = static_cast<sf_count_t>(interleaved.size() / static_cast<size_t>(channels));
    for (sf_count_t at = 0; at < frames; at += kBlock) {
        const sf_count_t n = std::min(kBlock, frames - at);
        if (sf_writef_float(sound, interleaved.data() + at * channels, n) != n) {
            error = sf_strerror(sound);
            sf_close(sound);
            return {};
        }
    }
    // Closing writes what the encoder still holds, so it must come before the pages are changed.
    sf_close(sound);
    if (!SetSerial(file.bytes, serial)) {
        error = "the encoder wrote a stream that is not a sequence of Ogg pages";
        return {};
    }
    return std::move(file.bytes);
}

std::optional<DecodedAudio> DecodeOgg(std::span<const std::uint8_t> bytes) {
    MemoryFile file;
    // Copies the input, because MemoryFile owns its bytes.
    file.bytes.assign(bytes.begin(), bytes.end());
    SF_VIRTUAL_IO io = VirtualIo();
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound) return std::nullopt;
    DecodedAudio audio;
    audio.channels = info.channels;
    audio.sampleRate = info.samplerate;
    std::vector<float> block(4096 * static_cast<size_t>(info.channels));
    for (;;) {
        // Counts are in frames, so a block holds 4096 times the channel count; 0 means the end.
        const sf_count_t n = sf_readf_float(sound, block.data(), 4096);
        if (n <= 0) break;
        audio.samples.insert(audio.samples.end(), block.begin(), block.begin() + n * info.channels);
    }
    sf_close(sound);
    return audio;
}

}  // namespace bake::music
