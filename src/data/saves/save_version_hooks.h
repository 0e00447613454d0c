#pragma once
// Hooks a save record type may carry for versioned saves. None of the game's records uses them; the save
// manager runs through them on every read and write.
//
// Declared beside the type:
//   static Kestrad::SoftVersion MinimalVersion();   the lowest game version whose files hold this type
//                                                    (else what GameVersionRequirementAttribute declares
//                                                    for it, else 0.0.0)
//   using PreviousVersion = OlderType;               OlderType's `std::unique_ptr<ThisType> Up() const`
//                                                    converts the stored form of older files
//   void Fixes(const Kestrad::SoftVersion& saved);   corrects a freshly read object in place
//   using Dto = StoredForm;                          stored as StoredForm: `std::unique_ptr<StoredForm>
//                                                    ToDto() const` makes it, and StoredForm's
//                                                    `std::unique_ptr<ThisType> ToBaseObject() const` reads
//                                                    it back
//
// A blob written by version V is read as the newest type of the chain whose MinimalVersion is at most V,
// then fixed and migrated up, type by type, to the type asked for.

#include <memory>
#include <typeinfo>

#include "data/saves/save_version.h"

namespace Kestrad::Saves {

template <typename T>
concept HasMinimalVersion = requires {
    { T::MinimalVersion() } -> std::convertible_to<Kestrad::SoftVersion>;
};
template <typename T>
concept HasPreviousVersion = requires {
    typename T::PreviousVersion;
};
template <typename T>
concept HasFixes = requires(T& value, const Kestrad::SoftVersion& saved) {
    value.Fixes(saved);
};
template <typename T>
concept HasDto = requires {
    typename T::Dto;
};

// The type's own MinimalVersion(), else the requirement declared for it at start-up, else 0.0.0.
template <typename T>
Kestrad::SoftVersion MinimalVersionOf() {
    if constexpr (HasMinimalVersion<T>) {
        return T::MinimalVersion();
    } else {
        const auto declared = Kestrad::GameVersionRequirementAttribute::Of(typeid(T));
        return declared ? declared->MinimalVersion() : Kestrad::SoftVersion::Zero;
    }
}

// The type whose serializer writes and reads T.
template <typename T>
struct StoredFormOf {
    using type = T;
};
template <HasDto T>
struct StoredFormOf<T> {
    using type = typename T::Dto;
};
template <typename T>
using StoredForm = typename StoredFormOf<T>::type;

}  // namespace Kestrad::Saves
