#pragma once
// Named members: fields, properties and methods of a class reachable by their names, and dotted paths
// ("shakingStartPosition.x", "transform.localPosition.y") resolved once into a path that then reads and
// writes quickly.
//
// A class declares its members once, beside itself, with member pointers:
//
//     static void DeclareMembers(Members<HapticFeedbackManager>& m) {
//         m.Field("leftRumble", &HapticFeedbackManager::leftRumble)
//          .Property("Health", &HapticFeedbackManager::Health, &HapticFeedbackManager::SetHealth)
//          .Method("ResetPosition", &HapticFeedbackManager::ResetPosition)
//          .Field("background", &HapticFeedbackManager::background).Child("Background");
//     }
//
// The registry calls DeclareMembers the first time the type is used by name (MemberRegistry::Of<T>(),
// ObjectRef::Of(instance), Wire(component)...). A class whose instances are addressed through a base pointer
// only should register itself at start-up: `static const bool kMembers = RegisterMembers<T>();` in its .cpp.
// Components see the members of engine::Component ("transform", "gameObject", "enabled") without declaring
// a base; other bases are declared with Base<B>().
//
// Values travel as Value: booleans, 32-bit integers, floats, doubles, texts, vectors, colours, quaternions,
// references to objects (ObjectRef) and copies of other plain records (std::any). Plain values are copies:
// writing through a path writes each modified copy back into its holder, from the leaf towards the root.
//
// Failures are MemberError exceptions with a kind. Three kinds are "silent" (an absent value along the path,
// a destroyed target, a failure raised by a getter, setter or method): callers such as Tempo drop the entry.

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace KestradToolbox {

class TypeMembers;
class Value;
template <typename T>
class Members;
namespace detail {
class ValueStack;
}

// The members of a type that cannot declare its own (engine and library types): specialise with
// `static void Declare(Members<T>&)`.
template <typename T>
struct ExternalMembers {};

// ---------------------------------------------------------------------------------------------- built-in
// types

// Components of vectors, colours and quaternions ("x", "r"...), and the engine's objects: an Object's
// "name", "tag", "layer", "activeSelf", "transform"; a Component's "transform", "gameObject", "enabled";
// a Transform's "position", "localPosition", "rotation", "localRotation", "eulerAngles",
// "localEulerAngles", "localScale".
template <>
struct ExternalMembers<engine::Vec2> {
    static void Declare(Members<engine::Vec2>& m);
};
template <>
struct ExternalMembers<engine::Vec3> {
    static void Declare(Members<engine::Vec3>& m);
};
template <>
struct ExternalMembers<engine::Vec4> {
    static void Declare(Members<engine::Vec4>& m);
};
template <>
struct ExternalMembers<engine::Color> {
    static void Declare(Members<engine::Color>& m);
};
template <>
struct ExternalMembers<engine::Quat> {
    static void Declare(Members<engine::Quat>& m);
};
template <>
struct ExternalMembers<engine::Transform> {
    static void Declare(Members<engine::Transform>& m);
};
template <>
struct ExternalMembers<engine::Object> {
    static void Declare(Members<engine::Object>& m);
};
template <>
struct ExternalMembers<engine::Component> {
    static void Declare(Members<engine::Component>& m);
};

// ---------------------------------------------------------------------------------------------- failures

enum class MemberFailure {
    NullReference,    // silent: the source or a value along the path is absent
    DestroyedTarget,  // silent: the object reached has been destroyed
    Invocation,       // silent: a getter, setter or method raised a failure of its own
    MissingMember,    // no field or property of that name
    MissingMethod,    // no method of that name accepting the arguments
    TypeMismatch,     // a value that does not fit the member's type, a failed conversion
    NotWritable,      // a property without a setter, or a member without a getter where one is needed
};

class MemberError : public std::runtime_error {
public:
    MemberError(MemberFailure kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
    MemberFailure kind;
    // The three kinds that a tween or delayed call drops without a message.
    bool Silent() const {
        return kind == MemberFailure::NullReference || kind == MemberFailure::DestroyedTarget ||
               kind == MemberFailure::Invocation;
    }
};

// ---------------------------------------------------------------------------------------------- values

// A reference to an object (not a copy): the root of a path, or a value met along it.
struct ObjectRef {
    void* pointer = nullptr;                  // points at an object of exactly members->Type()
    const TypeMembers* members = nullptr;     // the member table used to look names up on it
    std::shared_ptr<engine::LifeToken> life;  // empty for objects whose life is not tracked
    const void* identity = nullptr;           // the most-derived address: "the very same object"

    // A reference to `object`, looked up by its dynamic type when that type is registered and derives from S.
    template <typename S>
    static ObjectRef Of(S& object);
    template <typename S>
    static ObjectRef Of(S* object) {
        return object ? Of(*object) : ObjectRef{};
    }
    // The same without the life token: for values met while a path is walked, alive when read. Values
    // handed out by MemberPath get their token back (Armed()).
    template <typename S>
    static ObjectRef Transient(S& object);
    // This reference with its life token, when its type tracks one.
    ObjectRef Armed() const;

    bool IsNull() const { return pointer == nullptr; }
    bool IsDestroyed() const { return life && !life->alive; }
    // Same object (identity, not equality).
    bool operator==(const ObjectRef& other) const { return identity == other.identity; }
    // The object as a T, when it is one (its type or a declared base of it); nullptr otherwise.
    template <typename T>
    T* As() const;
};

enum class ValueKind {
    Absent,
    Bool,
    Int,
    Float,
    Double,
    Text,
    Vec2,
    Vec3,
    Vec4,
    Color,
    Quat,
    Object,
    Record
};

// A dynamically typed value.
class Value {
public:
    using Storage =
        std::variant<std::monostate, bool, int, float, double, std::string, engine::Vec2, engine::Vec3,
                     engine::Vec4, engine::Color, engine::Quat, ObjectRef, std::any>;

    Value() = default;
    Value(bool v) : storage(v) {}
    Value(int v) : storage(v) {}
    Value(float v) : storage(v) {}
    Value(double v) : storage(v) {}
    Value(std::string v) : storage(std::move(v)) {}
    Value(const char* v) : storage(std::string(v)) {}
    Value(engine::Vec2 v) : storage(v) {}
    Value(engine::Vec3 v) : storage(v) {}
    Value(engine::Vec4 v) : storage(v) {}
    Value(engine::Color v) : storage(v) {}
    Value(engine::Quat v) : storage(v) {}
    Value(ObjectRef v) : storage(std::move(v)) {
        if (std::get<ObjectRef>(storage).IsNull()) storage = std::monostate{};
    }

    // Any C++ value the registry can carry: enums travel as int, pointers and Ref<> as ObjectRef, other
    // copyable records as a copy.
    template <typename T>
    static Value From(const T& v);

    ValueKind Kind() const { return static_cast<ValueKind>(storage.index()); }
    bool IsAbsent() const { return storage.index() == 0; }
    // The exact type carried (typeid(void) when absent; the object's type for a reference).
    std::type_index Type() const;
    // A readable, namespace-qualified name of that type ("float", "engine::Vec3", "KestradToolbox::Tempo").
    std::string TypeName() const;

    // The carried value converted to T; a MemberError (TypeMismatch) when it is not one.
    template <typename T>
    T As() const;
    // The value when it carries exactly a T (one of the storage alternatives), else nullptr.
    template <typename T>
    const T* TryGet() const {
        return std::get_if<T>(&storage);
    }

    // Equal kind and equal content; references compare by identity, records never compare equal.
    bool operator==(const Value& other) const;

    Storage storage;
};

// ---------------------------------------------------------------------------------------------- tables

enum class WireKind { Child, Descendant, Self };

// Unboxed access to one member, for resolved paths: they go through it without building a Value.
class DirectAccess {
public:
    enum class Kind {
        Storage,  // a field: its value is read and changed where it lies
        Object,   // a reference: the object it designates, as the member's declared type
        Copy,     // a property of a small trivially copyable type: the getter fills a copy, the setter
                  // takes it back
    };
    // The largest Copy, in bytes; alignment at most kCopyAlign.
    static constexpr size_t kCopyBytes = 64;
    static constexpr size_t kCopyAlign = 16;

    DirectAccess(Kind kind, const std::type_info& type, size_t size, bool writable,
                 std::ptrdiff_t offset = -1)
        : kind(kind), type(type), size(size), writable(writable), offset(offset) {}
    virtual ~DirectAccess() = default;

    // What a path holds past this member on `holder`: the value's storage (Storage), the object designated
    // or nullptr when the reference is empty or its target is gone (Object), or `copy` once the getter has
    // filled it (Copy; `copy` has room for `size` bytes). A getter's own failure is an Invocation error.
    virtual void* Reach(void* holder, void* copy) const = 0;
    // Stores the value of exactly `type` at `value` into the member (assignment, or the setter). Only for
    // writable members other than references.
    virtual void Write(void* holder, const void* value) const = 0;
    // Copy with a setter: runs the getter, puts the `size` bytes at `part` at `at` bytes into the copy (a
    // trivially copyable member of it), then runs the setter with the copy.
    virtual void WritePart(void* holder, size_t at, const void* part, size_t size) const;

    const Kind kind;
    const std::type_info& type;  // the value's exact C++ type (the declared target's for Object)
    const size_t size;           // bytes of the value
    const bool writable;         // Storage: not const; Copy: has a setter; Object: never
    // Storage: where the field lies in its holder, in bytes, when that is the same in every holder of a
    // trivially copyable type (a data member named by a member pointer); -1 otherwise.
    const std::ptrdiff_t offset;
};

struct MemberInfo {
    enum class Kind { Field, Property };
    std::string name;
    Kind kind = Kind::Field;
    bool isStatic = false;
    std::type_index valueType = typeid(void);             // the pointee for references, else the carried type
    const TypeMembers* (*valueMembers)() = nullptr;       // the table a path continues on
    bool isObject = false;                                // reference semantics: no write-back through it
    std::function<Value(void* holder)> get;               // empty: cannot be read
    std::function<void(void* holder, const Value&)> set;  // empty: cannot be written
    std::shared_ptr<const DirectAccess> direct;           // empty: only reached through get and set
};

struct MethodInfo {
    std::string name;
    bool isStatic = false;
    int arity = 0;
    int defaultsCount = 0;  // trailing parameters that may be left out
    // Calls the method with those arguments; std::nullopt when they do not fit its parameter list.
    std::function<std::optional<Value>(void* self, std::span<const Value> args)> invoke;
};

struct BaseInfo {
    const TypeMembers* base = nullptr;
    void* (*up)(void*) = nullptr;    // this type's pointer to the base's
    void* (*down)(void*) = nullptr;  // the base's pointer to this type's (only for objects that are one)
    bool isInterface = false;
};

// A field filled from the component's object hierarchy by Wire().
struct WireInfo {
    std::string fieldName;
    WireKind kind = WireKind::Child;
    std::string childName;  // for Child
    bool wantsObject = false;
    // The field's address inside the component (given a pointer of the declaring type's table).
    std::function<void*(void* self)> field;
    // Writes the object (or its component of the wanted type, or nothing) into the field.
    void (*assign)(void* field, engine::Object* found) = nullptr;
    // Whether `object` carries a component of the wanted type (for the unnamed search).
    bool (*has)(engine::Object& object) = nullptr;
};

// Every named member of one type.
class TypeMembers {
public:
    std::type_index type = typeid(void);
    std::string name;  // qualified ("KestradToolbox::Tempo")
    bool isAbstract = false;
    bool isInterface = false;
    bool isPolymorphic = false;
    bool isObject = false;             // travels by reference (Tracked, Transform) rather than as a copy
    bool isGenericDefinition = false;  // the open form of a class template
    const TypeMembers* genericDefinition = nullptr;  // for an instantiation of a class template
    std::vector<MemberInfo> fields;
    std::vector<MemberInfo> properties;
    std::vector<MethodInfo> methods;
    std::vector<BaseInfo> bases;
    std::vector<WireInfo> wiring;  // own fields first, then the bases' (declaration order)
    // The record inside a Value's std::any, for plain types.
    void* (*recordPointer)(std::any&) = nullptr;
    // The most-derived address of an object of this type (its identity).
    const void* (*identity)(void*) = nullptr;
    // The life token of an object of this type, for types that track one.
    std::shared_ptr<engine::LifeToken> (*lifeOf)(void*) = nullptr;

    const std::type_info& Info() const { return *info_; }

    // A member found on this type or a base, with the pointer adjustments that reach the holder.
    struct Found {
        const MemberInfo* member = nullptr;
        const TypeMembers* owner = nullptr;
        std::vector<void* (*)(void*)> upcasts;
    };
    // A field of that name, else a property (own, then bases, depth first); nullopt when neither exists.
    std::optional<Found> FindMember(std::string_view memberName) const;
    // Every method of that name (own, then bases) with its pointer adjustments.
    struct FoundMethod {
        const MethodInfo* method = nullptr;
        std::vector<void* (*)(void*)> upcasts;
    };
    std::vector<FoundMethod> FindMethods(std::string_view methodName) const;
    // The adjustments from this type to `base` when it is one of its (declared) bases; nullopt otherwise.
    std::optional<std::vector<void* (*)(void*)>> PathToBase(const TypeMembers& base) const;
    // Whether this type derives, directly or not, from `base` through declared bases.
    bool DerivesFrom(const TypeMembers& base) const { return this != &base && PathToBase(base).has_value(); }

    // The error for a missing member of this type (its text is part of the system's messages).
    MemberError MissingMemberError(std::string_view memberName) const;

private:
    template <typename T>
    friend class Members;
    friend class MemberRegistry;
    const std::type_info* info_ = &typeid(void);
};

// The registry of member tables, keyed by type.
class MemberRegistry {
public:
    // The table of T, declared on first use by T::DeclareMembers when T has one.
    template <typename T>
    static const TypeMembers& Of();
    // The table of a registered type; nullptr when that type has not been registered.
    static const TypeMembers* Find(std::type_index type);
    // Every registered type, in registration order (bases before the types that declare them).
    static std::vector<const TypeMembers*> All();
    // The open form of the class template G (created on first use).
    template <template <typename...> class G>
    static const TypeMembers& GenericDefinition();

    // A reference refined to the object's dynamic type when that type is registered and derives from the
    // reference's type.
    static ObjectRef Refine(ObjectRef ref, std::type_index dynamicType);
    // A readable, namespace-qualified name of a C++ type.
    static std::string Demangle(const std::type_info& info);

private:
    template <typename T>
    friend class Members;
    static TypeMembers& Add(std::type_index type, const std::type_info& info);
    static TypeMembers& AddGeneric(std::type_index tag, const std::type_info& info);
    // Completes a declared table: appends the bases' wired fields after its own.
    static void Sealed(TypeMembers& table);
};

// Registers T (and its bases) now; returns true, so it can initialise a static constant.
template <typename T>
bool RegisterMembers() {
    MemberRegistry::Of<T>();
    return true;
}

// ---------------------------------------------------------------------------------------------- paths

// A dotted path resolved against a type once; Get/Set/Call then walk it without parsing or name lookups.
// Where every member along it offers a DirectAccess, Get and Set walk raw pointers and build no Value but the
// one read or written at the end, and SetDirect builds none at all; other paths go value by value. Both
// walks read, write, write back and fail alike.
class MemberPath {
public:
    MemberPath() = default;

    // Resolves each segment on the type reached by the one before (every dot splits; an empty segment is
    // a name like any other and fails). A missing member is a MemberError naming it and its type; a segment
    // that only a class derived from a reference's declared type has is resolved when the path is walked.
    static MemberPath Resolve(const TypeMembers& root, std::string_view path);
    // Resolves all segments but the last, which names a method (see Call).
    static MemberPath ResolveMethod(const TypeMembers& root, std::string_view path);
    // Resolve, done once per root type and text and shared from then on (member tables never change). A
    // path that fails to resolve throws as Resolve does and is not kept.
    static std::shared_ptr<const MemberPath> Shared(const TypeMembers& root, std::string_view path);

    const std::string& Text() const { return text_; }
    const TypeMembers* Root() const { return root_; }
    int SegmentCount() const { return static_cast<int>(segments_.size()); }

    // The value at the end of the path (every segment read).
    Value Get(const ObjectRef& source) const;
    // The values met along the path, one per segment.
    std::vector<Value> GetAll(const ObjectRef& source) const;
    // Writes `value` at the end of the path, after reading every segment once, then writes each modified
    // copy back into its holder.
    void Set(const ObjectRef& source, const Value& value) const;
    // For a path from ResolveMethod: calls the method on the object reached; arguments left out take the
    // method's declared defaults. Nothing is written back afterwards.
    Value Call(const ObjectRef& source, std::span<const Value> arguments = {}) const;

    // Whether SetDirect takes a value of exactly that C++ type.
    bool AcceptsDirect(const std::type_info& type) const { return directType_ && *directType_ == type; }
    // Set for a value of exactly the C++ type of the member at the end of the path, without boxing it:
    // the same reads, writes, write-backs and failures. Returns false, having done nothing, when the path
    // does not take that type this way (see AcceptsDirect) or the source is not of the root type.
    template <typename V>
    bool SetDirect(const ObjectRef& source, const V& value) const {
        if (source.members != root_ || !directType_ ||
            (directType_ != &typeid(V) && *directType_ != typeid(V)))
            return false;
        WriteDirect(source, &value);
        return true;
    }

private:
    struct Step {
        const MemberInfo* member = nullptr;  // nullptr: resolved on the holder's dynamic type when walked
        const TypeMembers* holder = nullptr;
        std::vector<void* (*)(void*)> upcasts;
    };
    // Paths whose every step is resolved, and whose steps before the last can be reached directly, are
    // walked on raw pointers: fields in place, references as pointers, small property values copied into a
    // scratch space on the stack.
    static constexpr size_t kDirectDepth = 8;
    static constexpr size_t kDirectUpcasts = 4;
    static constexpr size_t kScratchBytes = 256;
    struct DirectStep {
        const DirectAccess* access = nullptr;  // nullptr for a last member reached as a Value only
        std::array<void* (*)(void*), kDirectUpcasts> upcasts{};  // to the class that declares the member
        unsigned char upcastCount = 0;
        bool copy = false;  // a Copy member: the walk's copy of its value lies at copyOffset in the scratch
        unsigned short copyOffset = 0;
        // The pointer the member reads through, given its holder.
        void* Self(void* holder) const {
            for (unsigned char i = 0; i < upcastCount; ++i) holder = upcasts[i](holder);
            return holder;
        }
    };
    void PlanDirect();
    // Walks the first `count` steps, to the holder of the next member, each step's own pointer noted in
    // `holders`.
    void* DirectWalk(const ObjectRef& source, size_t count, std::byte* scratch, void** holders) const;
    // Writes back the copies met in the first `count` steps, from the last of them towards the root.
    void DirectWriteBack(size_t count, const std::byte* scratch, void* const* holders) const;
    // SetDirect once the value's type and the source's have been checked.
    void WriteDirect(const ObjectRef& source, const void* value) const;
    void ResolveSegments(size_t count);
    // The member that segment i reads on a holder of that type, and the pointer it reads through.
    std::pair<const MemberInfo*, void*> StepAccess(size_t i, void* holder,
                                                   const TypeMembers* holderType) const;
    void Walk(const ObjectRef& source, size_t count, std::vector<Value>& values) const;
    template <typename Accesses>
    void ReadInto(const ObjectRef& source, size_t count, detail::ValueStack& values, Accesses& accesses,
                  void*& holder, const TypeMembers*& holderType) const;

    std::string text_;
    const TypeMembers* root_ = nullptr;
    std::vector<std::string> segments_;
    std::vector<Step> steps_;  // one per resolved segment (all of them, or all but the method's)
    std::string methodName_;
    bool isMethod_ = false;
    std::vector<DirectStep> direct_;  // one per segment when Get walks directly, else empty
    bool directSet_ = false;  // Set walks directly too (every copy before the last segment can go back)
    const std::type_info* directType_ = nullptr;  // the type SetDirect takes, when it takes one
    // The last member is a field at a fixed place in the copy of the property before it ("color.a"): a
    // direct write hands the property its bytes, and its getter and setter run in one go.
    bool partLeaf_ = false;
    ValueKind directKind_ = ValueKind::Absent;  // the kind of Value that carries exactly directType_
    bool copiesBefore_ = false;  // a copy before the last member (or the property of a part) goes back
};

// ---------------------------------------------------------------------------------------------- declaring

namespace detail {

// What a pointer or a Ref<> points at.
template <typename M>
struct Pointee {
    using type = void;
};
template <typename T>
struct Pointee<T*> {
    using type = std::remove_cv_t<T>;
};
template <typename T>
struct Pointee<engine::Ref<T>> {
    using type = T;
};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<engine::Ref<T>> : std::true_type {
    using Target = T;
};

// Types that travel by reference: tracked objects and transforms.
template <typename T>
constexpr bool kIsObjectType = std::is_class_v<T> && (std::is_base_of_v<engine::Tracked, T> ||
                                                      std::is_same_v<T, engine::Transform>);

template <typename T>
std::shared_ptr<engine::LifeToken> LifeOf(T& object) {
    if constexpr (std::is_base_of_v<engine::Tracked, T>)
        return static_cast<const engine::Tracked&>(object).Token();
    else if constexpr (std::is_same_v<T, engine::Transform>)
        return object.GetObject().Token();
    else
        return nullptr;
}

template <typename T>
constexpr bool kIsPlain =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, engine::Vec2> ||
    std::is_same_v<T, engine::Vec3> || std::is_same_v<T, engine::Vec4> || std::is_same_v<T, engine::Color> ||
    std::is_same_v<T, engine::Quat>;

// How a C++ type M maps onto Value.
template <typename M>
struct ValueTraits {
    static_assert(!std::is_reference_v<M>);
    static constexpr bool kPointer = std::is_pointer_v<M> && std::is_class_v<std::remove_pointer_t<M>>;
    static constexpr bool kRef = IsRef<M>::value;
    static constexpr bool kObject = kPointer || kRef;
    static_assert(kIsPlain<M> || std::is_enum_v<M> || kObject || (std::is_class_v<M> && !kIsObjectType<M>),
                  "this type cannot be carried by a Value (use int, float, double, bool, std::string, a "
                  "vector, Color, Quat, an enum, a pointer or Ref to an object, or a copyable record)");

    // The type a path continues on after this member.
    static std::type_index StepType() {
        if constexpr (kPointer)
            return typeid(std::remove_cv_t<std::remove_pointer_t<M>>);
        else if constexpr (kRef)
            return typeid(typename Pointee<M>::type);
        else if constexpr (std::is_enum_v<M>)
            return typeid(int);
        else
            return typeid(M);
    }
    static const TypeMembers* StepMembers();
    static Value ToValue(const M& v);
    static M FromValue(const Value& v);
};

[[noreturn]] void ThrowMismatch(const Value& value, std::string_view wanted);
[[noreturn]] void ThrowInvocation(std::string_view what, std::string_view message);

template <typename T>
std::string ReadableName();

template <typename T>
concept HasDeclareMembers = requires(Members<T>& m) {
    T::DeclareMembers(m);
};
// The class whose DeclareMembers T finds (its own, or one it inherits).
template <typename F>
struct DeclaringClass {
    using type = void;
};
template <typename B>
struct DeclaringClass<void (*)(Members<B>&)> {
    using type = B;
};
template <typename T>
using InheritedDeclaration = typename DeclaringClass<decltype(&T::DeclareMembers)>::type;
template <typename T>
concept InheritsDeclareMembers = requires {
    &T::DeclareMembers;
}
&&!std::is_void_v<InheritedDeclaration<T>> && !std::is_same_v<InheritedDeclaration<T>, T> &&
    std::is_base_of_v<InheritedDeclaration<T>, T>;

template <typename T>
concept HasExternalMembers = requires(Members<T>& m) {
    ExternalMembers<T>::Declare(m);
};

template <template <typename...> class G>
struct GenericTag {};

template <typename F>
struct MemberFunction;
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...)> {
    using Result = R;
    using Class = C;
    using Args = std::tuple<std::remove_cvref_t<A>...>;
    static constexpr int kArity = sizeof...(A);
};
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...) const> : MemberFunction<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...) noexcept> : MemberFunction<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...) const noexcept> : MemberFunction<R (C::*)(A...)> {};

template <typename F>
struct FreeFunction;
template <typename R, typename... A>
struct FreeFunction<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<std::remove_cvref_t<A>...>;
    static constexpr int kArity = sizeof...(A);
};
template <typename R, typename... A>
struct FreeFunction<R (*)(A...) noexcept> : FreeFunction<R (*)(A...)> {};

// A getter's result as a Value: references to objects become ObjectRef, everything else a copy.
template <typename R>
Value ResultToValue(R&& result) {
    using D = std::remove_cvref_t<R>;
    if constexpr (std::is_lvalue_reference_v<R> && kIsObjectType<D>)
        return Value(ObjectRef::Transient(const_cast<D&>(result)));
    else
        return ValueTraits<D>::ToValue(result);
}

template <typename R>
using StepTypeOf = std::conditional_t<kIsObjectType<std::remove_cvref_t<R>>, std::remove_cvref_t<R>*,
                                      std::remove_cvref_t<R>>;

// Runs a user callback, turning what it throws into an invocation failure.
template <typename F>
[[gnu::always_inline]] inline decltype(auto) Invoke(std::string_view what, F&& call) {
    try {
        return call();
    } catch (const MemberError&) {
        throw;
    } catch (const std::exception& e) {
        ThrowInvocation(what, e.what());
    } catch (...) {
        ThrowInvocation(what, "unknown failure");
    }
}

template <typename Tuple, size_t... I>
std::optional<Tuple> ConvertArguments(std::span<const Value> args, const std::vector<Value>& defaults,
                                      std::index_sequence<I...>) {
    constexpr size_t n = sizeof...(I);
    const size_t firstDefault = n - defaults.size();
    auto pick = [&](size_t i) -> const Value& {
        return i < args.size() ? args[i] : defaults[i - firstDefault];
    };
    (void)pick;
    try {
        return Tuple{ValueTraits<std::tuple_element_t<I, Tuple>>::FromValue(pick(I))...};
    } catch (const MemberError&) {
        return std::nullopt;
    }
}

// The address of an object reached through a pointer, a Ref or a reference, as a plain void*.
template <typename P>
void* ObjectAddress(P* object) {
    return const_cast<std::remove_cv_t<P>*>(object);
}

// Direct access to a field read and written through `access` (a callable giving M& from the holder).
template <typename M, typename Access>
class FieldDirect final : public DirectAccess {
    using Plain = std::remove_cv_t<M>;
    static constexpr bool kHeld = kIsObjectType<Plain>;  // an object held by value
    static constexpr bool kPointer = std::is_pointer_v<Plain>;
    static constexpr bool kRef = IsRef<Plain>::value;
    static constexpr bool kObject = kHeld || kPointer || kRef;
    static constexpr bool kWritable = !kObject && !std::is_const_v<M> && std::is_copy_assignable_v<Plain>;
    static const std::type_info& TypeOf() {
        if constexpr (kPointer || kRef)
            return typeid(typename Pointee<Plain>::type);
        else
            return typeid(Plain);
    }

public:
    FieldDirect(Access access, std::ptrdiff_t offset)
        : DirectAccess(kObject ? Kind::Object : Kind::Storage, TypeOf(), sizeof(Plain), kWritable,
                       kObject ? -1 : offset),
          access_(std::move(access)) {}

    void* Reach(void* holder, void*) const override {
        M& value = access_(holder);
        if constexpr (kPointer)
            return value ? ObjectAddress(value) : nullptr;
        else if constexpr (kRef)
            return value.Alive() ? ObjectAddress(value.Get()) : nullptr;  // a destroyed target is absent
        else
            return ObjectAddress(&value);
    }
    void Write([[maybe_unused]] void* holder, [[maybe_unused]] const void* value) const override {
        if constexpr (kWritable) access_(holder) = *static_cast<const Plain*>(value);
    }

private:
    Access access_;
};

// Direct access to a property of T with that getter and setter (std::nullptr_t: none).
template <typename T, typename G, typename S>
class PropertyDirect final : public DirectAccess {
    using R = decltype(std::invoke(std::declval<const G&>(), std::declval<T&>()));
    using D = std::remove_cvref_t<R>;
    static constexpr bool kHeld = std::is_lvalue_reference_v<R> && kIsObjectType<D>;
    static constexpr bool kPointer = std::is_pointer_v<D> && std::is_class_v<std::remove_pointer_t<D>>;
    static constexpr bool kRef = IsRef<D>::value;
    static constexpr bool kObject = kHeld || kPointer || kRef;
    static constexpr bool kCopy = !kObject && !kIsObjectType<D> && std::is_trivially_copyable_v<D> &&
                                  std::is_trivially_destructible_v<D> && sizeof(D) <= kCopyBytes &&
                                  alignof(D) <= kCopyAlign;
    static constexpr bool kWritable = kCopy && !std::is_same_v<S, std::nullptr_t>;
    static const std::type_info& TypeOf() {
        if constexpr (kPointer || kRef)
            return typeid(typename Pointee<D>::type);
        else
            return typeid(D);
    }

public:
    // Whether such a property can be reached directly at all.
    static constexpr bool kSupported = kObject || kCopy;

    PropertyDirect(std::string what, G getter, S setter)
        : DirectAccess(kObject ? Kind::Object : Kind::Copy, TypeOf(), kObject ? 0 : sizeof(D), kWritable),
          what_(std::move(what)),
          getter_(std::move(getter)),
          setter_(std::move(setter)) {}

    void* Reach(void* holder, [[maybe_unused]] void* copy) const override {
        return Invoke(what_, [&]() -> void* {
            T& self = *static_cast<T*>(holder);
            if constexpr (kHeld) {
                return ObjectAddress(&std::invoke(getter_, self));
            } else if constexpr (kPointer) {
                auto* object = std::invoke(getter_, self);
                return object ? ObjectAddress(object) : nullptr;
            } else if constexpr (kRef) {
                const auto& ref = std::invoke(getter_, self);
                return ref.Alive() ? ObjectAddress(ref.Get()) : nullptr;
            } else {
                return ::new (copy) D(std::invoke(getter_, self));
            }
        });
    }
    void Write([[maybe_unused]] void* holder, [[maybe_unused]] const void* value) const override {
        if constexpr (kWritable)
            Invoke(what_,
                   [&] { std::invoke(setter_, *static_cast<T*>(holder), *static_cast<const D*>(value)); });
    }
    void WritePart([[maybe_unused]] void* holder, [[maybe_unused]] size_t at,
                   [[maybe_unused]] const void* part, [[maybe_unused]] size_t size) const override {
        if constexpr (kWritable) {
            Invoke(what_, [&] {
                T& self = *static_cast<T*>(holder);
                D copy(std::invoke(getter_, self));
                std::byte* target = reinterpret_cast<std::byte*>(&copy) + at;
                if constexpr (sizeof(D) >= sizeof(float)) {
                    if (size == sizeof(float))  // a component of a vector or colour: copied inline
                        std::memcpy(target, part, sizeof(float));
                    else
                        std::memcpy(target, part, size);
                } else {
                    std::memcpy(target, part, size);
                }
                std::invoke(setter_, self, std::as_const(copy));
            });
        }
    }

private:
    std::string what_;
    G getter_;
    S setter_;
};

}  // namespace detail

// The declaration of T's named members, handed to T::DeclareMembers. Every call returns the builder.
template <typename T>
class Members {
public:
    explicit Members(TypeMembers& table) : table_(table) {}

    // The name printed in messages (a readable qualified name is found by default).
    Members& Name(std::string qualified) {
        table_.name = std::move(qualified);
        return *this;
    }

    // A data member (or a static variable of the class).
    template <typename M, typename U = T>
    requires std::is_class_v<U> Members& Field(std::string name, M U::*field) {
        std::ptrdiff_t offset = -1;
        if constexpr (std::is_trivially_copyable_v<T>) {
            // Such a T is created implicitly in raw storage: only an address is computed, no code of T runs.
            alignas(T) std::byte storage[sizeof(T)];
            const T* probe = std::launder(reinterpret_cast<const T*>(storage));
            offset = reinterpret_cast<const std::byte*>(&(probe->*field)) - storage;
        }
        MemberInfo info = MakeField<M>(
            std::move(name), [field](void* h) -> M& { return static_cast<T*>(h)->*field; }, offset);
        lastField_ = [field](void* self) -> void* { return &(static_cast<T*>(self)->*field); };
        lastFieldName_ = info.name;
        if constexpr (detail::ValueTraits<std::conditional_t<detail::kIsObjectType<M>, M*, M>>::kObject &&
                      !detail::kIsObjectType<M>)
            lastFieldWire_ = &WireFor<M>;
        else
            lastFieldWire_ = nullptr;
        table_.fields.push_back(std::move(info));
        return *this;
    }
    // A field reached through a callable returning a reference into the object (for types whose data
    // members cannot be named by member pointers).
    template <typename F>
    requires(!std::is_member_pointer_v<F> && !std::is_pointer_v<F> && std::is_invocable_v<F, T&> &&
             std::is_lvalue_reference_v<std::invoke_result_t<F, T&>>) Members& Field(std::string name,
                                                                                     F accessor) {
        using M = std::remove_reference_t<std::invoke_result_t<F, T&>>;
        MemberInfo info = MakeField<M>(std::move(name),
                                       [accessor](void* h) -> M& { return accessor(*static_cast<T*>(h)); });
        lastField_ = nullptr;
        table_.fields.push_back(std::move(info));
        return *this;
    }
    template <typename M>
    requires(!std::is_function_v<M>) Members& Field(std::string name, M* variable) {
        MemberInfo info = MakeField<M>(std::move(name), [variable](void*) -> M& { return *variable; });
        info.isStatic = true;
        lastField_ = nullptr;
        table_.fields.push_back(std::move(info));
        return *this;
    }

    // Marks the last declared field for Wire(): the first object of the hierarchy named `childName` (or its
    // component of the field's type).
    Members& Child(std::string childName) { return Mark(WireKind::Child, std::move(childName)); }
    // ... the first component of the field's type on the object or its active descendants.
    Members& Descendant() { return Mark(WireKind::Descendant, {}); }
    // ... the component of the field's type on the object itself.
    Members& Self() { return Mark(WireKind::Self, {}); }

    // A property: a getter (`R (T::*)() const`, or a callable taking T&) and an optional setter
    // (`void (T::*)(V)`, or a callable taking (T&, V)).
    template <typename G, typename S>
    Members& Property(std::string name, G getter, S setter) {
        using R = decltype(std::invoke(getter, std::declval<T&>()));
        using Stored = detail::StepTypeOf<R>;
        MemberInfo info;
        info.name = std::move(name);
        info.kind = MemberInfo::Kind::Property;
        info.valueType = detail::ValueTraits<Stored>::StepType();
        info.valueMembers = &detail::ValueTraits<Stored>::StepMembers;
        info.isObject = detail::ValueTraits<Stored>::kObject;
        std::string what = info.name;
        info.get = [getter, what](void* h) -> Value {
            return detail::Invoke(what, [&]() -> Value {
                return detail::ResultToValue<R>(std::invoke(getter, *static_cast<T*>(h)));
            });
        };
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            using V = std::remove_cvref_t<R>;
            static_assert(!detail::kIsObjectType<V>, "a property returning an object cannot have a setter");
            info.set = [setter, what](void* h, const Value& v) {
                V converted = detail::ValueTraits<V>::FromValue(v);
                detail::Invoke(what, [&] { std::invoke(setter, *static_cast<T*>(h), std::move(converted)); });
            };
        }
        if constexpr (detail::PropertyDirect<T, G, S>::kSupported)
            info.direct = std::make_shared<detail::PropertyDirect<T, G, S>>(what, getter, setter);
        table_.properties.push_back(std::move(info));
        return *this;
    }
    // A read-only property.
    template <typename G>
    Members& Property(std::string name, G getter) {
        return Property(std::move(name), getter, nullptr);
    }

    // A method callable by name; `defaults` are the values of its trailing parameters, for calls that leave
    // them out. Several methods may share a name: a call takes the first whose parameters accept its
    // arguments.
    template <typename F, typename... D>
    requires std::is_member_function_pointer_v<F> Members& Method(std::string name, F method, D... defaults) {
        using Sig = detail::MemberFunction<F>;
        return AddMethod<typename Sig::Args, typename Sig::Result>(
            std::move(name), false, {Value::From(defaults)...},
            [method](void* self, auto&&... args) -> decltype(auto) {
                return std::invoke(method, *static_cast<T*>(self), std::forward<decltype(args)>(args)...);
            });
    }
    // A static method of the class.
    template <typename F, typename... D>
    requires std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>> Members& Method(
        std::string name, F function, D... defaults) {
        using Sig = detail::FreeFunction<F>;
        return AddMethod<typename Sig::Args, typename Sig::Result>(
            std::move(name), true, {Value::From(defaults)...},
            [function](void*, auto&&... args) -> decltype(auto) {
                return function(std::forward<decltype(args)>(args)...);
            });
    }

    // T derives from B: T sees B's members, and the type queries know the link.
    template <typename B>
    Members& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        AddBase<B>(false);
        return *this;
    }
    // T implements the interface (abstract base) I.
    template <typename I>
    Members& Interface() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>);
        AddBase<I>(true);
        return *this;
    }
    // T is an instantiation of the class template G (for example a serializer of one record type).
    template <template <typename...> class G>
    Members& Generic() {
        table_.genericDefinition = &MemberRegistry::GenericDefinition<G>();
        return *this;
    }
    // T is an interface: an abstract class that others implement.
    Members& IsInterface() {
        table_.isInterface = true;
        return *this;
    }

private:
    template <typename M, typename Access>
    static MemberInfo MakeField(std::string name, Access access, std::ptrdiff_t offset = -1) {
        using Traits = detail::ValueTraits<std::conditional_t<detail::kIsObjectType<M>, M*, M>>;
        MemberInfo info;
        info.name = std::move(name);
        info.kind = MemberInfo::Kind::Field;
        info.valueType = Traits::StepType();
        info.valueMembers = &Traits::StepMembers;
        info.isObject = Traits::kObject;
        info.direct = std::make_shared<detail::FieldDirect<M, Access>>(access, offset);
        if constexpr (detail::kIsObjectType<M>) {
            // An object held by value is reached by reference and is never replaced.
            info.get = [access](void* h) -> Value { return Value(ObjectRef::Transient(access(h))); };
        } else {
            info.get = [access](void* h) -> Value { return Traits::ToValue(access(h)); };
            if constexpr (std::is_copy_assignable_v<M> && !std::is_const_v<M>)
                info.set = [access](void* h, const Value& v) { access(h) = Traits::FromValue(v); };
        }
        return info;
    }

    template <typename M>
    static void WireFor(WireInfo& wire);

    Members& Mark(WireKind kind, std::string childName) {
        if (!lastField_ || !lastFieldWire_)
            throw std::logic_error("A wiring marker must follow the Field() it marks");
        WireInfo wire;
        wire.fieldName = lastFieldName_;
        wire.kind = kind;
        wire.childName = std::move(childName);
        wire.field = lastField_;
        lastFieldWire_(wire);
        // A field marked twice is a child field when either marker is a child marker.
        for (WireInfo& existing : table_.wiring)
            if (existing.fieldName == wire.fieldName) {
                if (existing.kind == WireKind::Self || kind != WireKind::Self) existing = std::move(wire);
                return *this;
            }
        table_.wiring.push_back(std::move(wire));
        return *this;
    }

    template <typename Args, typename R, typename Call>
    Members& AddMethod(std::string name, bool isStatic, std::vector<Value> defaults, Call call) {
        MethodInfo info;
        info.name = std::move(name);
        info.isStatic = isStatic;
        info.arity = static_cast<int>(std::tuple_size_v<Args>);
        if (defaults.size() > std::tuple_size_v<Args>)
            throw std::logic_error("More defaults than parameters");
        info.defaultsCount = static_cast<int>(defaults.size());
        std::string what = info.name;
        info.invoke = [call, defaults = std::move(defaults), what](
                          void* self, std::span<const Value> args) -> std::optional<Value> {
            constexpr size_t n = std::tuple_size_v<Args>;
            if (args.size() > n || args.size() + defaults.size() < n) return std::nullopt;
            auto converted = detail::ConvertArguments<Args>(args, defaults, std::make_index_sequence<n>{});
            if (!converted) return std::nullopt;
            return detail::Invoke(what, [&]() -> Value {
                if constexpr (std::is_void_v<R>) {
                    std::apply([&](auto&... a) { call(self, a...); }, *converted);
                    return Value();
                } else {
                    return detail::ResultToValue<R>(
                        std::apply([&](auto&... a) -> R { return call(self, a...); }, *converted));
                }
            });
        };
        table_.methods.push_back(std::move(info));
        return *this;
    }

    template <typename B>
    void AddBase(bool isInterface) {
        BaseInfo base;
        base.base = &MemberRegistry::Of<B>();
        base.up = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        if constexpr (requires(B * b) { static_cast<T*>(b); })
            base.down = [](void* p) -> void* { return static_cast<T*>(static_cast<B*>(p)); };
        base.isInterface = isInterface;
        table_.bases.push_back(base);
    }

    friend class MemberRegistry;
    TypeMembers& table_;
    std::function<void*(void*)> lastField_;
    std::string lastFieldName_;
    void (*lastFieldWire_)(WireInfo&) = nullptr;
};

// ---------------------------------------------------------------------------------------------- templates

template <typename T>
std::string detail::ReadableName() {
    return MemberRegistry::Of<T>().name;
}

template <typename T>
const TypeMembers& MemberRegistry::Of() {
    static const TypeMembers& table = []() -> const TypeMembers& {
        TypeMembers& t = Add(typeid(T), typeid(T));
        t.isAbstract = std::is_abstract_v<T>;
        t.isPolymorphic = std::is_polymorphic_v<T>;
        t.isObject = detail::kIsObjectType<T>;
        if constexpr (std::is_copy_constructible_v<T> && !detail::kIsObjectType<T>)
            t.recordPointer = [](std::any& a) -> void* { return std::any_cast<T>(&a); };
        if constexpr (detail::kIsObjectType<T>)
            t.lifeOf = [](void* p) { return detail::LifeOf(*static_cast<T*>(p)); };
        if constexpr (std::is_polymorphic_v<T>)
            t.identity = [](void* p) -> const void* { return dynamic_cast<const void*>(static_cast<T*>(p)); };
        else
            t.identity = [](void* p) -> const void* { return p; };
        Members<T> members(t);
        if constexpr (detail::InheritsDeclareMembers<T>)
            members
                .template Base<detail::InheritedDeclaration<T>>();  // no declaration of its own: its base's
        else if constexpr (detail::HasDeclareMembers<T>)
            T::DeclareMembers(members);
        else if constexpr (detail::HasExternalMembers<T>)
            ExternalMembers<T>::Declare(members);
        if constexpr (std::is_base_of_v<engine::Component, T> && !std::is_same_v<engine::Component, T>) {
            bool covered = false;
            for (const BaseInfo& b : t.bases)
                covered = covered || b.base->type == typeid(engine::Component) ||
                          b.base->DerivesFrom(Of<engine::Component>());
            if (!covered) members.template Base<engine::Component>();
        }
        Sealed(t);
        return t;
    }();
    return table;
}

template <template <typename...> class G>
const TypeMembers& MemberRegistry::GenericDefinition() {
    static const TypeMembers& table =
        AddGeneric(typeid(detail::GenericTag<G>), typeid(detail::GenericTag<G>));
    return table;
}

template <typename S>
ObjectRef ObjectRef::Of(S& object) {
    ObjectRef ref = Transient(object);
    ref.life = detail::LifeOf(const_cast<std::remove_cv_t<S>&>(object));
    return ref;
}

template <typename S>
ObjectRef ObjectRef::Transient(S& object) {
    using T = std::remove_cv_t<S>;
    ObjectRef ref;
    ref.pointer = const_cast<T*>(&object);
    ref.members = &MemberRegistry::Of<T>();
    if constexpr (std::is_polymorphic_v<T>)
        ref.identity = dynamic_cast<const void*>(&object);
    else
        ref.identity = ref.pointer;
    if constexpr (std::is_polymorphic_v<T>) {
        if (std::type_index(typeid(object)) != std::type_index(typeid(T)))
            return MemberRegistry::Refine(std::move(ref), typeid(object));
    }
    return ref;
}

template <typename T>
T* ObjectRef::As() const {
    if (!pointer || !members) return nullptr;
    const TypeMembers& wanted = MemberRegistry::Of<std::remove_cv_t<T>>();
    if (members == &wanted) return static_cast<T*>(pointer);
    auto path = members->PathToBase(wanted);
    if (!path) return nullptr;
    void* p = pointer;
    for (auto up : *path) p = up(p);
    return static_cast<T*>(p);
}

template <typename M>
const TypeMembers* detail::ValueTraits<M>::StepMembers() {
    if constexpr (kPointer)
        return &MemberRegistry::Of<std::remove_cv_t<std::remove_pointer_t<M>>>();
    else if constexpr (kRef)
        return &MemberRegistry::Of<typename Pointee<M>::type>();
    else if constexpr (std::is_enum_v<M>)
        return &MemberRegistry::Of<int>();
    else
        return &MemberRegistry::Of<M>();
}

template <typename M>
Value detail::ValueTraits<M>::ToValue(const M& v) {
    if constexpr (kIsPlain<M>)
        return Value(v);
    else if constexpr (std::is_enum_v<M>)
        return Value(static_cast<int>(v));
    else if constexpr (kPointer)
        return v ? Value(ObjectRef::Transient(*v)) : Value();
    else if constexpr (kRef)
        return v.Alive() ? Value(ObjectRef::Transient(*v.Get()))
                         : Value();  // a destroyed target reads as absent
    else {
        Value out;
        out.storage = std::any(v);
        return out;
    }
}

template <typename M>
M detail::ValueTraits<M>::FromValue(const Value& v) {
    if constexpr (kIsPlain<M>) {
        if (auto* p = v.TryGet<M>()) return *p;
        ThrowMismatch(v, ReadableName<M>());
    } else if constexpr (std::is_enum_v<M>) {
        if (auto* p = v.TryGet<int>()) return static_cast<M>(*p);
        ThrowMismatch(v, ReadableName<M>());
    } else if constexpr (kPointer || kRef) {
        using Target = typename Pointee<M>::type;
        if (v.IsAbsent()) return M{};
        if (auto* ref = v.TryGet<ObjectRef>())
            if (auto* t = ref->template As<std::remove_cv_t<Target>>()) return M(t);
        ThrowMismatch(v, ReadableName<std::remove_cv_t<Target>>());
    } else {
        if (auto* a = v.TryGet<std::any>())
            if (auto* p = std::any_cast<M>(a)) return *p;
        ThrowMismatch(v, ReadableName<M>());
    }
}

template <typename T>
Value Value::From(const T& v) {
    if constexpr (std::is_same_v<T, Value>)
        return v;
    else if constexpr (std::is_same_v<T, ObjectRef>)
        return Value(v);
    else if constexpr (std::is_array_v<T> || std::is_same_v<std::decay_t<T>, const char*>)
        return Value(std::string(v));
    else if constexpr (detail::kIsObjectType<T>)
        return Value(ObjectRef::Of(const_cast<T&>(v)));
    else
        return detail::ValueTraits<T>::ToValue(v);
}

template <typename T>
T Value::As() const {
    if constexpr (std::is_same_v<T, Value>)
        return *this;
    else if constexpr (std::is_same_v<T, ObjectRef>) {
        if (auto* r = TryGet<ObjectRef>()) return *r;
        if (IsAbsent()) return ObjectRef{};
        detail::ThrowMismatch(*this, "object");
    } else
        return detail::ValueTraits<T>::FromValue(*this);
}

template <typename T>
template <typename M>
void Members<T>::WireFor(WireInfo& wire) {
    using Traits = detail::ValueTraits<M>;
    if constexpr (Traits::kObject) {
        using Target = typename detail::Pointee<M>::type;
        static_assert(std::is_same_v<Target, engine::Object> || std::is_base_of_v<engine::Component, Target>,
                      "a wired field holds a scene object or a component");
        wire.wantsObject = std::is_same_v<Target, engine::Object>;
        wire.has = [](engine::Object& o) -> bool {
            if constexpr (std::is_same_v<Target, engine::Object>)
                return true;
            else
                return o.GetComponent<Target>() != nullptr;
        };
        wire.assign = [](void* field, engine::Object* found) {
            M& f = *static_cast<M*>(field);
            if constexpr (std::is_same_v<Target, engine::Object>)
                f = M(found);
            else
                f = M(found ? found->GetComponent<Target>() : nullptr);
        };
    } else {
        static_assert(Traits::kObject, "a wired field is a pointer or Ref to a scene object or a component");
    }
}

// ---------------------------------------------------------------------------------------------- by name

// One-off access by name and path; each call resolves its path anew (resolve a MemberPath once for
// anything done every frame).
class ReflectionHelper {
public:
    static Value GetValueFromFieldOrProperty(const ObjectRef& source, std::string_view elementName);
    static void SetValueToFieldOrProperty(const ObjectRef& source, std::string_view elementName,
                                          const Value& newValue);
    // The values met along the path, one per name.
    static std::vector<Value> GetObjectsList(const ObjectRef& source, std::span<const std::string> path);
    template <typename T>
    static T GetValue(const ObjectRef& source, std::string_view path) {
        return Get(source, path).template As<T>();
    }
    template <typename T>
    static void SetValue(const ObjectRef& source, std::string_view path, const T& newValue) {
        Set(source, path, Value::From(newValue));
    }
    // Calls the method named by the last segment on the object reached through the others.
    static Value Call(const ObjectRef& source, std::string_view path,
                      std::optional<std::vector<Value>> parameters = std::nullopt);

    static Value Get(const ObjectRef& source, std::string_view path);
    static void Set(const ObjectRef& source, std::string_view path, const Value& newValue);
};

}  // namespace KestradToolbox
