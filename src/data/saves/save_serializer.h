#pragma once
// Serializers turn a record into the part of its blob after the version header, and back.

#include <memory>

#include "data/saves/binary_stream.h"

namespace Kestrad::Saves {

class SaveSerializerBase {
public:
    virtual ~SaveSerializerBase() = default;
};

template <typename T>
class SaveSerializer : public SaveSerializerBase {
public:
    // The reader stands after the version header.
    virtual std::unique_ptr<T> FromBytes(BinaryReader& reader) const = 0;
    // The writer stands after the version header.
    virtual void ToBytes(BinaryWriter& writer, const T& value) const = 0;
};

}  // namespace Kestrad::Saves
