/*
 * Checks subclass queries and the search for derived types over a small family of declared types.
 * Each type names only its direct base and interfaces in DeclareMembers, so indirect relations
 * have to be found by following those declarations. A type enters the registry when TypeOf first
 * names it, which is why the tests name types before they query.
 */
#include "toolkit/base/reflection_helper.h"

#include <gtest/gtest.h>

#include <algorithm>

using Fluxwind::ReflectionHelper;
using Fluxwind::Type;
using Fluxwind::TypeOf;
using KestradToolbox::Members;

namespace {

// Has no DeclareMembers, so it also stands for a type that can serve as a base without declaring
// anything about itself.
struct SaveRecord {
    virtual ~SaveRecord() = default;
};
struct IVersioned {
    virtual ~IVersioned() = default;
    static void DeclareMembers(Members<IVersioned>& m) { m.IsInterface(); }
};
template <typename T>
struct ISerializer {
    virtual ~ISerializer() = default;
    static void DeclareMembers(Members<ISerializer<T>>& m) {
        // Generic ties each instantiation to its open template, which is what lets a query match
        // the template whatever T is. The word template is required because the type of m depends
        // on T.
        m.template Generic<ISerializer>().IsInterface();
    }
};
template <typename T>
struct Serializer : ISerializer<T> {
    static void DeclareMembers(Members<Serializer<T>>& m) {
        m.template Generic<Serializer>().template Interface<ISerializer<T>>();
    }
};
struct GameSave : SaveRecord, IVersioned {
    static void DeclareMembers(Members<GameSave>& m) { m.Base<SaveRecord>().Interface<IVersioned>(); }
};
// Declares GameSave alone. SaveRecord and IVersioned can be reached from here only through
// GameSave's own declaration.
struct QuickSave : GameSave {
    static void DeclareMembers(Members<QuickSave>& m) { m.Base<GameSave>(); }
};
struct GameSaveSerializer : Serializer<GameSave> {
    static void DeclareMembers(Members<GameSaveSerializer>& m) { m.Base<Serializer<GameSave>>(); }
};

TEST(TypeQueries, SubclassTestsFollowBasesInterfacesAndTemplates) {
    const Type open = Fluxwind::GenericTypeOf<Serializer>();
    const Type openInterface = Fluxwind::GenericTypeOf<ISerializer>();
    TypeOf<GameSaveSerializer>();  // registers the chain, so the interface template is known as one
    // A type is not its own subclass, and an absent type on either side gives false. Generic bases
    // are matched by template and not by argument: GameSaveSerializer derives from
    // Serializer<GameSave>, yet it also counts as a subclass of Serializer<int>.
    const struct {
        Type type, base;
        bool expected;
        const char* what;
    } cases[] = {
        {TypeOf<GameSave>(), TypeOf<GameSave>(), false, "itself"},
        {TypeOf<GameSave>(), nullptr, false, "absent base"},
        {nullptr, TypeOf<GameSave>(), false, "absent type"},
        {TypeOf<QuickSave>(), TypeOf<SaveRecord>(), true, "indirect base"},
        {TypeOf<SaveRecord>(), TypeOf<GameSave>(), false, "the other way round"},
        {TypeOf<QuickSave>(), TypeOf<IVersioned>(), true, "interface through a base"},
        {TypeOf<GameSaveSerializer>(), open, true, "open template base"},
        {TypeOf<GameSaveSerializer>(), TypeOf<Serializer<GameSave>>(), true, "the instantiation"},
        {TypeOf<GameSaveSerializer>(), TypeOf<Serializer<int>>(), true, "another element type"},
        {TypeOf<GameSaveSerializer>(), openInterface, true, "open template interface"},
        {TypeOf<GameSaveSerializer>(), TypeOf<ISerializer<float>>(), true, "interface of another element"},
        {TypeOf<Serializer<GameSave>>(), open, false, "a template's own instantiation is not its subclass"},
        {TypeOf<QuickSave>(), open, false, "unrelated template"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReflectionHelper::IsSubclassOf(c.type, c.base), c.expected) << c.what;
}

TEST(TypeQueries, FindDerivedTypesWalksTheRegistryWhenIterated) {
    // Types join the registry when first named; this test must not lean on another one having run.
    TypeOf<QuickSave>();
    TypeOf<GameSaveSerializer>();
    // Making the query walks nothing yet. It asks for types derived from either of the two bases,
    // one plain and one an open template.
    auto query =
        ReflectionHelper::FindDerivedTypes(TypeOf<SaveRecord>(), Fluxwind::GenericTypeOf<Serializer>());
    struct LateSave : SaveRecord {
        static void DeclareMembers(Members<LateSave>& m) { m.Base<SaveRecord>(); }
    };
    TypeOf<LateSave>();  // registered after the query was made, before it is walked
    // The walk happens here, which is why LateSave is found although it was registered after the
    // query was made.
    auto found = query.ToVector();
    auto has = [&](Type t) { return std::find(found.begin(), found.end(), t) != found.end(); };
    EXPECT_TRUE(has(TypeOf<GameSave>()));
    EXPECT_TRUE(has(TypeOf<QuickSave>()));
    EXPECT_TRUE(has(TypeOf<LateSave>()));
    EXPECT_TRUE(has(TypeOf<GameSaveSerializer>()));
    // The base that was searched for is left out of its own results, and so is an interface that
    // merely sits beside it.
    EXPECT_FALSE(has(TypeOf<SaveRecord>()));
    EXPECT_FALSE(has(TypeOf<IVersioned>()));
    auto gameSave = std::find(found.begin(), found.end(), TypeOf<GameSave>());
    auto quickSave = std::find(found.begin(), found.end(), TypeOf<QuickSave>());
    // Compares positions within one vector. Naming QuickSave first still registers its base before
    // it, so GameSave comes earlier. The checks above make sure that neither iterator is the end.
    EXPECT_LT(gameSave, quickSave) << "registration order, bases first";
}

}  // namespace
