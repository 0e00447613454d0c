/*
 * Carries records between JSON text and the library's tree for the record templates. On reading,
 * ParseJson repairs the UTF-8, parses it and hands the root to a callback that walks it with
 * ForEachMember. On writing, DumpJson lets a callback fill an empty root and then prints it. Text
 * that does not parse leaves as SaveFormatError, and RethrowInMember adds member names to shape
 * errors as they climb out.
 */
#include <cctype>
#include <charconv>

#include "data/saves/json_codec.h"

namespace Kestrad::Saves::detail {

namespace {

// The text with every invalid UTF-8 sequence replaced by U+FFFD, one replacement per maximal invalid
// prefix, and a leading byte-order mark dropped.
std::string SanitizeUtf8(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 followed by a byte below A0 would be an overlong form of a shorter sequence.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 has the same overlong case, and F4 with a second byte above 8F would pass
            // U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        // Stays 0 for a byte that cannot lead, such as 80 or C0, so exactly that byte is replaced.
        size_t valid = length ? 1 : 0;
        while (valid > 0 && valid < length && i + valid < size) {
            const unsigned char next = bytes[i + valid];
            const bool fits = valid == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
            if (!fits) break;
            ++valid;
        }
        if (length && valid == length) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // Skips only the bytes that fitted: E2 82 41 gives one U+FFFD for the first two, then
            // 41 is read afresh as "A".
            i += valid ? valid : 1;
        }
    }
    return out;
}

}  // namespace

void WrongKind(const std::string& detail) {
    throw SaveFormatError(std::string(SaveFormatError::WrongKind) + ": " + detail);
}

// Goes through the shortest decimal text of the float, so 0.1f is stored as 0.1 and not as
// 0.10000000149011612.
double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double result = 0;
    std::from_chars(buffer, end, result);
    return result;
}

// The whole text must be a number in range: "12" gives 12, while "12a", " 12" and "" give nothing.
std::optional<long long> ParseDecimal(const std::string& text) {
    long long value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Without this a record that has no members would stay null and print as "null" instead of "{}".
void MakeObject(Json& node) {
    if (!node.is_object()) node = Json::object();
}

// An absent name is appended as a null node, so the order of calls becomes the order in the file.
Json& MemberNode(Json& object, const std::string& name) {
    return object[name];
}

bool IsNull(const Json& node) {
    return node.is_null();
}

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
    if (!object.is_object()) WrongKind("expected an object");
    for (const auto& [name, value] : object.items()) visit(name, value);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Must be called from inside a catch block, because the bare throw needs a current exception.
// Nested records append their names innermost first.
void RethrowInMember(const std::string& name) {
    try {
        throw;
    } catch (const SaveFormatError& error) {
        const std::string message = error.what();
        if (message.rfind(SaveFormatError::WrongKind, 0) == 0) throw SaveFormatError(message + " in " + name);
        throw;
    }
}

std::string DumpJson(const std::function<void(Json&)>& fill) {
    Json root;
    fill(root);
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ParseJson(std::string_view text, const std::function<void(const Json&)>& read) {
    const std::string clean = SanitizeUtf8(text);
    // The parser would call blank text a syntax error; testing first reports it as NoObject, like
    // a literal null below.
    if (clean.find_first_not_of(" \t\r\n") == std::string::npos)
        throw SaveFormatError(SaveFormatError::NoObject);
    Json root;
    try {
        root = Json::parse(clean);
    } catch (const Json::exception& error) {  // a syntax error, or a number beyond the double range
        throw SaveFormatError(std::string(SaveFormatError::NotJson) + ": " + error.what());
    }
    if (root.is_null()) throw SaveFormatError(SaveFormatError::NoObject);
    // Stays outside the try block, so a library exception raised while filling the record is not
    // reported as NotJson.
    read(root);
}

}  // namespace Kestrad::Saves::detail

namespace Kestrad::Saves {

// The position found is the enumeration value. An exact match later in the list wins over an
// earlier one that differs in case.
std::optional<int> FindEnumName(const std::string_view* names, int count, std::string_view name) {
    for (int i = 0; i < count; ++i)
        if (names[i] == name) return i;
    for (int i = 0; i < count; ++i)
        if (detail::EqualsIgnoringCase(names[i], name)) return i;
    return std::nullopt;
}

}  // namespace Kestrad::Saves
