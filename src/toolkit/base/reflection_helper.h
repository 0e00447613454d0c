#pragma once
// Type queries over the types that registered their members: whether one type derives from another, and
// every registered type derived from up to four base types. C++ has no list of the program's types, so the
// member registry stands in for it: a type joins it when its members are declared (see members.h), with
// its bases, interfaces and class template. Register the types a query must find at start-up
// (RegisterMembers<T>()).

#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

#include "toolkit/base/members.h"

namespace Fluxwind {

// A registered type; nullptr is the absent type.
using Type = const KestradToolbox::TypeMembers*;

template <typename T>
Type TypeOf() {
    return &KestradToolbox::MemberRegistry::Of<T>();
}
// The open form of a class template (a base "of any element type").
template <template <typename...> class G>
Type GenericTypeOf() {
    return &KestradToolbox::MemberRegistry::GenericDefinition<G>();
}

// The registered types derived from any of the query's base types, found while the sequence is walked (types
// registered between the query and the walk are seen).
class DerivedTypes {
public:
    explicit DerivedTypes(std::array<Type, 4> bases) : bases_(bases) {}

    class Iterator {
    public:
        using value_type = Type;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;
        using pointer = const Type*;
        using reference = const Type&;

        Iterator() = default;
        const Type& operator*() const { return (*snapshot_)[index_]; }
        Iterator& operator++() {
            ++index_;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const {
            return AtEnd() == other.AtEnd() && (AtEnd() || index_ == other.index_);
        }

    private:
        friend class DerivedTypes;
        bool AtEnd() const { return !snapshot_ || index_ >= snapshot_->size(); }
        void Skip();
        std::shared_ptr<const std::vector<Type>> snapshot_;
        size_t index_ = 0;
        std::array<Type, 4> bases_{};
    };

    Iterator begin() const;
    Iterator end() const { return {}; }
    // Walks the sequence into a list.
    std::vector<Type> ToVector() const { return {begin(), end()}; }

private:
    std::array<Type, 4> bases_;
};

class ReflectionHelper {
public:
    // Whether `type` is a strict subclass of `baseType`, implements it (an interface), or derives from an
    // instantiation of it (a class template, named by its open form or by any instantiation). False when
    // either is absent or both are the same type.
    static bool IsSubclassOf(Type type, Type baseType);
    // Every registered type (in registration order) for which IsSubclassOf holds with at least one present
    // base type. Abstract classes, interfaces and template forms are included.
    static DerivedTypes FindDerivedTypes(Type type1, Type type2 = nullptr, Type type3 = nullptr,
                                         Type type4 = nullptr) {
        return DerivedTypes({type1, type2, type3, type4});
    }
    template <typename T>
    static DerivedTypes FindDerivedTypes() {
        return FindDerivedTypes(TypeOf<T>());
    }
};

}  // namespace Fluxwind
