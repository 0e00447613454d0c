/*
 * Writes and reads integers in little-endian order whatever the machine's own byte order. Reads go
 * through Take, which checks the length and moves the position.
 */
#include "data/saves/binary_stream.h"

#include <algorithm>

#include "data/saves/save_errors.h"

namespace Kestrad::Saves {

void BinaryWriter::WriteUInt16(std::uint16_t value) {
    buffer_.push_back(static_cast<std::uint8_t>(value & 0xff));
    buffer_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    // Unsigned bits keep the shifts free of sign extension: -2 is written as FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        buffer_.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xff));
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteBytes(std::string_view bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> BinaryReader::Take(size_t count) {
    // The check precedes the move, so a failed read leaves the position where it was.
    if (count > Remaining()) throw SaveFormatError(SaveFormatError::EndOfData);
    auto part = data_.subspan(position_, count);
    position_ += count;
    return part;
}

std::uint16_t BinaryReader::ReadUInt16() {
    auto bytes = Take(2);
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::int32_t BinaryReader::ReadInt32() {
    auto bytes = Take(4);
    std::uint32_t bits = 0;
    // Starts from the last byte, the most significant: 01 02 00 00 gives 0x0201, or 513.
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | bytes[static_cast<size_t>(i)];
    return static_cast<std::int32_t>(bits);
}

std::span<const std::uint8_t> BinaryReader::ReadUpTo(size_t count) {
    // Clamping means a short remainder is returned as it is, and an empty span at the end, instead
    // of an error.
    return Take(std::min(count, Remaining()));
}

}  // namespace Kestrad::Saves
