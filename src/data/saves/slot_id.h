#pragma once
// A save slot: a number, or none for the automatic slot.

#include <cstdint>
#include <functional>
#include <optional>

namespace Kestrad::Saves {

struct SlotId {
    std::optional<std::int32_t> Id;

    static SlotId Auto() { return {}; }
    static SlotId Numbered(std::int32_t id) { return {id}; }

    bool IsAuto() const { return !Id; }
    bool operator==(const SlotId&) const = default;
    // The number (0 when absent) plus 2108858624, wrapping in 32 bits.
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Id.value_or(0)) + 2108858624u);
    }
};

}  // namespace Kestrad::Saves

template <>
struct std::hash<Kestrad::Saves::SlotId> {
    size_t operator()(const Kestrad::Saves::SlotId& slot) const noexcept {
        return static_cast<size_t>(static_cast<std::uint32_t>(slot.GetHashCode()));
    }
};
