#include "data/saves/json_game_save_serializer.h"

#include <limits>

namespace Kestrad::Saves::detail {

std::string ReadJsonBody(BinaryReader& reader) {
    const std::int32_t length = reader.ReadInt32();
    if (length < 0) throw SaveFormatError(SaveFormatError::NegativeLength);
    // A length beyond the end cuts the text at the end of the blob.
    const auto bytes = reader.ReadUpTo(static_cast<size_t>(length));
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void WriteJsonBody(BinaryWriter& writer, const std::string& text) {
    if (text.size() > static_cast<size_t>(std::numeric_limits<std::int32_t>::max()))
        throw SaveErrorException("The save text is too long.");
    writer.WriteInt32(static_cast<std::int32_t>(text.size()));
    writer.WriteBytes(text);
}

}  // namespace Kestrad::Saves::detail
