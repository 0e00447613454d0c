#pragma once
// A version of three 16-bit numbers with an optional tag and display name; the game's own version is one.

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace Kestrad {

class SoftVersion {
public:
    SoftVersion() = default;
    SoftVersion(uint16_t major, uint16_t minor, uint16_t patch, std::optional<std::string> tag = std::nullopt,
                std::optional<std::string> prettyName = std::nullopt)
        : major_(major),
          minor_(minor),
          patch_(patch),
          tag_(std::move(tag)),
          prettyName_(std::move(prettyName)) {}

    // 0.0.0 with no tag and no pretty name (the default value).
    static const SoftVersion Zero;

    uint16_t Major() const { return major_; }
    uint16_t Minor() const { return minor_; }
    uint16_t Patch() const { return patch_; }
    const std::optional<std::string>& Tag() const { return tag_; }
    const std::optional<std::string>& PrettyName() const { return prettyName_; }

    // "1.2.18", then "-tag" and " (pretty name)" when those are present and not empty.
    std::string ToString() const;

    // All five fields equal; an absent text equals only an absent text (absent and empty differ).
    bool operator==(const SoftVersion& other) const = default;
    bool Equals(const std::any& value) const;
    // Over all five fields; equal values hash equally.
    int32_t GetHashCode() const;

    // -1, 0 or 1 by the three numbers only (tag and pretty name never take part).
    int CompareTo(const SoftVersion& other) const;
    // The same for a value holding a SoftVersion; 0 for an empty value or one of another type.
    int CompareTo(const std::any& value) const;
    // By the three numbers only.
    bool operator<(const SoftVersion& other) const { return CompareTo(other) < 0; }

private:
    uint16_t major_ = 0;
    uint16_t minor_ = 0;
    uint16_t patch_ = 0;
    std::optional<std::string> tag_;
    std::optional<std::string> prettyName_;
};

std::ostream& operator<<(std::ostream& out, const SoftVersion& version);

}  // namespace Kestrad

template <>
struct std::hash<Kestrad::SoftVersion> {
    size_t operator()(const Kestrad::SoftVersion& v) const { return static_cast<size_t>(v.GetHashCode()); }
};
