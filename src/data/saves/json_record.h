#pragma once
// The JSON form of a save record: its members, in declaration order, each under exactly its name.
//
// A record type offers `static const JsonRecord<T>& JsonMembers();`, built in its .cpp with the
// declarations of json_codec.h:
//
//     const JsonRecord<LevelStats>& LevelStats::JsonMembers() {
//         static const auto record = MakeJsonRecord<LevelStats>([](auto& r) {
//             r.Field("HighScores", &LevelStats::HighScores).Field("NumberPlayed",
//             &LevelStats::NumberPlayed);
//         });
//         return record;
//     }
//
// Writing gives compact JSON; reading matches members by name (exactly, then without regard to case),
// skips unknown members, leaves a missing or null member at the value the constructor gave, fills maps,
// lists and nested records in place, and throws SaveFormatError for anything that does not fit.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrad::Saves {

using Json = nlohmann::ordered_json;

template <typename T>
struct JsonRecord {
    struct Member {
        std::string name;
        std::function<void(const T&, Json&)> write;
        std::function<void(const Json&, T&)> read;  // never handed a null
    };
    std::vector<Member> members;

    // The record as compact JSON text (UTF-8; invalid sequences in texts become U+FFFD).
    std::string Write(const T& record) const;
    // Fills `record` from JSON text; invalid UTF-8 becomes U+FFFD first.
    void Read(std::string_view text, T& record) const;
};

namespace detail {
void MakeObject(Json& node);
Json& MemberNode(Json& object, const std::string& name);
bool IsNull(const Json& node);
// Calls `visit` for each member of an object, in document order; throws WrongKind for a non-object.
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Adds where a failure happened to a WrongKind error (any other error passes unchanged).
[[noreturn]] void RethrowInMember(const std::string& name);
std::string DumpJson(const std::function<void(Json&)>& fill);
void ParseJson(std::string_view text, const std::function<void(const Json&)>& read);
}  // namespace detail

template <typename T>
void WriteRecord(const T& record, Json& node) {
    detail::MakeObject(node);
    for (const auto& member : T::JsonMembers().members)
        member.write(record, detail::MemberNode(node, member.name));
}

template <typename T>
void ReadRecord(const Json& node, T& record) {
    const auto& members = T::JsonMembers().members;
    detail::ForEachMember(node, [&](const std::string& name, const Json& value) {
        const typename JsonRecord<T>::Member* found = nullptr;
        for (const auto& member : members)
            if (member.name == name) found = &member;
        if (!found)
            for (const auto& member : members)
                if (!found && detail::EqualsIgnoringCase(member.name, name)) found = &member;
        if (!found || detail::IsNull(value)) return;
        try {
            found->read(value, record);
        } catch (...) {
            detail::RethrowInMember(found->name);
        }
    });
}

template <typename T>
std::string JsonRecord<T>::Write(const T& record) const {
    return detail::DumpJson([&](Json& node) { WriteRecord(record, node); });
}

template <typename T>
void JsonRecord<T>::Read(std::string_view text, T& record) const {
    detail::ParseJson(text, [&](const Json& node) { ReadRecord(node, record); });
}

}  // namespace Kestrad::Saves
