#pragma once
// The game's serializer: a signed 32-bit little-endian byte count, then the record as UTF-8 JSON text.

#include <memory>
#include <string>

#include "data/saves/json_record.h"
#include "data/saves/save_errors.h"
#include "data/saves/save_serializer.h"

namespace Kestrad::Saves {

namespace detail {
std::string ReadJsonBody(BinaryReader& reader);
void WriteJsonBody(BinaryWriter& writer, const std::string& text);
}  // namespace detail

// T offers `static const JsonRecord<T>& JsonMembers();` and a default constructor.
template <typename T>
class JsonGameSaveSerializer : public SaveSerializer<T> {
public:
    std::unique_ptr<T> FromBytes(BinaryReader& reader) const override {
        const std::string text = detail::ReadJsonBody(reader);
        auto value = std::make_unique<T>();
        T::JsonMembers().Read(text, *value);
        return value;
    }
    void ToBytes(BinaryWriter& writer, const T& value) const override {
        detail::WriteJsonBody(writer, T::JsonMembers().Write(value));
    }
};

}  // namespace Kestrad::Saves
