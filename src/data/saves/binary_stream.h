#pragma once
// Little-endian reads and writes over a save blob.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Kestrad::Saves {

class BinaryWriter {
public:
    explicit BinaryWriter(std::vector<std::uint8_t>& buffer) : buffer_(buffer) {}

    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteBytes(std::string_view bytes);

private:
    std::vector<std::uint8_t>& buffer_;
};

// Reads past the end throw SaveFormatError (EndOfData).
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    // Up to `count` bytes: fewer when the data ends first.
    std::span<const std::uint8_t> ReadUpTo(size_t count);

    size_t Position() const { return position_; }
    size_t Remaining() const { return data_.size() - position_; }

private:
    std::span<const std::uint8_t> Take(size_t count);

    std::span<const std::uint8_t> data_;
    size_t position_ = 0;
};

}  // namespace Kestrad::Saves
