/*
 * Finds types, members and methods by name at run time and reads, writes or calls them along
 * dotted paths. The registry keeps one table per type; a MemberPath is resolved against a root
 * table into steps, and PlanDirect then tries to plan a faster walk on raw addresses. Get and Set
 * take that walk when the source's table is the path's root, and otherwise walk on Values held in
 * a ValueStack. After a write, copies met on the way go back into their holders, towards the root.
 * Absent, missing and unwritable members are reported as MemberError.
 */
#include "toolkit/base/members.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>

namespace KestradToolbox {

// ---------------------------------------------------------------------------------------------- registry

namespace {

// The vector owns the tables and the map only points at them. Growing the vector moves the
// unique_ptrs, not the tables, so pointers kept in paths and base links stay valid.
struct RegistryData {
    std::vector<std::unique_ptr<TypeMembers>> tables;  // registration order; addresses stay put
    std::unordered_map<std::type_index, TypeMembers*> byType;
};

RegistryData& Data() {
    static RegistryData data;
    return data;
}

}  // namespace

// Common types get fixed spellings first, because a demangled std::string spells out its template
// arguments and reads badly in messages.
std::string MemberRegistry::Demangle(const std::type_info& info) {
    static const std::pair<std::type_index, const char*> kKnown[] = {
        {typeid(void), "void"},
        {typeid(bool), "bool"},
        {typeid(int), "int"},
        {typeid(float), "float"},
        {typeid(double), "double"},
        {typeid(std::string), "std::string"},
        {typeid(engine::Vec2), "engine::Vec2"},
        {typeid(engine::Vec3), "engine::Vec3"},
        {typeid(engine::Vec4), "engine::Vec4"},
        {typeid(engine::Quat), "engine::Quat"},
    };
    for (const auto& [type, name] : kKnown)
        if (type == std::type_index(info)) return name;
    int status = 0;
    char* raw = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    // __cxa_demangle returns memory from malloc, or null on failure, when the raw type name is
    // used instead. The text is copied into name before free, which accepts null.
    std::string name = status == 0 && raw ? raw : info.name();
    std::free(raw);
    return name;
}

// Returns the table already registered for the type, or creates one with only type, info and name
// filled in.
TypeMembers& MemberRegistry::Add(std::type_index type, const std::type_info& info) {
    RegistryData& data = Data();
    if (auto it = data.byType.find(type); it != data.byType.end()) return *it->second;
    auto table = std::make_unique<TypeMembers>();
    table->type = type;
    table->info_ = &info;
    table->name = Demangle(info);
    TypeMembers& ref = *table;
    data.byType.emplace(type, table.get());
    data.tables.push_back(std::move(table));
    return ref;
}

TypeMembers& MemberRegistry::AddGeneric(std::type_index tag, const std::type_info& info) {
    TypeMembers& table = Add(tag, info);
    // "KestradToolbox::detail::GenericTag<Some::Template>" names the template as "Some::Template<>".
    const std::string& tagName = table.name;
    // Taking the outermost pair of brackets keeps nested ones inside the name.
    auto open = tagName.find('<');
    auto close = tagName.rfind('>');
    if (open != std::string::npos && close != std::string::npos && close > open)
        table.name = tagName.substr(open + 1, close - open - 1) + "<>";
    table.isGenericDefinition = true;
    table.isAbstract = true;
    return table;
}

void MemberRegistry::Sealed(TypeMembers& table) {
    // Bases registered while the table was declared come before it in the list.
    auto& tables = Data().tables;
    auto it = std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t.get() == &table; });
    // Add appended this table before its declaration registered the bases, so the list may read
    // [Derived, Base]; moving Derived to the end gives [Base, Derived]. The other tables keep
    // their relative order.
    if (it != tables.end()) std::rotate(it, it + 1, tables.end());
    // An interface template's open form is an interface too.
    if (table.isInterface && table.genericDefinition)
        const_cast<TypeMembers*>(table.genericDefinition)->isInterface = true;
    for (const BaseInfo& base : table.bases) {
        // A base that was sealed earlier already lists what it inherited, so copying from the
        // direct bases is enough.
        for (const WireInfo& inherited : base.base->wiring) {
            WireInfo wire = inherited;
            // The inherited accessor expects a pointer to the base, so the copy converts self with
            // up before calling it. Both functions are captured by value and do not depend on the
            // loop's variables.
            wire.field = [up = base.up, field = inherited.field](void* self) { return field(up(self)); };
            table.wiring.push_back(std::move(wire));
        }
    }
}

// Null means that the type has no table; the lookup does not register one.
const TypeMembers* MemberRegistry::Find(std::type_index type) {
    const RegistryData& data = Data();
    auto it = data.byType.find(type);
    return it == data.byType.end() ? nullptr : it->second;
}

std::vector<const TypeMembers*> MemberRegistry::All() {
    std::vector<const TypeMembers*> out;
    for (const auto& t : Data().tables) out.push_back(t.get());
    return out;
}

namespace {

// The chain of base links from `from` down to `to` (nearest to `from` first); false when `to` is no base.
bool ChainToBase(const TypeMembers& from, const TypeMembers& to, std::vector<const BaseInfo*>& chain) {
    // Depth-first search with the current trail in chain: a link is pushed before its base is
    // searched and popped when it leads nowhere, so on false the chain is as it came in. With two
    // routes to the same base, the first in declaration order wins.
    for (const BaseInfo& b : from.bases) {
        chain.push_back(&b);
        if (b.base == &to || ChainToBase(*b.base, to, chain)) return true;
        chain.pop_back();
    }
    return false;
}

}  // namespace

// Retypes a reference from a base to the object's dynamic class. The reference comes back
// unchanged when that class has no table, is already the one named, or does not derive from it.
ObjectRef MemberRegistry::Refine(ObjectRef ref, std::type_index dynamicType) {
    const TypeMembers* derived = Find(dynamicType);
    if (!derived || !ref.members || derived == ref.members) return ref;
    std::vector<const BaseInfo*> chain;
    if (!ChainToBase(*derived, *ref.members, chain)) return ref;
    void* p = ref.pointer;
    // The chain starts at the derived class but the pointer starts at the base, so the casts run
    // backwards. For C deriving from B deriving from A the chain is [C to B, B to A]; down goes
    // from A to B first, then from B to C.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // One link without a downcast gives up the whole conversion; ref is still untouched, as
        // only p has moved.
        if (!(*it)->down) return ref;
        p = (*it)->down(p);
    }
    ref.pointer = p;
    ref.members = derived;
    return ref;
}

// Works on a copy. A token already present is kept, and a type without lifeOf leaves the reference
// without one.
ObjectRef ObjectRef::Armed() const {
    ObjectRef armed = *this;
    if (!armed.life && armed.pointer && armed.members && armed.members->lifeOf)
        armed.life = armed.members->lifeOf(armed.pointer);
    return armed;
}

// ---------------------------------------------------------------------------------------------- tables

namespace {

// Searches the type before its bases, so a derived member hides a base member of the same name and
// sort. upcasts is the trail of casts from the starting type; a hit carries a copy of it, and a
// failed branch removes what it pushed.
std::optional<TypeMembers::Found> FindIn(const TypeMembers& type, std::string_view name, bool fields,
                                         std::vector<void* (*)(void*)>& upcasts) {
    for (const MemberInfo& m : fields ? type.fields : type.properties)
        if (m.name == name) return TypeMembers::Found{&m, &type, upcasts};
    for (const BaseInfo& b : type.bases) {
        upcasts.push_back(b.up);
        if (auto found = FindIn(*b.base, name, fields, upcasts)) return found;
        upcasts.pop_back();
    }
    return std::nullopt;
}

// Does not stop at a hit: overloads are gathered from the whole hierarchy, the type's own first,
// and MemberPath::Call tries them in that order.
void CollectMethods(const TypeMembers& type, std::string_view name, std::vector<void* (*)(void*)>& upcasts,
                    std::vector<TypeMembers::FoundMethod>& out) {
    for (const MethodInfo& m : type.methods)
        if (m.name == name) out.push_back({&m, upcasts});
    for (const BaseInfo& b : type.bases) {
        upcasts.push_back(b.up);
        CollectMethods(*b.base, name, upcasts, out);
        upcasts.pop_back();
    }
}

}  // namespace

std::optional<TypeMembers::Found> TypeMembers::FindMember(std::string_view memberName) const {
    std::vector<void* (*)(void*)> upcasts;
    // Fields of the whole hierarchy come before properties, so a base's field wins over a derived
    // property of the same name. The failed field search leaves upcasts empty for the second one.
    if (auto field = FindIn(*this, memberName, true, upcasts)) return field;
    return FindIn(*this, memberName, false, upcasts);
}

std::vector<TypeMembers::FoundMethod> TypeMembers::FindMethods(std::string_view methodName) const {
    std::vector<FoundMethod> out;
    std::vector<void* (*)(void*)> upcasts;
    CollectMethods(*this, methodName, upcasts, out);
    return out;
}

std::optional<std::vector<void* (*)(void*)>> TypeMembers::PathToBase(const TypeMembers& base) const {
    // A type reaches itself with no casts, hence an empty list; std::nullopt is kept for a type
    // that is not a base.
    if (&base == this) return std::vector<void* (*)(void*)>{};
    std::vector<const BaseInfo*> chain;
    if (!ChainToBase(*this, base, chain)) return std::nullopt;
    std::vector<void* (*)(void*)> ups;
    for (const BaseInfo* b : chain) ups.push_back(b->up);
    return ups;
}

MemberError TypeMembers::MissingMemberError(std::string_view memberName) const {
    return MemberError(
        MemberFailure::MissingMember,
        fmt::format("Aucun champ ou propriété ne porte l'identifiant {} dans l'objet de type {}.", memberName,
                    name));
}

// WriteDirect calls WritePart only under partLeaf_, which PlanDirect sets just for writable
// copies, so other accessors need no version of their own.
void DirectAccess::WritePart(void*, size_t, const void*, size_t) const {
    throw std::logic_error("WritePart is only for writable property copies");
}

// ---------------------------------------------------------------------------------------------- values

std::type_index Value::Type() const {
    switch (Kind()) {
        case ValueKind::Absent:
            return typeid(void);
        case ValueKind::Bool:
            return typeid(bool);
        case ValueKind::Int:
            return typeid(int);
        case ValueKind::Float:
            return typeid(float);
        case ValueKind::Double:
            return typeid(double);
        case ValueKind::Text:
            return typeid(std::string);
        case ValueKind::Vec2:
            return typeid(engine::Vec2);
        case ValueKind::Vec3:
            return typeid(engine::Vec3);
        case ValueKind::Vec4:
            return typeid(engine::Vec4);
        case ValueKind::Color:
            return typeid(engine::Color);
        case ValueKind::Quat:
            return typeid(engine::Quat);
        case ValueKind::Object: {
            const auto& ref = std::get<ObjectRef>(storage);
            // This is the type of the reference's table, which may be a base of the dynamic class.
            // An object without a table reports void, as an absent value does.
            return ref.members ? ref.members->type : std::type_index(typeid(void));
        }
        case ValueKind::Record:
            return std::get<std::any>(storage).type();
    }
    return typeid(void);
}

std::string Value::TypeName() const {
    if (Kind() == ValueKind::Absent) return "null";
    if (const auto* ref = TryGet<ObjectRef>(); ref && ref->members) return ref->members->name;
    // Color is named here because the list below has no entry for it.
    if (Kind() == ValueKind::Color) return "engine::Color";
    std::type_index type = Type();
    if (const TypeMembers* t = MemberRegistry::Find(type)) return t->name;
    if (const auto* a = TryGet<std::any>()) return MemberRegistry::Demangle(a->type());
    static const std::pair<std::type_index, const char*> kNames[] = {
        {typeid(bool), "bool"},
        {typeid(int), "int"},
        {typeid(float), "float"},
        {typeid(double), "double"},
        {typeid(std::string), "std::string"},
        {typeid(engine::Vec2), "engine::Vec2"},
        {typeid(engine::Vec3), "engine::Vec3"},
        {typeid(engine::Vec4), "engine::Vec4"},
        {typeid(engine::Quat), "engine::Quat"},
    };
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    return "unknown";
}

bool Value::operator==(const Value& other) const {
    // Differing kinds are unequal even when the numbers agree: Int 1 is not Float 1. The check
    // also keeps the std::get below from throwing, since both sides then hold the same
    // alternative.
    if (storage.index() != other.storage.index()) return false;
    return std::visit(
        [&](const auto& a) -> bool {
            using A = std::decay_t<decltype(a)>;
            const A& b = std::get<A>(other.storage);
            // std::any cannot compare its contents, so two records count as different, even a
            // record and itself.
            if constexpr (std::is_same_v<A, std::monostate>)
                return true;
            else if constexpr (std::is_same_v<A, std::any>)
                return false;
            else
                return a == b;
        },
        storage);
}

void detail::ThrowMismatch(const Value& value, std::string_view wanted) {
    throw MemberError(MemberFailure::TypeMismatch,
                      fmt::format("A value of type {} does not fit {}", value.TypeName(), wanted));
}

void detail::ThrowInvocation(std::string_view what, std::string_view message) {
    throw MemberError(MemberFailure::Invocation, fmt::format("{} failed: {}", what, message));
}

// ---------------------------------------------------------------------------------------------- paths

namespace {

// Where the next segment is looked up, and as what type. It owns nothing, so the object or copy it
// points into must outlive it.
struct Holder {
    void* pointer = nullptr;
    const TypeMembers* type = nullptr;
};

// Cuts at each dot and keeps empty parts: "a.b" gives [a, b], "a..b" gives three parts with an
// empty middle, and an empty path gives one empty segment. ResolveMethod relies on there being at
// least one when it takes the last.
std::vector<std::string> Split(std::string_view path) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t dot = path.find('.', start);
        out.emplace_back(
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        // npos + 1 would wrap to 0 and start over, so the loop ends before start is advanced.
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return out;
}

[[noreturn]] void ThrowNull(std::string_view what, std::string_view path) {
    throw MemberError(MemberFailure::NullReference,
                      fmt::format("Null reference: {} is absent on the path \"{}\"", what, path));
}

// The table is required before the destroyed check, because its name goes into that message.
Holder RootHolder(const ObjectRef& source, std::string_view path) {
    if (source.IsNull() || !source.members) ThrowNull("the source", path);
    if (source.IsDestroyed())
        throw MemberError(
            MemberFailure::DestroyedTarget,
            fmt::format("The {} addressed by \"{}\" has been destroyed", source.members->name, path));
    return {source.pointer, source.members};
}

const TypeMembers* PlainTable(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool:
            return &MemberRegistry::Of<bool>();
        case ValueKind::Int:
            return &MemberRegistry::Of<int>();
        case ValueKind::Float:
            return &MemberRegistry::Of<float>();
        case ValueKind::Double:
            return &MemberRegistry::Of<double>();
        case ValueKind::Text:
            return &MemberRegistry::Of<std::string>();
        case ValueKind::Vec2:
            return &MemberRegistry::Of<engine::Vec2>();
        case ValueKind::Vec3:
            return &MemberRegistry::Of<engine::Vec3>();
        case ValueKind::Vec4:
            return &MemberRegistry::Of<engine::Vec4>();
        case ValueKind::Color:
            return &MemberRegistry::Of<engine::Color>();
        case ValueKind::Quat:
            return &MemberRegistry::Of<engine::Quat>();
        // Absent, Object and Record are handled by HolderOf before it asks for a plain table.
        default:
            return nullptr;
    }
}

// The holder a value offers to the next segment: the object it refers to, or the copy it carries.
Holder HolderOf(Value& value, std::string_view segment, std::string_view path) {
    // For plain kinds and records the holder points inside value itself: writes through it change
    // that copy, and value must neither move nor die while the holder is used.
    switch (value.Kind()) {
        case ValueKind::Absent:
            ThrowNull(fmt::format("\"{}\"", segment), path);
        case ValueKind::Object: {
            const ObjectRef& ref = std::get<ObjectRef>(value.storage);
            Holder h = RootHolder(ref, path);
            return h;
        }
        case ValueKind::Record: {
            auto& any = std::get<std::any>(value.storage);
            const TypeMembers* t = MemberRegistry::Find(any.type());
            // A std::any gives no untyped address, so the table must supply recordPointer to reach
            // the object inside.
            if (!t || !t->recordPointer)
                throw MemberError(
                    MemberFailure::MissingMember,
                    fmt::format("Aucun champ ou propriété ne porte l'identifiant {} dans l'objet de "
                                "type {}.",
                                segment, MemberRegistry::Demangle(any.type())));
            return {t->recordPointer(any), t};
        }
        default: {
            void* p = std::visit([](auto& v) -> void* { return &v; }, value.storage);
            return {p, PlainTable(value.Kind())};
        }
    }
}

// The casts run from the derived end to the base, each on the pointer the one before returned; an
// empty list leaves p unchanged.
void* Apply(void* p, const std::vector<void* (*)(void*)>& upcasts) {
    for (auto up : upcasts) p = up(p);
    return p;
}

constexpr size_t kInlineDepth = 8;

// A value handed out of a walk: a reference gets its life token back.
Value Armed(Value value) {
    if (auto* ref = std::get_if<ObjectRef>(&value.storage); ref && !ref->life) *ref = ref->Armed();
    return value;
}

}  // namespace

// ResolveSegments reads root_ and segments_, and PlanDirect reads the steps it leaves, so the
// order matters. The path keeps a pointer to the table, which must outlive it.
MemberPath MemberPath::Resolve(const TypeMembers& root, std::string_view path) {
    MemberPath p;
    p.text_ = std::string(path);
    p.root_ = &root;
    p.segments_ = Split(path);
    p.ResolveSegments(p.segments_.size());
    p.PlanDirect();
    return p;
}

std::shared_ptr<const MemberPath> MemberPath::Shared(const TypeMembers& root, std::string_view path) {
    // The table is part of the key because the same text, such as "name", resolves differently on
    // different types.
    struct Key {
        const TypeMembers* root;
        std::string path;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<std::string>{}(key.path) ^ (std::hash<const void*>{}(key.root) * 31);
        }
    };
    static std::mutex mutex;
    static std::unordered_map<Key, std::shared_ptr<const MemberPath>, KeyHash> paths;
    Key key{&root, std::string(path)};
    {
        // The lock covers only the lookup, not the resolving. Two threads that miss together both
        // resolve; try_emplace keeps the first result and hands that one to both.
        const std::lock_guard lock(mutex);
        if (auto it = paths.find(key); it != paths.end()) return it->second;
    }
    auto resolved = std::make_shared<const MemberPath>(Resolve(root, path));  // may throw: nothing kept
    const std::lock_guard lock(mutex);
    return paths.try_emplace(std::move(key), std::move(resolved)).first->second;
}

// "gameObject.SetActive" becomes one step, gameObject, and the method name SetActive; a bare
// "SetActive" has no steps and runs on the source itself. isMethod_ is set before ResolveSegments,
// whose final check depends on it. No direct plan is made, so Call walks on Values.
MemberPath MemberPath::ResolveMethod(const TypeMembers& root, std::string_view path) {
    MemberPath p;
    p.text_ = std::string(path);
    p.root_ = &root;
    p.segments_ = Split(path);
    p.isMethod_ = true;
    p.methodName_ = p.segments_.back();
    p.ResolveSegments(p.segments_.size() - 1);
    return p;
}

// Follows the declared types: each segment is looked up in the table of the member before it. A
// null type means that the declared types no longer tell what comes next.
void MemberPath::ResolveSegments(size_t count) {
    const TypeMembers* type = root_;
    for (size_t i = 0; i < count; ++i) {
        if (!type) {  // past a member only a derived class has: resolved when walked
            steps_.push_back({});
            continue;
        }
        auto found = type->FindMember(segments_[i]);
        if (!found) {
            // The object met in the walk may be of a derived class that has this member, so a miss
            // here is not an error yet. The step stays empty, and StepAccess looks the name up on
            // the type it then finds.
            if (type->isObject && type->isPolymorphic) {
                steps_.push_back({});
                type = nullptr;
                continue;
            }
            throw type->MissingMemberError(segments_[i]);
        }
        // The holder recorded is the type where the search began, not the base that declares the
        // member; the upcasts lead from one to the other. StepAccess compares it with the holder
        // met in the walk.
        steps_.push_back({found->member, type, std::move(found->upcasts)});
        type = found->member->valueMembers ? found->member->valueMembers() : nullptr;
    }
    // A method missing from a type that cannot turn out to be a derived one is reported now rather
    // than at the call. Arguments are matched only in Call.
    if (isMethod_ && type && type->FindMethods(methodName_).empty() &&
        !(type->isObject && type->isPolymorphic))
        throw MemberError(MemberFailure::MissingMethod,
                          fmt::format("No method {} on the type {}", methodName_, type->name));
}

// Decides whether the path can run on raw addresses and a scratch buffer instead of Values.
// Everything is reset first because an early return means no plan, which Get and Set recognise by
// an empty direct_ and a false directSet_.
void MemberPath::PlanDirect() {
    direct_.clear();
    directSet_ = false;
    directType_ = nullptr;
    partLeaf_ = false;
    copiesBefore_ = false;
    directKind_ = ValueKind::Absent;
    const size_t n = steps_.size();
    if (isMethod_ || n == 0 || n > kDirectDepth) return;
    std::vector<DirectStep> plan(n);
    size_t offset = 0;
    bool writable = true;
    for (size_t i = 0; i < n; ++i) {
        const Step& step = steps_[i];
        DirectStep& out = plan[i];
        // A step known only during the walk, a member without a getter or too long a chain of
        // upcasts does not fit the fixed-size plan.
        if (!step.member || !step.member->get || step.upcasts.size() > kDirectUpcasts) return;
        std::copy(step.upcasts.begin(), step.upcasts.end(), out.upcasts.begin());
        out.upcastCount = static_cast<unsigned char>(step.upcasts.size());
        out.access = step.member->direct.get();
        const bool leaf = i + 1 == n;
        // An inner step must yield an address to go on from, so one without an accessor ends the
        // planning.
        if (!out.access) {
            if (leaf) continue;  // the last member is read and written as a Value
            return;
        }
        if (out.access->kind == DirectAccess::Kind::Copy) {
            constexpr size_t align = DirectAccess::kCopyAlign;
            // Rounds up to a multiple of the alignment: with an alignment of 16, offset 12 becomes
            // (12 + 15) / 16 * 16 = 16, while 16 stays 16. Copies thus lie one after another
            // without overlapping.
            offset = (offset + align - 1) / align * align;
            if (offset + out.access->size > kScratchBytes) return;
            out.copy = true;
            out.copyOffset = static_cast<unsigned short>(offset);
            offset += out.access->size;
        }
        // A copy that cannot go back into its holder makes a write fail: the walk on Values reports it.
        if (!leaf && out.access->kind != DirectAccess::Kind::Object && !out.access->writable)
            writable = false;
    }
    direct_ = std::move(plan);
    directSet_ = writable;
    const DirectStep& leaf = direct_.back();
    // directType_ promises that a raw value of exactly this type may be written to the leaf.
    // Objects and leaves without a writable accessor go through the member's set instead.
    if (directSet_ && leaf.access && leaf.access->kind != DirectAccess::Kind::Object && leaf.access->writable)
        directType_ = &leaf.access->type;
    if (directType_ && n >= 2) {
        const DirectStep& whole = direct_[n - 2];
        // Lets one call change a part of a property's copy, such as y in a position. The size test
        // keeps the part inside the whole: offset 4 plus 4 bytes is 8, which fits a 12-byte
        // vector.
        partLeaf_ = whole.copy && whole.access->writable && leaf.upcastCount == 0 &&
                    leaf.access->offset >= 0 && leaf.access->kind == DirectAccess::Kind::Storage &&
                    static_cast<size_t>(leaf.access->offset) + leaf.access->size <= whole.access->size;
    }
    // Leaves out the steps that WriteDirect writes itself: the leaf and, with partLeaf_, the
    // property holding it. partLeaf_ needs at least two steps, so going back by 2 stays within the
    // vector.
    copiesBefore_ = std::any_of(direct_.begin(), direct_.end() - (partLeaf_ ? 2 : 1),
                                [](const DirectStep& step) { return step.copy; });
    // The kind of Value that carries exactly that type, if one does.
    static const std::pair<const std::type_info*, ValueKind> kPlainKinds[] = {
        {&typeid(bool), ValueKind::Bool},           {&typeid(int), ValueKind::Int},
        {&typeid(float), ValueKind::Float},         {&typeid(double), ValueKind::Double},
        {&typeid(std::string), ValueKind::Text},    {&typeid(engine::Vec2), ValueKind::Vec2},
        {&typeid(engine::Vec3), ValueKind::Vec3},   {&typeid(engine::Vec4), ValueKind::Vec4},
        {&typeid(engine::Color), ValueKind::Color}, {&typeid(engine::Quat), ValueKind::Quat},
    };
    // A type outside the list leaves directKind_ at Absent; PlainPayload then finds no match, and
    // Set hands the Value to the member's set.
    if (directType_)
        for (const auto& [type, kind] : kPlainKinds)
            if (*type == *directType_) directKind_ = kind;
}

namespace {

// Out of line and cold, so that building the message does not weigh on the inlined walk.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowAbsentOnPath(std::string_view segment,
                                                              std::string_view path) {
    ThrowNull(fmt::format("\"{}\"", segment), path);
}

[[noreturn, gnu::noinline, gnu::cold]] void ThrowNotWritable(std::string_view segment,
                                                             std::string_view path) {
    throw MemberError(MemberFailure::NotWritable,
                      fmt::format("The member {} cannot be written (path \"{}\")", segment, path));
}

// The address of the value a Value carries when it is of that plain kind, else nullptr.
const void* PlainPayload(const Value& value, ValueKind kind) {
    // Absent is refused first: a path without a plain kind also stores Absent, and an absent Value
    // would otherwise match it.
    if (kind == ValueKind::Absent || value.Kind() != kind) return nullptr;
    return std::visit([](const auto& v) -> const void* { return &v; }, value.storage);
}

// memcpy, inline for the usual single float.
inline void CopyBytes(std::byte* to, const void* from, size_t size) {
    if (size == sizeof(float))
        std::memcpy(to, from, sizeof(float));
    else
        std::memcpy(to, from, size);
}

}  // namespace

// Runs the first count steps and returns the address that the next step starts from. The steps
// were planned for root_ and check no types, so the caller must first make sure that
// source.members equals root_. holders receives the address each step ran on, which
// DirectWriteBack needs.
inline void* MemberPath::DirectWalk(const ObjectRef& source, size_t count, std::byte* scratch,
                                    void** holders) const {
    if (!source.pointer || source.IsDestroyed()) RootHolder(source, text_);  // throws
    void* holder = source.pointer;
    const DirectStep* step = direct_.data();
    for (const DirectStep* end = step + count; step != end; ++step, ++holders) {
        void* self = step->Self(holder);
        *holders = self;
        // A copy step uses its own slot in scratch. A null result means an absent value, from
        // which the walk cannot go on.
        holder = step->access->Reach(self, scratch + step->copyOffset);
        if (!holder) ThrowAbsentOnPath(segments_[static_cast<size_t>(step - direct_.data())], text_);
    }
    return holder;
}

// Runs from the last step to the first, since an inner copy may lie inside an outer one: with
// copies a and b on "a.b.c", b goes back into a before a goes back into the source. Copies nearer
// the root than a reference are written back as well.
inline void MemberPath::DirectWriteBack(size_t count, const std::byte* scratch, void* const* holders) const {
    // Fields were changed where they lie and references in place: only property copies go back.
    for (const DirectStep* step = direct_.data() + count; step-- != direct_.data();)
        if (step->copy) step->access->Write(holders[step - direct_.data()], scratch + step->copyOffset);
}

// Needs directType_ to be set and value to point at exactly that type, as nothing here converts;
// Set ensures both through directKind_.
void MemberPath::WriteDirect(const ObjectRef& source, const void* value) const {
    alignas(DirectAccess::kCopyAlign) std::byte scratch[kScratchBytes];
    void* holders[kDirectDepth];
    const size_t n = direct_.size();
    const DirectStep& leaf = direct_[n - 1];
    if (partLeaf_) {
        // A field is not read before it is written: the property's getter and setter are all there is.
        const DirectStep& whole = direct_[n - 2];
        // The walk stops at the object that has the property, since WritePart deals with the
        // property's copy itself.
        void* self = whole.Self(DirectWalk(source, n - 2, scratch, holders));
        whole.access->WritePart(self, static_cast<size_t>(leaf.access->offset), value, leaf.access->size);
        if (copiesBefore_) DirectWriteBack(n - 2, scratch, holders);
        return;
    }
    void* self = leaf.Self(DirectWalk(source, n - 1, scratch, holders));
    // The member is read before it is written, as Set does.
    if (leaf.copy) leaf.access->Reach(self, scratch + leaf.copyOffset);
    if (leaf.access->offset >= 0)  // a trivially copyable field at a known place: its bytes are its value
        CopyBytes(static_cast<std::byte*>(self) + leaf.access->offset, value, leaf.access->size);
    else
        leaf.access->Write(self, value);
    if (copiesBefore_) DirectWriteBack(n - 1, scratch, holders);
}

namespace {

// Where one resolved step reads and writes on a given holder.
struct Access {  // no initialisers: arrays of them are filled as the path is walked
    const MemberInfo* member;
    void* pointer;
};

}  // namespace

std::pair<const MemberInfo*, void*> MemberPath::StepAccess(size_t i, void* holder,
                                                           const TypeMembers* holderType) const {
    // There are three cases. The holder has the type the step was resolved on; or it derives from
    // that type, and the pointer is cast to it before the stored upcasts run; or the name is
    // looked up afresh on the holder's type, which also serves the steps that ResolveSegments left
    // empty.
    const Step& step = steps_[i];
    if (step.member && holderType == step.holder) return {step.member, Apply(holder, step.upcasts)};
    // The holder is of a class derived from the declared one, or the segment is only known there.
    if (step.member)
        if (auto toBase = holderType->PathToBase(*step.holder))
            return {step.member, Apply(Apply(holder, *toBase), step.upcasts)};
    auto found = holderType->FindMember(segments_[i]);
    if (!found) throw holderType->MissingMemberError(segments_[i]);
    return {found->member, Apply(holder, found->upcasts)};
}

namespace detail {

// The values met along a path, built in place: only as many as the path has segments are constructed.
class ValueStack {
public:
    // Plain new leaves the slots uninitialised; they are raw storage until Push builds a Value
    // there.
    explicit ValueStack(size_t capacity) {
        if (capacity > kInlineDepth) heap_.reset(new Slot[capacity]);
    }
    ~ValueStack() {
        for (size_t i = size_; i-- > 0;) At(i).~Value();
    }
    // Holders and accesses point into the slots, so the stack must stay where it is.
    ValueStack(const ValueStack&) = delete;
    ValueStack& operator=(const ValueStack&) = delete;

    // Pushing does not move earlier values, which keeps holders taken from them valid. The caller
    // must not push more than the capacity given to the constructor. size_ grows after the
    // construction, so a constructor that throws leaves no half-built slot for the destructor.
    Value& Push(Value&& v) {
        Value* slot = new (Raw(size_)) Value(std::move(v));
        ++size_;
        return *slot;
    }
    // std::launder is needed to reach the Value built inside the slot's bytes through a cast
    // pointer.
    Value& At(size_t i) { return *std::launder(reinterpret_cast<Value*>(Raw(i))); }
    size_t Size() const { return size_; }

private:
    struct alignas(Value) Slot {
        unsigned char bytes[sizeof(Value)];
    };
    void* Raw(size_t i) { return heap_ ? heap_[i].bytes : inline_[i].bytes; }
    Slot inline_[kInlineDepth];
    std::unique_ptr<Slot[]> heap_;
    size_t size_ = 0;
};

}  // namespace detail

namespace {

[[noreturn]] void ThrowUnreadable(std::string_view segment, std::string_view path) {
    throw MemberError(MemberFailure::NotWritable,
                      fmt::format("The member {} cannot be read (path \"{}\")", segment, path));
}

}  // namespace

// Reads segments [0, count) into `values`, each access noted in `accesses`; returns the holder that the
// value of the last one offers (or the root when count is 0).
template <typename Accesses>
void MemberPath::ReadInto(const ObjectRef& source, size_t count, detail::ValueStack& values,
                          Accesses& accesses, void*& holder, const TypeMembers*& holderType) const {
    // Each step reads from the value that the previous one pushed; its member and pointer are
    // noted so that Set can write copies back. Get and Set stop one short of the leaf, while Call
    // reads all steps, as the method runs on the value of the last.
    Holder h = RootHolder(source, text_);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) h = HolderOf(values.At(i - 1), segments_[i - 1], text_);
        const Step& step = steps_[i];
        Access& a = accesses[i];
        if (step.member && h.type == step.holder) {  // the usual case: the type the path was resolved on
            a.member = step.member;
            a.pointer = step.upcasts.empty() ? h.pointer : Apply(h.pointer, step.upcasts);
        } else {
            auto [member, pointer] = StepAccess(i, h.pointer, h.type);
            a.member = member;
            a.pointer = pointer;
        }
        if (!a.member->get) ThrowUnreadable(segments_[i], text_);
        values.Push(a.member->get(a.pointer));
    }
    // The last value must itself offer a holder to the caller's next access, so an absent one
    // throws here.
    if (count > 0) h = HolderOf(values.At(count - 1), segments_[count - 1], text_);
    holder = h.pointer;
    holderType = h.type;
}

void MemberPath::Walk(const ObjectRef& source, size_t count, std::vector<Value>& values) const {
    detail::ValueStack stack(count);
    std::vector<Access> accesses(count);
    void* holder = nullptr;
    const TypeMembers* holderType = nullptr;
    if (count == 0) return;
    ReadInto(source, count - 1, stack, accesses, holder, holderType);
    auto [member, pointer] = StepAccess(count - 1, holder, holderType);
    if (!member->get) ThrowUnreadable(segments_[count - 1], text_);
    values.clear();
    for (size_t i = 0; i + 1 < count; ++i) values.push_back(Armed(std::move(stack.At(i))));
    values.push_back(Armed(member->get(pointer)));
}

Value MemberPath::Get(const ObjectRef& source) const {
    const size_t n = steps_.size();
    // The plan fits only a source typed exactly as the root. One typed as a derived class takes
    // the walk below, where StepAccess casts it.
    if (!direct_.empty() && source.members == root_) {
        alignas(DirectAccess::kCopyAlign) std::byte scratch[kScratchBytes];
        void* holders[kDirectDepth];
        const DirectStep& leaf = direct_.back();
        return Armed(steps_.back().member->get(leaf.Self(DirectWalk(source, n - 1, scratch, holders))));
    }
    detail::ValueStack stack(n);
    std::array<Access, kInlineDepth> inlineAccesses;
    // Stays empty for short paths, and an empty vector allocates nothing.
    std::vector<Access> heapAccesses(n > kInlineDepth ? n : 0);
    void* holder = nullptr;
    const TypeMembers* holderType = nullptr;
    if (n > kInlineDepth)
        ReadInto(source, n - 1, stack, heapAccesses, holder, holderType);
    else
        ReadInto(source, n - 1, stack, inlineAccesses, holder, holderType);
    auto [member, pointer] = StepAccess(n - 1, holder, holderType);
    if (!member->get) ThrowUnreadable(segments_[n - 1], text_);
    return Armed(member->get(pointer));
}

std::vector<Value> MemberPath::GetAll(const ObjectRef& source) const {
    std::vector<Value> values;
    Walk(source, steps_.size(), values);
    return values;
}

void MemberPath::Set(const ObjectRef& source, const Value& value) const {
    const size_t n = steps_.size();
    // Paths without a plan, sources of another type and paths through a read-only copy go to the
    // walk on Values below.
    if (directSet_ && source.members == root_) {
        // A value of exactly the member's type goes in as it is; any other one is converted (or refused).
        if (directType_)
            if (const void* payload = PlainPayload(value, directKind_)) return WriteDirect(source, payload);
        alignas(DirectAccess::kCopyAlign) std::byte scratch[kScratchBytes];
        void* holders[kDirectDepth];
        const DirectStep& leaf = direct_.back();
        void* self = leaf.Self(DirectWalk(source, n - 1, scratch, holders));
        const MemberInfo& member = *steps_.back().member;
        // The member is read before it is written: a property's getter runs (reading a field shows nothing).
        if (member.kind == MemberInfo::Kind::Property) {
            // A copy is read into scratch and dropped, which runs the getter without building a
            // Value.
            if (leaf.copy)
                leaf.access->Reach(self, scratch + leaf.copyOffset);
            else
                (void)member.get(self);
        }
        if (!member.set) ThrowNotWritable(segments_[n - 1], text_);
        // If set throws, the write-back below is skipped and the copies made along the path are
        // dropped.
        member.set(self, value);
        DirectWriteBack(n - 1, scratch, holders);
        return;
    }
    detail::ValueStack stack(n);
    std::array<Access, kInlineDepth> inlineAccesses;
    std::vector<Access> heapAccesses(n > kInlineDepth ? n : 0);
    // One pointer to whichever array is in use lets the write-back loop serve both.
    Access* accesses = n > kInlineDepth ? heapAccesses.data() : inlineAccesses.data();
    void* holder = nullptr;
    const TypeMembers* holderType = nullptr;
    if (n > kInlineDepth)
        ReadInto(source, n - 1, stack, heapAccesses, holder, holderType);
    else
        ReadInto(source, n - 1, stack, inlineAccesses, holder, holderType);

    // leafPointer may point into a copy held by the stack, so the write below may change only that
    // copy at first.
    auto [leaf, leafPointer] = StepAccess(n - 1, holder, holderType);
    // The member is read before it is written: a property's getter runs (reading a field shows nothing).
    if (!leaf->get) ThrowUnreadable(segments_[n - 1], text_);
    if (leaf->kind == MemberInfo::Kind::Property) (void)leaf->get(leafPointer);
    auto writeOne = [&](const MemberInfo* member, void* pointer, size_t segment, const Value& v) {
        if (!member->set)
            throw MemberError(
                MemberFailure::NotWritable,
                fmt::format("The member {} cannot be written (path \"{}\")", segments_[segment], text_));
        member->set(pointer, v);
    };
    // For "position.x" on a transform, the stack holds the position that the getter returned. This
    // call changes x in it, and the loop then passes the whole vector to the setter. The loop does
    // not stop at a reference, so copies nearer the root go back too.
    writeOne(leaf, leafPointer, n - 1, value);
    // Copies along the path go back into their holders, from the leaf's holder towards the root; references
    // were changed in place.
    for (size_t k = n - 1; k-- > 0;)
        if (stack.At(k).Kind() != ValueKind::Object)
            writeOne(accesses[k].member, accesses[k].pointer, k, stack.At(k));
}

Value MemberPath::Call(const ObjectRef& source, std::span<const Value> arguments) const {
    // A path from Resolve has no method name and treats its last segment as a member.
    if (!isMethod_) throw std::logic_error("MemberPath::Call needs a path resolved with ResolveMethod");
    const size_t n = steps_.size();
    detail::ValueStack stack(n);
    std::vector<Access> accesses(n);
    void* target = nullptr;
    const TypeMembers* targetType = nullptr;
    ReadInto(source, n, stack, accesses, target, targetType);
    // An invoke that returns nothing has refused the arguments, and the first result ends the
    // search. Copies met on the path are not written back, so a method that changes one affects
    // only the copy.
    for (const auto& found : targetType->FindMethods(methodName_))
        if (auto result = found.method->invoke(Apply(target, found.upcasts), arguments))
            return Armed(std::move(*result));
    throw MemberError(MemberFailure::MissingMethod,
                      fmt::format("No method {} accepting {} argument(s) on the type {}", methodName_,
                                  arguments.size(), targetType->name));
}

// ---------------------------------------------------------------------------------------------- built-ins

// Components are named by member pointers, so that a path ending in one knows where it lies in its vector.
void ExternalMembers<engine::Vec2>::Declare(Members<engine::Vec2>& m) {
    using V = engine::Vec2;
    m.Name("engine::Vec2").Field("x", &V::x).Field("y", &V::y);
}

void ExternalMembers<engine::Vec3>::Declare(Members<engine::Vec3>& m) {
    using V = engine::Vec3;
    m.Name("engine::Vec3").Field("x", &V::x).Field("y", &V::y).Field("z", &V::z);
}

void ExternalMembers<engine::Vec4>::Declare(Members<engine::Vec4>& m) {
    using V = engine::Vec4;
    m.Name("engine::Vec4").Field("x", &V::x).Field("y", &V::y).Field("z", &V::z).Field("w", &V::w);
}

// Components are written one at a time with no normalising here, so a quaternion changed by parts
// may stop being a unit one.
void ExternalMembers<engine::Quat>::Declare(Members<engine::Quat>& m) {
    using Q = engine::Quat;
    m.Name("engine::Quat").Field("x", &Q::x).Field("y", &Q::y).Field("z", &Q::z).Field("w", &Q::w);
}

void ExternalMembers<engine::Color>::Declare(Members<engine::Color>& m) {
    using C = engine::Color;
    m.Name("engine::Color").Field("r", &C::r).Field("g", &C::g).Field("b", &C::b).Field("a", &C::a);
}

// The placement values have setters, so "position.y" is written by reading the position, changing
// y and setting it again. gameObject is returned by reference, and a path goes on in the object
// itself. parent has no setter, so writing it throws.
void ExternalMembers<engine::Transform>::Declare(Members<engine::Transform>& m) {
    using T = engine::Transform;
    m.Name("engine::Transform")
        .Property("position", &T::Position, &T::SetPosition)
        .Property("localPosition", &T::LocalPosition, &T::SetLocalPosition)
        .Property("rotation", &T::Rotation, &T::SetRotation)
        .Property("localRotation", &T::LocalRotation, &T::SetLocalRotation)
        .Property("eulerAngles", &T::EulerAngles, &T::SetEulerAngles)
        .Property("localEulerAngles", &T::LocalEulerAngles, &T::SetLocalEulerAngles)
        .Property("localScale", &T::LocalScale, &T::SetLocalScale)
        .Property("parent", &T::Parent)
        .Property("gameObject", [](T& t) -> engine::Object& { return t.GetObject(); });
}

// activeSelf and the SetActive method share one setter, so the state can be assigned through Set
// or changed through Call. activeInHierarchy has no setter and is read-only.
void ExternalMembers<engine::Object>::Declare(Members<engine::Object>& m) {
    using O = engine::Object;
    m.Name("engine::Object")
        .Field("name", &O::name)
        .Field("tag", &O::tag)
        .Field("layer", &O::layer)
        .Property("activeSelf", &O::ActiveSelf, &O::SetActive)
        .Property("activeInHierarchy", &O::ActiveInHierarchy)
        .Property("transform", [](O& o) -> engine::Transform& { return o.GetTransform(); })
        .Method("SetActive", &O::SetActive);
}

// transform and gameObject return references, so what is set through them needs no write-back into
// the component. name has only a getter here.
void ExternalMembers<engine::Component>::Declare(Members<engine::Component>& m) {
    using C = engine::Component;
    m.Name("engine::Component")
        .Property("transform", [](C& c) -> engine::Transform& { return c.GetTransform(); })
        .Property("gameObject", [](C& c) -> engine::Object& { return c.GetObject(); })
        .Property("enabled", &C::Enabled, &C::SetEnabled)
        .Property("name", [](C& c) { return c.Name(); });
}

// ---------------------------------------------------------------------------------------------- by name

namespace {
// Checks only what Resolve needs, a source with a table. Whether it was destroyed is checked when
// the walk starts.
const TypeMembers& RootTable(const ObjectRef& source, std::string_view path) {
    if (source.IsNull() || !source.members) ThrowNull("the source", path);
    return *source.members;
}
}  // namespace

// Resolves the text anew on each call; MemberPath::Shared keeps the result for paths used often.
Value ReflectionHelper::Get(const ObjectRef& source, std::string_view path) {
    return MemberPath::Resolve(RootTable(source, path), path).Get(source);
}

void ReflectionHelper::Set(const ObjectRef& source, std::string_view path, const Value& newValue) {
    MemberPath::Resolve(RootTable(source, path), path).Set(source, newValue);
}

// Takes one member name, not a path: a dot is not split but searched as part of the name.
Value ReflectionHelper::GetValueFromFieldOrProperty(const ObjectRef& source, std::string_view elementName) {
    const TypeMembers& table = RootTable(source, elementName);
    Holder h = RootHolder(source, elementName);
    auto found = table.FindMember(elementName);
    if (!found) throw table.MissingMemberError(elementName);
    if (!found->member->get)
        throw MemberError(MemberFailure::NotWritable,
                          fmt::format("The member {} cannot be read", elementName));
    return Armed(found->member->get(Apply(h.pointer, found->upcasts)));
}

// Unlike MemberPath::Set, it does not read the member first, so a property's getter is not run
// from here.
void ReflectionHelper::SetValueToFieldOrProperty(const ObjectRef& source, std::string_view elementName,
                                                 const Value& newValue) {
    const TypeMembers& table = RootTable(source, elementName);
    Holder h = RootHolder(source, elementName);
    auto found = table.FindMember(elementName);
    if (!found) throw table.MissingMemberError(elementName);
    if (!found->member->set)
        throw MemberError(MemberFailure::NotWritable,
                          fmt::format("The member {} cannot be written", elementName));
    found->member->set(Apply(h.pointer, found->upcasts), newValue);
}

std::vector<Value> ReflectionHelper::GetObjectsList(const ObjectRef& source,
                                                    std::span<const std::string> path) {
    std::string joined;
    // Resolve splits the joined text again: [transform, position] becomes "transform.position". A
    // part that contains a dot therefore counts as several segments, and an empty list as one
    // empty segment.
    for (size_t i = 0; i < path.size(); ++i) joined += (i ? "." : "") + path[i];
    return MemberPath::Resolve(RootTable(source, joined), joined).GetAll(source);
}

Value ReflectionHelper::Call(const ObjectRef& source, std::string_view path,
                             std::optional<std::vector<Value>> parameters) {
    // Leaving parameters out means a call with no arguments. Call receives only a span, so the
    // empty list must live until it returns.
    const std::vector<Value> none;
    return MemberPath::ResolveMethod(RootTable(source, path), path)
        .Call(source, parameters ? *parameters : none);
}

}  // namespace KestradToolbox
