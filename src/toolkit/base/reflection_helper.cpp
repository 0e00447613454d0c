/*
 * Decides whether one registered type derives from another by recursing through the base lists in
 * the registry, and uses that test to filter the registered types lazily. IsSubclassOf picks one
 * of three routes: interface search, template search or plain ancestry.
 */
#include "toolkit/base/reflection_helper.h"

namespace Fluxwind {

namespace {

using KestradToolbox::BaseInfo;
using KestradToolbox::TypeMembers;

Type OpenForm(Type t) {
    return t->genericDefinition ? t->genericDefinition : t;
}

// Whether any interface of `type`, direct or through its bases and interfaces, matches.
bool ImplementsInterface(Type type, Type wanted, bool wantedIsOpen) {
    for (const BaseInfo& b : type->bases) {
        if (b.isInterface || b.base->isInterface) {
            if (wantedIsOpen ? (b.base->genericDefinition == wanted) : (b.base == wanted)) return true;
        }
        if (ImplementsInterface(b.base, wanted, wantedIsOpen)) return true;
    }
    return false;
}

// Whether a base class of `type` (its direct base and upwards, never `type` itself) has the open form.
bool HasGenericBase(Type type, Type open) {
    for (const BaseInfo& b : type->bases) {
        if (b.isInterface) continue;
        if (OpenForm(b.base) == open || HasGenericBase(b.base, open)) return true;
    }
    return false;
}

}  // namespace

bool ReflectionHelper::IsSubclassOf(Type type, Type baseType) {
    if (!type || !baseType || type == baseType) return false;
    // Widening an instantiation to its template means that asking for Base<int> also accepts a
    // type derived from Base<float>.
    baseType = OpenForm(baseType);
    const bool open = baseType->isGenericDefinition;
    if (baseType->isInterface) return ImplementsInterface(type, baseType, open);
    if (open) return HasGenericBase(type, baseType);
    return type->DerivesFrom(*baseType);
}

void DerivedTypes::Iterator::Skip() {
    // Leaves the iterator on a match or at the end. It tests the current index first, so
    // operator++ must step past the old match before calling it.
    while (!AtEnd()) {
        Type candidate = (*snapshot_)[index_];
        for (Type base : bases_)
            if (base && ReflectionHelper::IsSubclassOf(candidate, base)) return;
        ++index_;
    }
}

DerivedTypes::Iterator DerivedTypes::begin() const {
    Iterator it;
    // The walk runs over its own copy of the list, shared by copies of the iterator, so later
    // registrations cannot disturb it.
    it.snapshot_ = std::make_shared<const std::vector<Type>>(KestradToolbox::MemberRegistry::All());
    it.bases_ = bases_;
    it.Skip();
    return it;
}

}  // namespace Fluxwind
