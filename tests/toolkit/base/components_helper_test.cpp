/*
 * Checks how fields marked in DeclareMembers are filled from an object tree. Panel and FancyPanel
 * declare the fields, the fixture builds a small tree with numbered labels, and each test adds a
 * panel to the root, wires it and reads the label ids to see which object was picked. Two objects
 * share the name "Title", so search order shows in the result. The engine log is shared state that
 * the fixture clears, because one test counts the errors in it.
 */
#include "toolkit/base/components_helper.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

using KestradToolbox::Members;

namespace {

struct Label : engine::Component {
    int id = 0;
};
struct Frame : engine::Component {};

// Has one field for each wiring case: a component, the object itself, the root's own name, an
// inactive branch, an unnamed search, a name that is not there, and a child that lacks the
// component.
struct Panel : engine::Component {
    // A marker such as Child, Descendant or Self applies to the Field just before it, so the order
    // of the chain matters.
    static void DeclareMembers(Members<Panel>& m) {
        m.Field("title", &Panel::title)
            .Child("Title")
            .Field("titleObject", &Panel::titleObject)
            .Child("Title")
            .Field("own", &Panel::own)
            .Child("Panel")
            .Field("hidden", &Panel::hidden)
            .Child("Hidden")
            .Field("firstLabel", &Panel::firstLabel)
            .Descendant()
            .Field("frame", &Panel::frame)
            .Self()
            .Field("missing", &Panel::missing)
            .Child("Nowhere")
            .Field("frameless", &Panel::frameless)
            .Child("Title");
    }
    engine::Ref<Label> title;
    // Uses the same child name as title, but the field type asks for the object and not for a
    // component on it.
    engine::Object* titleObject = nullptr;
    // Looks for "Panel", which is the name of the object the component itself sits on.
    engine::Ref<Frame> own;
    engine::Ref<Label> hidden;
    engine::Ref<Label> firstLabel;
    Frame* frame = nullptr;
    engine::Ref<Label> missing;
    // "Title" exists but carries a Label and no Frame, so the name matches and the component does
    // not.
    engine::Ref<Frame> frameless;
};

// Base brings in the fields Panel declares; only the badge is new here.
struct FancyPanel : Panel {
    static void DeclareMembers(Members<FancyPanel>& m) {
        m.Base<Panel>().Field("badge", &FancyPanel::badge).Child("Badge");
    }
    engine::Ref<Label> badge;
};
// Reached through a base reference below, so registered up front as its own code would.
const bool kFancyPanel = KestradToolbox::RegisterMembers<FancyPanel>();

struct WiringTest : ::testing::Test {
    // Members are initialised before this body runs, so anything logged while the tree was built
    // is dropped too.
    WiringTest() { engine::Log::Clear(); }
    // Panel (Frame)
    //   Body
    //     Deep -> "Title" (Label 1), met first depth first
    //   Title (Label 2)
    //   Off (inactive)
    //     Hidden (Label 3)
    //   Badge (Label 4)
    engine::Engine engine;
    // The engine must be declared above these references, since members are initialised in order
    // and each object is created from the one before. Body comes before Title, which decides what
    // a depth first search meets first.
    engine::Object& root = engine.CreateObject("Panel");
    engine::Object& body = root.Child("Body");
    engine::Object& deep = body.Child("Title");
    engine::Object& title = root.Child("Title");
    engine::Object& off = root.Child("Off");
    engine::Object& hidden = off.Child("Hidden");
    engine::Object& badge = root.Child("Badge");

    void SetUp() override {
        root.AddComponent<Frame>();
        deep.AddComponent<Label>().id = 1;
        title.AddComponent<Label>().id = 2;
        hidden.AddComponent<Label>().id = 3;
        badge.AddComponent<Label>().id = 4;
        // Hidden is inactive only through its parent; its own flag is left alone.
        off.SetActive(false);
    }
};

TEST_F(WiringTest, FillsMarkedFieldsFromTheHierarchy) {
    Panel& panel = root.AddComponent<Panel>();
    // Given a value beforehand, so the test can tell a field left untouched from one that was
    // cleared.
    panel.missing = title.GetComponent<Label>();
    Wire(panel);

    ASSERT_TRUE(panel.title);
    EXPECT_EQ(panel.title->id, 1) << "the first met depth first wins over a direct child";
    EXPECT_EQ(panel.titleObject, &deep);
    EXPECT_EQ(panel.own.Get(), root.GetComponent<Frame>()) << "the object itself is a candidate";
    ASSERT_TRUE(panel.hidden) << "an inactive child is found by name";
    EXPECT_EQ(panel.hidden->id, 3);
    ASSERT_TRUE(panel.firstLabel);
    EXPECT_EQ(panel.firstLabel->id, 1) << "the unnamed marker searches active objects depth first";
    EXPECT_EQ(panel.frame, root.GetComponent<Frame>());
    EXPECT_FALSE(panel.frameless) << "a child without the wanted component leaves the field absent";
    ASSERT_TRUE(panel.missing) << "a missing child leaves the field as it was";
    EXPECT_EQ(panel.missing->id, 2);

    // Exactly one error: the child that does not exist is reported, while frameless, whose child
    // exists without the component, adds none.
    ASSERT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(engine::Log::Entries().back().message,
              "Field missing has a reference to a child named \"Nowhere\" that doesn't exist.");
}

TEST_F(WiringTest, TheUnnamedMarkerSkipsInactiveObjects) {
    // Switches off the branch with label 1. The unnamed search then goes on to label 2, while the
    // search by name still returns label 1.
    body.SetActive(false);
    Panel& panel = root.AddComponent<Panel>();
    Wire(panel);
    ASSERT_TRUE(panel.firstLabel);
    EXPECT_EQ(panel.firstLabel->id, 2);
    EXPECT_EQ(panel.title->id, 1) << "named children are still found inside inactive objects";
}

TEST_F(WiringTest, ADerivedClassWiresItsBaseFieldsThroughADynamicLookup) {
    FancyPanel& fancy = root.AddComponent<FancyPanel>();
    // Through this reference the static type is only Component, so the fields of FancyPanel have
    // to be found by the runtime type.
    engine::Component& asComponent = fancy;
    ComponentsHelper::SetFieldsFromComponentAttributes(asComponent);
    ASSERT_TRUE(fancy.badge);
    EXPECT_EQ(fancy.badge->id, 4);
    ASSERT_TRUE(fancy.title);
    EXPECT_EQ(fancy.title->id, 1);
}

TEST_F(WiringTest, WiringAgainSeesTheHierarchyAsItIsNow) {
    Panel& panel = root.AddComponent<Panel>();
    Wire(panel);
    // Label 1 goes away with its parent Body, so the second wiring has to replace the earlier
    // result with label 2.
    engine.DestroyImmediate(body);
    Wire(panel);
    ASSERT_TRUE(panel.title);
    EXPECT_EQ(panel.title->id, 2);
}

}  // namespace
