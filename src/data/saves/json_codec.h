#pragma once
// How each member type of a save record maps to JSON, and the declarations that build a JsonRecord.
// Included by the .cpp files of the records only (it brings in the whole JSON library).
//
// Writing: booleans, integers, enumeration values as numbers, floats as the shortest text that reads back
// to the same float (".0" added to whole values), texts, absent optionals as null, lists as arrays, maps as
// objects keyed by the text key, the decimal number or the enumeration name.
// Reading: the same forms; an enumeration also from its name (any case), a map key by enumeration also
// from its number. An enumeration number out of range leaves the member as the constructor gave it (and
// drops a map entry), as does null.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/saves/json_enum.h"
#include "data/saves/json_record.h"
#include "data/saves/save_errors.h"

namespace Kestrad::Saves {

namespace detail {

[[noreturn]] void WrongKind(const std::string& detail);
// The double whose shortest text is the float's shortest text, so that 0.12f is written "0.12".
double FloatForJson(float value);
// A decimal signed 32-bit number, exactly ("12", "-3"); nullopt otherwise.
std::optional<long long> ParseDecimal(const std::string& text);

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <typename T>
concept JsonRecordType = requires {
    T::JsonMembers();
};

// An integral number of the node, or WrongKind.
template <typename I>
I ReadIntegral(const Json& node) {
    if (node.is_number_unsigned()) {
        const auto value = node.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(value);
    } else if (node.is_number_integer()) {
        const auto value = node.get<std::int64_t>();
        if (value >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
            (value < 0 ||
             static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())))
            return static_cast<I>(value);
    } else if (node.is_number_float()) {
        const double value = node.get<double>();
        if (std::isfinite(value) && std::trunc(value) == value &&
            value >= static_cast<double>(std::numeric_limits<I>::min()) &&
            value <= static_cast<double>(std::numeric_limits<I>::max()))
            return static_cast<I>(value);
    } else {
        WrongKind("expected a number");
    }
    WrongKind("number out of range");
}

// An enumeration value from a number or a name; nullopt for a number out of range.
template <typename E>
std::optional<E> ReadEnum(const Json& node) {
    if (node.is_string()) {
        if (auto value = EnumFromName<E>(node.get_ref<const std::string&>())) return value;
        WrongKind("unknown name \"" + node.get<std::string>() + "\"");
    }
    if (!node.is_number()) WrongKind("expected a number or a name");
    if (node.is_number_float()) {
        const double value = node.get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) WrongKind("expected a whole number");
        if (value < 0 || value >= JsonEnum<E>::count) return std::nullopt;
        return static_cast<E>(static_cast<int>(value));
    }
    if (node.is_number_unsigned()) {
        const auto value = node.get<std::uint64_t>();
        return value < static_cast<std::uint64_t>(JsonEnum<E>::count)
                   ? std::optional<E>(static_cast<E>(value))
                   : std::nullopt;
    }
    const auto value = node.get<std::int64_t>();
    return JsonEnum<E>::Valid(value) ? std::optional<E>(static_cast<E>(value)) : std::nullopt;
}

template <typename K>
std::string WriteKey(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        const auto name = EnumName(key);
        return name.empty() ? std::to_string(static_cast<long long>(key)) : std::string(name);
    } else {
        static_assert(std::is_integral_v<K>, "map keys are texts, integers or enumerations");
        return std::to_string(key);
    }
}

// The key of a map entry; nullopt drops the entry (an enumeration number out of range).
template <typename K>
std::optional<K> ReadKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        if (auto value = EnumFromName<K>(text)) return value;
        const auto number = ParseDecimal(text);
        if (!number) WrongKind("unknown key \"" + text + "\"");
        return JsonEnum<K>::Valid(*number) ? std::optional<K>(static_cast<K>(*number)) : std::nullopt;
    } else {
        const auto number = ParseDecimal(text);
        if (!number || *number < std::numeric_limits<K>::min() || *number > std::numeric_limits<K>::max())
            WrongKind("the key \"" + text + "\" is not a number");
        return static_cast<K>(*number);
    }
}

}  // namespace detail

template <typename T>
void WriteValue(const T& value, Json& node) {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double>) {
        node = value;
    } else if constexpr (std::is_same_v<T, float>) {
        node = FloatForJson(value);
    } else if constexpr (std::is_integral_v<T>) {
        node = static_cast<std::int64_t>(value);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(IsJsonEnum<T>::value, "an enumeration of a save record needs JsonEnum names");
        node = static_cast<std::int64_t>(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteValue(*value, node);
        else
            node = nullptr;
    } else if constexpr (IsVector<T>::value) {
        node = Json::array();
        for (const auto& item : value) WriteValue(item, node.emplace_back());
    } else if constexpr (IsMap<T>::value) {
        node = Json::object();
        for (const auto& [key, item] : value) WriteValue(item, node[WriteKey(key)]);
    } else {
        static_assert(JsonRecordType<T>, "a member type of a save record");
        WriteRecord(value, node);
    }
}

// Reads a non-null node into `value` (filling maps, lists and records in place). Returns false when the
// node leaves the value as it was (an enumeration number out of range).
template <typename T>
bool ReadValue(const Json& node, T& value) {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) WrongKind("expected true or false");
        value = node.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.is_string()) WrongKind("expected a text");
        value = node.get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!node.is_number()) WrongKind("expected a number");
        const double number = node.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max()))
            WrongKind("number out of range");
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadIntegral<T>(node);
    } else if constexpr (std::is_enum_v<T>) {
        auto read = ReadEnum<T>(node);
        if (!read) return false;
        value = *read;
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        if (!ReadValue(node, inner)) return false;
        value = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!node.is_array()) WrongKind("expected a list");
        for (const auto& itemNode : node) {
            if (itemNode.is_null()) continue;
            typename T::value_type item{};
            if (ReadValue(itemNode, item)) value.push_back(std::move(item));
        }
    } else if constexpr (IsMap<T>::value) {
        if (!node.is_object()) WrongKind("expected an object");
        for (const auto& [keyText, itemNode] : node.items()) {
            auto key = ReadKey<typename T::key_type>(keyText);
            if (!key || itemNode.is_null()) continue;
            typename T::mapped_type item{};
            if (ReadValue(itemNode, item)) value[std::move(*key)] = std::move(item);
        }
    } else {
        static_assert(JsonRecordType<T>, "a member type of a save record");
        if (!node.is_object()) WrongKind("expected an object");
        ReadRecord(node, value);
    }
    return true;
}

// Builds a record's member list; see json_record.h.
template <typename T>
class JsonRecordBuilder {
public:
    // A field of T or of one of its bases.
    template <typename V, typename C>
    requires std::is_base_of_v<C, T> JsonRecordBuilder& Field(std::string name, V C::*field) {
        record_.members.push_back({std::move(name),
                                   [field](const T& record, Json& node) { WriteValue(record.*field, node); },
                                   [field](const Json& node, T& record) { ReadValue(node, record.*field); }});
        return *this;
    }
    // A member behind a getter and a setter; the setter runs as soon as the member is read.
    template <typename V, typename S, typename C>
    requires std::is_base_of_v<C, T> JsonRecordBuilder& Property(std::string name, V (C::*get)() const,
                                                                 void (C::*set)(S)) {
        record_.members.push_back({std::move(name),
                                   [get](const T& record, Json& node) { WriteValue((record.*get)(), node); },
                                   [get, set](const Json& node, T& record) {
                                       std::decay_t<V> value = (record.*get)();
                                       if (ReadValue(node, value)) (record.*set)(std::move(value));
                                   }});
        return *this;
    }

    JsonRecord<T> Build() && { return std::move(record_); }

private:
    JsonRecord<T> record_;
};

template <typename T, typename F>
JsonRecord<T> MakeJsonRecord(F declare) {
    JsonRecordBuilder<T> builder;
    declare(builder);
    return std::move(builder).Build();
}

}  // namespace Kestrad::Saves
